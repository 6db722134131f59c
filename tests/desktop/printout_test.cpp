// A printed receipt as a PDF: the firm's title, the bill number, the material
// names and the note come out as text a reader can copy, on A4 portrait;
// thirteen rows go to a page, and each page's header shows the fields of its
// own first row; the preview shows the same pages, their texts inked as a PDF
// viewer inks them, with its buttons, zoom, page number, and Escape to close.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "dispatch_slips/d_ccd1.h"
#include "host/desktop/chinese_ui.h"
#include "host/render/page_painter.h"
#include "host/render/page_plan.h"
#include "host/render/page_sheets.h"
#include "host/render/print_preview.h"
#include "host/render/print_source.h"
#include "host/render/printed_document.h"
#include "purchase_receipts/d_clrk_print.h"
#include "tests/desktop/pdf_text.h"
#include "tests/desktop/qt_app.h"

namespace {

using Snapshot = render::PrintSource::Snapshot;

// What the preview records of a receipt of `rows` lines: line r carries the
// bill number "R<r>" and the material "材料<r>", and falls in group ceil(r/13).
Snapshot receipt(const rt::dw::Definition& def, int rows) {
  Snapshot s;
  s.dataobject = def.name;
  // A row holds its values by position, so the column names come first, then the computes, and
  // each row is as long as this list.
  for (const auto& c : def.columns) s.columns.push_back(c.name);
  for (const auto& c : def.computes) s.columns.push_back(c.name);
  for (int r = 1; r <= rows; ++r) {
    std::vector<std::string> row(s.columns.size());
    // Names passed here must be among the columns or computes gathered above, since a name's
    // position in that list is its position in the row. Values not set stay empty.
    auto set = [&](const char* name, std::string text) {
      row[std::find(s.columns.begin(), s.columns.end(), name) - s.columns.begin()] = std::move(text);
    };
    set("cl_rk_lsh", "R" + std::to_string(r));
    set("dzyj_name", "材料" + std::to_string(r));
    set("cl_rk_qty", "1.50");
    set("compute_1", std::to_string((r + 12) / 13));
    // Integer division rounds up to the group of thirteen: row 13 gives 25 / 13 = 1, row 14 gives
    // 26 / 13 = 2. The same number goes into compute_1 and into groups, which keeps one entry per
    // row in row order.
    s.rows.push_back(row);
    s.groups.push_back(std::to_string((r + 12) / 13));
  }
  for (const auto& o : def.objects) s.objects.push_back({o.name, o.kind, o.band, o.text, o.visible});
  for (auto& o : s.objects)
    if (o.name == "t_3") o.text = "示范印刷有限公司";  // the title the print handler sets
  return s;
}

// Pixels darker than mid grey within `area`: the ink of texts and lines.
int dark_pixels(const QImage& image, const QRect& area) {
  // QRect's right and bottom are the last pixels inside it, hence the <= in both loops. The area
  // is clipped to the image on the right and below only, so it must not start at a negative x or
  // y.
  int dark = 0;
  for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y)
    for (int x = area.left(); x <= area.right() && x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ++dark;
  return dark;
}

// GoogleTest builds a fresh fixture for each test, so each has its own temporary folder, removed
// with its files when the fixture is destroyed.
class PrintoutTest : public ::testing::Test {
 protected:
  void SetUp() override { desktop_tests::qt_app(); }

  // Writes the receipt to file() and reads it back as one text per page. write_pdf returns its
  // failure as text, empty on success. The check is an EXPECT because an ASSERT cannot be used in
  // a function that returns a value.
  std::vector<std::string> print(int rows) {
    const auto& def = purchase_receipts::d_clrk_print();
    Snapshot shot = receipt(def, rows);
    EXPECT_EQ(render::write_pdf(render::PrintSource(def, shot), QString::fromStdString(file())), QString());
    return desktop_tests::pdf_pages(file());
  }
  std::string file() const { return folder.filePath("receipt.pdf").toStdString(); }

