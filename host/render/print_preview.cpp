/*
 * Builds the preview window and connects its buttons to zooming, printing and saving. The sheets
 * on screen, the printer and the PDF file all read the same source_, which refers to the window's
 * own snapshot_. Every zoom command ends in set_zoom, which clamps the factor, keeps the current
 * page in view and refreshes the page number; scrolling refreshes it too. Printing and saving lay
 * the pages out anew for their own device, and failures of either are shown in a message box.
 */
#include "host/render/print_preview.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "host/render/pdf_file_dialog.h"
#include "host/render/printed_document.h"

namespace render {

namespace {

// Zooming in and then out returns to the same factor, unless a limit cut one of the steps short:
// from 3.5, in gives 4.0 and out then gives 3.2.
constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.25, kMaxZoom = 4.0;

}  // namespace

// source_ keeps a reference, so it must be given the member snapshot_ and not the parameter, which
// has been moved from. snapshot_ is declared before source_ and is therefore ready by then.
PrintPreview::PrintPreview(const rt::dw::Definition& def, PrintSource::Snapshot snapshot, const QString& title,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), snapshot_(std::move(snapshot)), source_(def, snapshot_) {
  setWindowTitle(title);
  setObjectName(QStringLiteral("print_preview"));
  auto* layout = new QVBoxLayout(this);
  // The pages are made before the toolbar although they stand below it. Both must exist before
  // show_page_number runs, as it reads the sheets and writes to the toolbar's label.
  scroll_ = make_pages();
  layout->addWidget(make_toolbar());
  layout->addWidget(scroll_, 1);
  connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, &PrintPreview::show_page_number);
  connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
  resize(880, 900);
  show_page_number();
}

QWidget* PrintPreview::make_toolbar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  // The name becomes the button's object name, by which it can be found whatever its caption.
  auto add = [&](const char* name, const QString& caption, auto action) {
    auto* button = new QPushButton(caption, bar);
    button->setObjectName(QString::fromLatin1(name));
    connect(button, &QPushButton::clicked, this, action);
    row->addWidget(button);
  };
  add("print", QStringLiteral("打印"), &PrintPreview::print);
  add("save_pdf", QStringLiteral("另存为PDF"), &PrintPreview::save_pdf);
  add("fit_width", QStringLiteral("适合宽度"), &PrintPreview::fit_width);
  add("fit_page", QStringLiteral("适合页面"), &PrintPreview::fit_page);
  add("zoom_in", QStringLiteral("放大"), &PrintPreview::zoom_in);
  add("zoom_out", QStringLiteral("缩小"), &PrintPreview::zoom_out);
  page_number_ = new QLabel(bar);
  page_number_->setObjectName(QStringLiteral("page_number"));
  row->addWidget(page_number_);
  row->addStretch(1);
  add("close", QStringLiteral("关闭"), &QWidget::close);
  return bar;
}

QScrollArea* PrintPreview::make_pages() {
  auto* scroll = new QScrollArea(this);
  scroll->setBackgroundRole(QPalette::Dark);
  scroll->setAlignment(Qt::AlignHCenter);
  sheets_ = new PageSheets(source_, scroll);
  scroll->setWidget(sheets_);
  return scroll;
}

// The page at the top of the view is read before the zoom changes, because the same scroll value
// may lie on another page afterwards. The view then moves to the top of that page; the place
// within the page is not kept.
void PrintPreview::set_zoom(double zoom) {
  int page = sheets_->page_at(scroll_->verticalScrollBar()->value());
  sheets_->set_zoom(std::clamp(zoom, kMinZoom, kMaxZoom));
  scroll_->verticalScrollBar()->setValue(sheets_->page_rect(page).top() - PageSheets::kGap);
  // Called here as well because the scroll bar sends no valueChanged when its value stays the
  // same.
  show_page_number();
}

// A view 1032 pixels wide leaves 1000 between the gaps; a sheet 800 wide then gets zoom 1.25.
void PrintPreview::fit_width() {
  int room = scroll_->viewport()->width() - 2 * PageSheets::kGap;
  set_zoom(double(room) / sheets_->sheet_size().width());
}

// The smaller ratio wins, so that the whole sheet fits in both directions.
void PrintPreview::fit_page() {
  QSize room = scroll_->viewport()->size() - QSize(2 * PageSheets::kGap, 2 * PageSheets::kGap);
  set_zoom(std::min(double(room.width()) / sheets_->sheet_size().width(),
                    double(room.height()) / sheets_->sheet_size().height()));
}

void PrintPreview::zoom_in() { set_zoom(zoom() * kZoomStep); }

void PrintPreview::zoom_out() { set_zoom(zoom() / kZoomStep); }

// The page in sight is the one across the middle of the view.
void PrintPreview::show_page_number() {
  int middle = scroll_->verticalScrollBar()->value() + scroll_->viewport()->height() / 2;
  // page_at counts from 0, the label from 1.
  page_number_->setText(QStringLiteral("第 %1 页 / 共 %2 页").arg(sheets_->page_at(middle) + 1).arg(page_count()));
}

void PrintPreview::print() {
  QPrinter printer(QPrinter::HighResolution);
  // Set before the dialog, so A4 is only the proposal. print_pages measures the printer after the
  // dialog, so another paper chosen there gives another layout, and perhaps another page count
  // than the preview's.
  set_default_paper(printer);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!print_pages(source_, printer)) report(QStringLiteral("打印失败：无法使用所选打印机。"));
}

void PrintPreview::save_pdf() {
  QString path = PdfFileDialog::ask(this, proposed_file_name());
  if (path.isEmpty()) return;
  QString failure = save_pdf_to(path);
  if (!failure.isEmpty()) report(QStringLiteral("保存失败：") + failure);
}

// The bill's number names the file: its first row's number column.
QString PrintPreview::proposed_file_name() const {
  // Takes "lsh" itself or a name such as "x_lsh"; the first match in column order counts.
  auto is_number = [](const std::string& c) { return c == "lsh" || c.ends_with("_lsh"); };
  auto column = std::find_if(snapshot_.columns.begin(), snapshot_.columns.end(), is_number);
  std::string number;
  if (column != snapshot_.columns.end() && !snapshot_.rows.empty())
    number = snapshot_.rows.front().at(static_cast<size_t>(column - snapshot_.columns.begin()));
  // A number "A17" gives "A17.pdf". Without such a column, without rows or with an empty number
  // the name is "printout.pdf".
  return QString::fromStdString(number.empty() ? std::string("printout") : number) + QStringLiteral(".pdf");
}

QString PrintPreview::save_pdf_to(const QString& path) const { return write_pdf(source_, path); }

void PrintPreview::report(const QString& failure) { QMessageBox::warning(this, windowTitle(), failure); }

// The signal goes out from within the close event, before QWidget hides the window.
void PrintPreview::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}

}  // namespace render
