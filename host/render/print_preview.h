// The preview window of a printout: its pages as they will print, with
// buttons to print them on a system printer and to save them as a PDF file,
// to zoom (fit the width, fit a page, in, out), the number of the page in
// sight and the page count; Escape closes it. It keeps its own copy of what
// the print preview recorded, so it stays whole whatever happens to the
// window that printed. The owner learns of its closing through `closed`.
#pragma once

#include <QLabel>
#include <QScrollArea>
#include <QString>
#include <QWidget>

#include "host/render/page_sheets.h"
#include "host/render/print_source.h"

namespace render {

class PrintPreview : public QWidget {
  Q_OBJECT

 public:
  PrintPreview(const rt::dw::Definition& def, PrintSource::Snapshot snapshot, const QString& title,
               QWidget* parent = nullptr);
  int page_count() const { return sheets_->page_count(); }
  double zoom() const { return sheets_->zoom(); }
  // Writes the pages to `path`; "" on success, otherwise why not.
  QString save_pdf_to(const QString& path) const;

 signals:
  void closed();

 public slots:
  void print();
  void save_pdf();
  void fit_width();
  void fit_page();
  void zoom_in();
  void zoom_out();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* make_toolbar();
  QScrollArea* make_pages();
  void set_zoom(double zoom);
  void show_page_number();
  void report(const QString& failure);
  QString proposed_file_name() const;

  PrintSource::Snapshot snapshot_;
  PrintSource source_;
  PageSheets* sheets_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QLabel* page_number_ = nullptr;
};

}  // namespace render
