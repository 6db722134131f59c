// Paints the bands that a page plan placed, object by object: texts with
// their captions, columns and computed fields with the texts the user saw,
// lines, rectangles, boxed and underlined objects, each in its font, colours
// and alignment. It paints in layout units; the caller scales the painter.
// Texts go to printers and PDF files as text a reader can copy; on the
// screen they are filled as the outlines of their glyphs, the same outlines
// a PDF viewer fills, where the screen's own glyphs of a bold face without a
// bold font would smear at the preview's scale. It only reads the print
// source, which must outlive it.
#pragma once

#include <QPainter>
#include <QString>

#include "host/render/page_plan.h"
#include "host/render/print_source.h"

namespace render {

class PagePainter {
 public:
  enum class Text { as_text, as_outlines };

  explicit PagePainter(const PrintSource& source, Text text = Text::as_text) : source_(source), text_(text) {}
  void paint(QPainter& painter, const Page& page) const;

 private:
  void paint_band(QPainter& painter, const BandPlacement& band) const;
  void paint_object(QPainter& painter, const rt::dw::LayoutObject& obj, long top, long row) const;
  void paint_text(QPainter& painter, const rt::dw::LayoutObject& obj, const QRectF& box, long row) const;
  QString content(const rt::dw::LayoutObject& obj, long row) const;

  const PrintSource& source_;
  Text text_;
};

}  // namespace render
