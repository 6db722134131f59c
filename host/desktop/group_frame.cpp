#include "host/desktop/group_frame.h"

#include <QPainter>

namespace desktop {

namespace {

constexpr int kCaptionIndent = 8;  // pixels from the frame's left to the caption's gap
constexpr int kCaptionGap = 2;     // pixels of clear line each side of the caption

}  // namespace

void GroupFrame::set_caption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
}

int GroupFrame::frame_top() const { return fontMetrics().height() / 2; }

// An etched line is a dark line with a light one a pixel below and right of it.
void GroupFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect frame = rect().adjusted(0, frame_top(), -2, -2);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(frame);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(frame.translated(1, 1));
  if (caption_.isEmpty()) return;
  QRect text = fontMetrics().boundingRect(caption_).translated(kCaptionIndent + kCaptionGap, 0);
  text.moveTop(0);
  painter.fillRect(text.adjusted(-kCaptionGap, 0, kCaptionGap, 0), palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

}  // namespace desktop
