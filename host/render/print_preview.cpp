#include "host/render/print_preview.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "host/render/printed_document.h"

namespace render {

PrintPreview::PrintPreview(const rt::dw::Definition& def, PrintSource::Snapshot snapshot, const QString& title,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), snapshot_(std::move(snapshot)), source_(def, snapshot_) {
  setWindowTitle(title);
  setObjectName(QStringLiteral("print_preview"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(make_toolbar());
  layout->addWidget(make_pages(), 1);
  resize(880, 900);
}

QWidget* PrintPreview::make_toolbar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  auto add = [&](const char* name, const QString& caption, auto action) {
    auto* button = new QPushButton(caption, bar);
    button->setObjectName(QString::fromLatin1(name));
    connect(button, &QPushButton::clicked, this, action);
    row->addWidget(button);
  };
  add("print", QStringLiteral("打印"), &PrintPreview::print);
  add("save_pdf", QStringLiteral("另存为PDF"), &PrintPreview::save_pdf);
  add("close", QStringLiteral("关闭"), &QWidget::close);
  row->addStretch(1);
  return bar;
}

QWidget* PrintPreview::make_pages() {
  auto* sheets = new QWidget;
  auto* column = new QVBoxLayout(sheets);
  for (const QImage& image : page_images(source_)) {
    auto* page = new QLabel(sheets);
    page->setPixmap(QPixmap::fromImage(image));
    page->setFrameShape(QFrame::Box);
    column->addWidget(page, 0, Qt::AlignHCenter);
    ++pages_;
  }
  auto* scroll = new QScrollArea(this);
  scroll->setBackgroundRole(QPalette::Dark);
  scroll->setWidget(sheets);
  return scroll;
}

void PrintPreview::print() {
  QPrinter printer(QPrinter::HighResolution);
  set_default_paper(printer);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!print_pages(source_, printer)) report(QStringLiteral("打印失败：无法使用所选打印机。"));
}

void PrintPreview::save_pdf() {
  QString path = QFileDialog::getSaveFileName(this, QStringLiteral("另存为PDF"), QStringLiteral("printout.pdf"),
                                              QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty()) return;
  QString failure = save_pdf_to(path);
  if (!failure.isEmpty()) report(QStringLiteral("保存失败：") + failure);
}

QString PrintPreview::save_pdf_to(const QString& path) const { return write_pdf(source_, path); }

void PrintPreview::report(const QString& failure) { QMessageBox::warning(this, windowTitle(), failure); }

void PrintPreview::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}

}  // namespace render
