// A printout laid out on pages of one paint device: it measures the layout,
// scales it from layout units to the device (the screen scale, or smaller
// when the layout is wider than the printable width), plans the pages and
// paints each one. Printers, PDF files and the preview's pages all go
// through it. It reads the print source, which must outlive it.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

#include "host/render/page_painter.h"
#include "host/render/page_plan.h"
#include "host/render/print_source.h"

namespace render {

struct Paper {
  double width = 0, height = 0;  // printable area, in device pixels
  double dpi = 96;               // device pixels per inch
};

class PrintedDocument {
 public:
  PrintedDocument(const PrintSource& source, Paper paper, PagePainter::Text text = PagePainter::Text::as_text);

  int page_count() const { return static_cast<int>(plan_.pages().size()); }
  // Paints page `index` (0-based) with the painter's origin at the top left
  // of the printable area.
  void paint_page(QPainter& painter, int index) const;

 private:
  static double scale_for(const rt::dw::Definition& def, Paper paper);

  double scale_;  // device pixels per layout unit
  PagePlan plan_;
  PagePainter painter_;
};

// The default paper: A4 portrait with margins of 10 mm.
void set_default_paper(QPagedPaintDevice& device);
Paper paper_of(QPagedPaintDevice& device);

// Prints every page on the device (a printer or a PDF writer); false when
// the device cannot be painted on.
bool print_pages(const PrintSource& source, QPagedPaintDevice& device);

// Writes the pages to a PDF file; an empty text on success,
// otherwise why it failed.
QString write_pdf(const PrintSource& source, const QString& path);

// The default paper on the screen at 96 dots per inch: the whole sheet, and
// the printable area within it.
QRect sheet_on_screen();
QRect printable_on_screen();

}  // namespace render
