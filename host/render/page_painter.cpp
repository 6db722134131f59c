#include "host/render/page_painter.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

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

// Qt draws a bold text in a face with no bold of its own by thickening the
// face's glyphs; its PDF writer fills the plain glyphs twice instead, the
// second time half a line's thickness to the right.
bool bold_made_up(const QFont& font) {
  QFontInfo used(font);
  return used.bold() && !QFontDatabase::bold(used.family(), used.styleName());
}

QRawFont plain_face(const QRawFont& face) {
  QFont plain(face.familyName());
  plain.setPixelSize(qRound(face.pixelSize()));
  plain.setHintingPreference(QFont::PreferNoHinting);
  return QRawFont::fromFont(plain);
}

// The outlines of the glyphs a PDF viewer fills for one line of text, its
// baseline at y 0.
QPainterPath pdf_outlines(const QTextLine& line, bool made_up) {
  QPainterPath outlines;
  for (const QGlyphRun& run : line.glyphRuns()) {
    QRawFont face = made_up ? plain_face(run.rawFont()) : run.rawFont();
    QList<quint32> glyphs = run.glyphIndexes();
    QList<QPointF> at = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i)
      outlines.addPath(face.pathForGlyph(glyphs[i]).translated(at[i] - QPointF(0, line.ascent())));
  }
  return outlines;
}

// Fills the outlines where drawText would put the text: aligned in the box,
// centred on its middle line, cut at its edges.
void fill_outlines(QPainter& painter, const QRectF& box, Qt::Alignment align, const QString& text) {
  QTextLayout layout(text, painter.font());
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  double width = line.naturalTextWidth();
  double x = align & Qt::AlignHCenter ? box.center().x() - width / 2
             : align & Qt::AlignRight ? box.right() - width
                                      : box.left();
  double baseline = box.center().y() + (line.ascent() - line.descent()) / 2;
  bool made_up = bold_made_up(painter.font());
  QPainterPath outlines = pdf_outlines(line, made_up).translated(x, baseline);
  painter.save();
  painter.setClipRect(box, Qt::IntersectClip);
  QColor ink = painter.pen().color();
  painter.fillPath(outlines, ink);
  if (made_up) painter.fillPath(outlines.translated(QFontMetricsF(painter.font()).lineWidth() / 2, 0), ink);
  painter.restore();
}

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
  } else if (obj.underline) {
    painter.setPen(pen_of(0));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
  }
  painter.setPen(to_qcolor(obj.foreground));
  painter.setFont(font_in_units(obj.font));
  QRectF inner = box.adjusted(kTextInset, 0, -kTextInset, 0);
  if (text_ == Text::as_outlines) return fill_outlines(painter, inner, alignment_of(obj.align), content(obj, row));
  painter.drawText(inner, alignment_of(obj.align) | Qt::AlignVCenter | Qt::TextSingleLine, content(obj, row));
}

QString PagePainter::content(const LayoutObject& obj, long row) const {
  if (obj.kind == ObjectKind::text) return QString::fromStdString(source_.object_text(obj));
  return QString::fromStdString(source_.field_text(row, obj.name));
}

}  // namespace render
