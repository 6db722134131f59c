/*
 * Shows a printed document as one tall column of sheets inside a widget. page_rect alone fixes
 * where a sheet stands: set_zoom sizes the widget by it, page_at reverses it and paintEvent draws
 * by it, so a change to the spacing belongs there. Zoom acts only on the painter; the document's
 * page plan is made once, in the constructor.
 */
#include "host/render/page_sheets.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "host/render/layout_units.h"

namespace render {

namespace {

Paper screen_paper() {
  QRect printable = printable_on_screen();
  return Paper{double(printable.width()), double(printable.height()), kScreenDpi};
}

}  // namespace

PageSheets::PageSheets(const PrintSource& source, QWidget* parent)
    : QWidget(parent),
      document_(source, screen_paper(), PagePainter::Text::as_outlines),
      sheet_(sheet_on_screen()),
      printable_(printable_on_screen()) {
  set_zoom(1.0);
}

void PageSheets::set_zoom(double zoom) {
  zoom_ = zoom;
  QRect last = page_rect(std::max(0, page_count() - 1));
  // QRect::right and bottom name the last pixel inside the sheet, hence the 1 before the gap.
  resize(last.right() + 1 + kGap, last.bottom() + 1 + kGap);
  update();
}

// With sheets 1000 pixels high at the current zoom, page 2 starts at 16 + 2 * 1016 = 2048.
QRect PageSheets::page_rect(int index) const {
  QSize size(qRound(sheet_.width() * zoom_), qRound(sheet_.height() * zoom_));
  return QRect(QPoint(kGap, kGap + index * (size.height() + kGap)), size);
}

// The gap between two sheets is split in the middle: with a pitch of 1016, y = 1023 still gives
// page 0 and y = 1024 gives page 1. Heights beyond either end are clamped to the first or last
// page.
int PageSheets::page_at(int y) const {
  int pitch = page_rect(1).top() - page_rect(0).top();
  return std::clamp((y - kGap / 2) / pitch, 0, std::max(0, page_count() - 1));
}

void PageSheets::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < page_count(); ++i) {
    QRect page = page_rect(i);
    if (!page.intersects(event->rect())) continue;
    painter.fillRect(page, Qt::white);
    painter.save();
    painter.translate(page.topLeft());
    painter.scale(zoom_, zoom_);
    // The document paints from the corner of the printable area, so the origin moves in by the
    // margin. This comes after the scaling so that the margin zooms along with the sheet.
    painter.translate(printable_.topLeft() - sheet_.topLeft());
    document_.paint_page(painter, i);
    painter.restore();
  }
}

}  // namespace render
