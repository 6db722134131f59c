// The widget of a group box: an etched frame whose top line runs through the
// middle of the caption, the caption standing in a gap of that line at the
// left, on the box's background. Painted here rather than by the style, so
// the caption never sits above the frame whatever style the platform has.
#pragma once

#include <QWidget>

namespace desktop {

class GroupFrame : public QWidget {
 public:
  explicit GroupFrame(QWidget* parent) : QWidget(parent) {}

  void set_caption(const QString& caption);
  const QString& caption() const { return caption_; }
  // Where the top line of the frame runs, in pixels from the widget's top.
  int frame_top() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

}  // namespace desktop
