#include "host/render/page_painter.h"

#include "host/render/layout_units.h"

namespace render {

using rt::dw::LayoutObject;
using rt::dw::ObjectKind;

namespace {

constexpr double kPenWidth = 4.0;    // lines and boxes, in layout units
constexpr double kTextInset = 16.0;  // between a box and its text, clear of the line

Qt::Alignment alignment_of(rt::dw::Align a) {
  switch (a) {
    case rt::dw::Align::center:
      return Qt::AlignHCenter;
    case rt::dw::Align::right:
      return Qt::AlignRight;
    case rt::dw::Align::left:
      break;
  }
  return Qt::AlignLeft;
}

QPen pen_of(long colour) { return QPen(to_qcolor(colour), kPenWidth); }

}  // namespace

void PagePainter::paint(QPainter& painter, const Page& page) const {
  for (const auto& band : page.bands) paint_band(painter, band);
}

void PagePainter::paint_band(QPainter& painter, const BandPlacement& band) const {
  for (const auto& obj : source_.definition().objects) {
    if (obj.band == band.kind && source_.object_visible(obj)) paint_object(painter, obj, band.y, band.row);
  }
}

void PagePainter::paint_object(QPainter& painter, const LayoutObject& obj, long top, long row) const {
  QRectF box(obj.x, top + obj.y, obj.width, obj.height);
  switch (obj.kind) {
    case ObjectKind::line:
      painter.setPen(pen_of(obj.foreground));
      painter.drawLine(box.topLeft(), box.bottomRight());
      return;
    case ObjectKind::rectangle:
      painter.setPen(pen_of(obj.foreground));
      painter.setBrush(to_qcolor(obj.background));
      painter.drawRect(box);
      return;
    default:
      paint_text(painter, obj, box, row);
  }
}

void PagePainter::paint_text(QPainter& painter, const LayoutObject& obj, const QRectF& box, long row) const {
  painter.fillRect(box, to_qcolor(obj.background));
  if (obj.border) {
    painter.setPen(pen_of(0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
  }
  painter.setPen(to_qcolor(obj.foreground));
  painter.setFont(font_in_units(obj.font));
  QRectF inner = box.adjusted(kTextInset, 0, -kTextInset, 0);
  painter.drawText(inner, alignment_of(obj.align) | Qt::AlignVCenter | Qt::TextSingleLine, content(obj, row));
}

QString PagePainter::content(const LayoutObject& obj, long row) const {
  if (obj.kind == ObjectKind::text) return QString::fromStdString(source_.object_text(obj));
  return QString::fromStdString(source_.field_text(row, obj.name));
}

}  // namespace render