  QTemporaryDir folder;
};

TEST_F(PrintoutTest, ReceiptCarriesTitleNumberMaterialsAndNoteAsText) {
  auto pages = print(3);
  ASSERT_EQ(pages.size(), 1u) << "is pdftotext (poppler-utils) installed?";
  for (const char* expected : {"示范印刷有限公司", "材料入库单", "入库单号：", "R1", "材料1", "材料3", "采购单号",
                               "数量", "1.50", "注：此数量仅代表我司暂收数量，不代表实际结算数量。"}) {
    EXPECT_NE(pages[0].find(expected), std::string::npos) << expected << " missing from:\n" << pages[0];
  }
  EXPECT_EQ(pages[0].find("颜色"), std::string::npos) << "a hidden heading printed";
  EXPECT_EQ(desktop_tests::pdf_page_size(file()), "595 x 842 pts (A4)") << "A4 portrait";
}

// Twenty rows make groups of 13 and 7, so the second page starts with row 14 and its header has to
// show R14.
TEST_F(PrintoutTest, ThirteenLinesToAPageAndEachHeaderShowsItsFirstLine) {
  auto pages = print(20);
  ASSERT_EQ(pages.size(), 2u);
  // The line break matters: a bare "R1" would also be found in "R14", the number that belongs to
  // the second page.
  EXPECT_NE(pages[0].find("R1\n"), std::string::npos) << pages[0];
  EXPECT_NE(pages[0].find("材料13"), std::string::npos);
  EXPECT_EQ(pages[0].find("材料14"), std::string::npos);
  EXPECT_NE(pages[1].find("R14"), std::string::npos) << pages[1];
  EXPECT_NE(pages[1].find("材料20"), std::string::npos);
  EXPECT_NE(pages[1].find("示范印刷有限公司"), std::string::npos) << "the header repeats on every page";
}

// The preview is examined without being shown, so the sheet has the size of its initial zoom. A4
// is 210 by 297 mm, about 793.7 by 1122.5 pixels at 96 dots per inch.
TEST_F(PrintoutTest, ThePreviewShowsA4PagesWithItsButtonsAndThePageNumber) {
  const auto& def = purchase_receipts::d_clrk_print();
  render::PrintPreview preview(def, receipt(def, 20), QStringLiteral("打印预览"));
  EXPECT_EQ(preview.windowTitle(), "打印预览");
  EXPECT_EQ(preview.page_count(), 2);
  QStringList captions;
  for (const char* name : {"print", "save_pdf", "fit_width", "fit_page", "zoom_in", "zoom_out", "close"}) {
    auto* button = preview.findChild<QPushButton*>(name);
    // A button that is not found adds a placeholder, so the comparison below fails with the full
    // list of captions instead of crashing on a null pointer.
    captions << (button ? button->text() : QStringLiteral("(none)"));
  }
  EXPECT_EQ(captions.join(' ').toStdString(), "打印 另存为PDF 适合宽度 适合页面 放大 缩小 关闭");
  EXPECT_EQ(preview.findChild<QLabel*>("page_number")->text().toStdString(), "第 1 页 / 共 2 页");
  auto* sheets = preview.findChild<render::PageSheets*>();
  ASSERT_NE(sheets, nullptr);
  EXPECT_EQ(sheets->page_rect(0).size(), QSize(793, 1123)) << "A4 portrait at 96 dots per inch";
}

// A preview of two pages, shown as the user sees it.
class ShownPreviewTest : public PrintoutTest {
 protected:
  // The window must be on screen and active before a test clicks, sends keys or measures the view.
  void SetUp() override {
    PrintoutTest::SetUp();
    preview.show();
    preview.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&preview));
  }
  void click(const char* button) { QTest::mouseClick(preview.findChild<QPushButton*>(button), Qt::LeftButton); }
  QSize page() const { return preview.findChild<render::PageSheets*>()->page_rect(0).size(); }
  QWidget* viewport() const { return preview.findChild<QScrollArea*>()->viewport(); }

  // Members are initialised in the order of their declaration and before SetUp runs. A widget
  // cannot be built without an application, so this line must stay above preview, and so must def,
  // which preview's initialiser uses.
  QApplication& qt = desktop_tests::qt_app();  // first: the preview needs it
  const rt::dw::Definition& def = purchase_receipts::d_clrk_print();
  render::PrintPreview preview{def, receipt(def, 20), QStringLiteral("打印预览")};
};

