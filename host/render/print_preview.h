// The preview window of a printout: its pages as they will print, with
// buttons to print them on a system printer and to save them as a PDF file.
// It keeps its own copy of what the print preview recorded, so it stays
// whole whatever happens to the window that printed. The owner learns of
// its closing through `closed`.
#pragma once

#include <QString>
#include <QWidget>

#include "host/render/print_source.h"

namespace render {

class PrintPreview : public QWidget {
  Q_OBJECT

 public:
  PrintPreview(const rt::dw::Definition& def, PrintSource::Snapshot snapshot, const QString& title,
               QWidget* parent = nullptr);
  int page_count() const { return pages_; }
  // Writes the pages to `path`; "" on success, otherwise why not.
  QString save_pdf_to(const QString& path) const;

 signals:
  void closed();

 public slots:
  void print();
  void save_pdf();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* make_toolbar();
  QWidget* make_pages();
  void report(const QString& failure);

  PrintSource::Snapshot snapshot_;
  PrintSource source_;
  int pages_ = 0;
};

}  // namespace render
