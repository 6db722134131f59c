/*
 * Turns a print source into painted pages for a given paper. The constructor settles the scale,
 * then plans the pages in layout units; paint_page draws one of them. print_pages does this for
 * any paged device, and write_pdf is the same path with a PDF writer. The device's resolution and
 * page layout must be set before print_pages, which measures the paper first.
 */
#include "host/render/printed_document.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <algorithm>

#include "host/render/layout_units.h"

namespace render {

namespace {

constexpr double kMarginMm = 10.0;

long layout_width(const rt::dw::Definition& def) {
  // Starts at 1 so that a layout without objects does not make scale_for divide by zero.
  long width = 1;
  for (const auto& obj : def.objects) width = std::max(width, static_cast<long>(obj.x + obj.width));
  return width;
}

QPageLayout default_page_layout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

}  // namespace

PrintedDocument::PrintedDocument(const PrintSource& source, Paper paper, PagePainter::Text text)
    : scale_(scale_for(source.definition(), paper)),
      plan_(source.definition(), source.rowcount(), source.group_values(),
            PageGeometry{static_cast<long>(paper.height / scale_)}),
      painter_(source, text) {}

double PrintedDocument::scale_for(const rt::dw::Definition& def, Paper paper) {
  double natural = kPixelsPerUnit / kScreenDpi * paper.dpi;
  double fit = paper.width / layout_width(def);
  return std::min(natural, fit);
}

void PrintedDocument::paint_page(QPainter& painter, int index) const {
  // Saved and restored so that the scale does not build up from page to page.
  painter.save();
  painter.scale(scale_, scale_);
  painter_.paint(painter, plan_.pages().at(index));
  painter.restore();
}

void set_default_paper(QPagedPaintDevice& device) { device.setPageLayout(default_page_layout()); }

Paper paper_of(QPagedPaintDevice& device) {
  return Paper{static_cast<double>(device.width()), static_cast<double>(device.height()),
               static_cast<double>(device.logicalDpiY())};
}

bool print_pages(const PrintSource& source, QPagedPaintDevice& device) {
  PrintedDocument doc(source, paper_of(device));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < doc.page_count(); ++i) {
    // The device already has its first page after begin, so a new one is asked for only between
    // pages and no blank page is left over.
    if (i > 0) device.newPage();
    doc.paint_page(painter, i);
  }
  return painter.end();
}

QString write_pdf(const PrintSource& source, const QString& path) {
  QPdfWriter writer(path);
  // Must come before print_pages, since the paper's size in device pixels depends on the
  // resolution.
  writer.setResolution(600);
  writer.setCreator(QStringLiteral("materials"));
  set_default_paper(writer);
  if (!print_pages(source, writer)) return QStringLiteral("cannot write %1").arg(path);
  return {};
}

QRect sheet_on_screen() { return default_page_layout().fullRectPixels(static_cast<int>(kScreenDpi)); }

QRect printable_on_screen() { return default_page_layout().paintRectPixels(static_cast<int>(kScreenDpi)); }

}  // namespace render