TEST_F(ShownPreviewTest, ZoomFitsTheWidthOrAPageAndStepsInAndOut) {
  // The fitted page leaves one gap on either side, so two are taken off the width and the height
  // of the view.
  const int gaps = 2 * render::PageSheets::kGap;
  click("fit_width");
  EXPECT_EQ(page().width(), viewport()->width() - gaps);
  click("fit_page");
  EXPECT_LE(page().width(), viewport()->width() - gaps);
  EXPECT_LE(page().height(), viewport()->height() - gaps);
  // One pixel of slack allows for the page size being a whole number of pixels.
  EXPECT_GE(page().height(), viewport()->height() - gaps - 1) << "a page fits the height of the view";
  double fitted = preview.zoom();
  click("zoom_in");
  EXPECT_DOUBLE_EQ(preview.zoom(), fitted * 1.25);
  click("zoom_out");
  // The first step out undoes the step in and returns to the fitted zoom; the second goes one
  // factor of 1.25 below it.
  click("zoom_out");
  EXPECT_DOUBLE_EQ(preview.zoom(), fitted / 1.25);
}

TEST_F(ShownPreviewTest, ThePageNumberFollowsThePageInSight) {
  auto* number = preview.findChild<QLabel*>("page_number");
  EXPECT_EQ(number->text().toStdString(), "第 1 页 / 共 2 页");
  QScrollBar* bar = preview.findChild<QScrollArea*>()->verticalScrollBar();
  // The scroll bar signals its new value within setValue, so the label can be read at once without
  // running the event loop.
  bar->setValue(bar->maximum());
  EXPECT_EQ(number->text().toStdString(), "第 2 页 / 共 2 页");
}

TEST_F(ShownPreviewTest, EscapeClosesThePreview) {
  // The spy counts only signals sent after it is connected, so it is set up before the key is
  // pressed.
  QSignalSpy closed(&preview, &render::PrintPreview::closed);
  QTest::keyClick(viewport(), Qt::Key_Escape);
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(preview.isVisible());
}

TEST_F(ShownPreviewTest, SaveAsPdfAsksInQtsOwnDialogInChinese) {
  desktop::ChineseUi chinese;
  QString accept;
  QTimer poll;
  // The click on save_pdf does not return while the modal dialog is open, so this timer does the
  // checking from within the dialog's own event loop. It does nothing until the dialog is up, then
  // notes the caption and rejects the dialog, which lets the click return.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    accept = buttons ? buttons->buttons().value(0)->text() : QStringLiteral("(none)");
    dialog->reject();
  });
  poll.start(10);
  click("save_pdf");
  // One Chinese character is enough, so the test does not depend on the exact wording of the
  // translation. If no dialog was seen, accept is still empty and this fails.
  EXPECT_TRUE(accept.contains(QRegularExpression(QStringLiteral("\\p{Han}")))) << accept.toStdString();
}

// The header's bold texts: the screen inks them as the PDF does, not smeared
// into blots; compared by the dark pixels of the head of the first sheet.
TEST_F(ShownPreviewTest, TheScreenInksTheTextsAsThePdfDoes) {
  QImage screen = preview.findChild<render::PageSheets*>()->grab(QRect(QPoint(16, 16), page())).toImage();
  std::string pdf = folder.filePath("receipt.pdf").toStdString();
  ASSERT_EQ(render::write_pdf(render::PrintSource(def, receipt(def, 20)), QString::fromStdString(pdf)), QString());
  std::string png = folder.filePath("page").toStdString();
  // The same head rectangle is read from both images, so they must agree in scale: 96 dots per
  // inch makes the A4 page 793 pixels wide, as on the screen. Only the first page is rendered, and
  // pdftoppm adds "-1.png" to the name it is given.
  desktop_tests::output_of("pdftoppm -r 96 -f 1 -l 1 -png '" + pdf + "' '" + png + "'");
  QImage printed(QString::fromStdString(png + "-1.png"));
  ASSERT_FALSE(printed.isNull()) << "is pdftoppm (poppler-utils) installed?";
  const QRect head(0, 62, 793, 50);  // 材料入库单, the bill number, supplier and date
  double ratio = double(dark_pixels(screen, head)) / dark_pixels(printed, head);
  // For 1000 dark pixels in the PDF, the screen must have more than 850 and fewer than 1200.
  EXPECT_GT(ratio, 0.85) << "the screen's texts are lighter than the PDF's";
  EXPECT_LT(ratio, 1.2) << "the screen's texts are heavier than the PDF's";
}

// The printed slip: its entry fields underlined, the remark boxed, the maker bare.
TEST_F(PrintoutTest, TheSlipsFieldsCarryTheBordersOfTheirLayout) {
  const auto& def = dispatch_slips::d_ccd1();
  Snapshot shot;
  shot.dataobject = def.name;
  for (const auto& c : def.columns) shot.columns.push_back(c.name);
  // The single row has empty values, so no field text can add dark pixels that would pass for a
  // border.
  shot.rows.push_back(std::vector<std::string>(shot.columns.size()));
  for (const auto& o : def.objects) shot.objects.push_back({o.name, o.kind, o.band, o.text, o.visible});
  render::PrintSource source(def, shot);
  render::PagePlan plan(def, 1, {}, {.height = 1656});
  QImage page(900, 450, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  // Four layout units become one pixel, so the image covers 3600 by 1800 units and the plan's
  // height of 1656 takes 414 of its 450 pixel rows.
  painter.scale(0.25, 0.25);
  render::PagePainter(source).paint(painter, plan.pages().front());
  painter.end();
  // Counts the ink in a strip three pixels high centred on the top or bottom edge of the named
  // object. With y 100 and height 64 the bottom edge is at 164 / 4 = 41, so rows 40 to 42 are
  // read. Four pixels are left out at each end, which keeps the side lines of a box out of the
  // count. The name must exist in the layout.
  auto ink_along = [&](const char* name, bool bottom) {
    const auto& obj =
        *std::find_if(def.objects.begin(), def.objects.end(), [&](const auto& o) { return o.name == name; });
    int y = (obj.y + (bottom ? obj.height : 0)) / 4;
    return dark_pixels(page, QRect(obj.x / 4 + 4, y - 1, obj.width / 4 - 8, 3));
  };
  EXPECT_GT(ink_along("ccr", true), 0) << "the driver is not underlined";
  // No ink along the top tells an underline from a box, which would have both edges.
  EXPECT_EQ(ink_along("ccr", false), 0);
  EXPECT_GT(ink_along("bz", false), 0) << "the remark is not boxed";
  EXPECT_EQ(ink_along("zdr", true), 0) << "the maker has a border";
}

TEST_F(PrintoutTest, AFileThatCannotBeWrittenIsReported) {
  const auto& def = purchase_receipts::d_clrk_print();
  Snapshot shot = receipt(def, 1);
  // The folder does not exist, so the file cannot be created. The failure must come back as text,
  // and its wording is left open.
  QString failure = render::write_pdf(render::PrintSource(def, shot), "/nonexistent/folder/receipt.pdf");
  EXPECT_FALSE(failure.isEmpty());
}

}  // namespace
