// The road of a new purchase receipt, clicked through the desktop program
// with real mouse and key events: 新增, the supplier picked in the header
// row, a double click on the line grid, two order lines ticked in the
// picker, 确认, a quantity typed, 保存 with its notice answered; then 打印,
// its question answered, and the preview saved as a PDF whose text carries
// the firm's title, the new bill number and the material names.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "host/render/print_preview.h"
#include "tests/desktop/pdf_text.h"
#include "tests/desktop/widget_driver.h"

namespace {

using desktop_tests::WidgetDriver;

// The demo supplier with two approved order lines on which nothing was received.
const char* const kSupplier = "G003";
// The drop-down is searched by this name, while the saved rows are checked for the code in
// `kSupplier`; the two constants must describe the same supplier.
const char* const kSupplierName = "广州新印版材有限公司";
const char* const kNewBill = "0000000007";  // the demo data holds bills 1 to 6

// Holds the steps the tests share. They build on each other: cb_2 starts the new receipt, a double
// click on dw_2 opens the picker, and only then can lines be ticked and a quantity typed.
class ReceiptRoadTest : public ::testing::Test {
 protected:
  // A fatal assertion here keeps gtest from running the test body, so the tests use `receipt`
  // without checking it again.
  void SetUp() override {
    receipt = driver.open("w_clrk");
    ASSERT_NE(receipt, nullptr);
    driver.view("w_clrk");
  }

  // Looks the window up by name at each call, so it serves the picker as well as the receipt and
  // callers need not keep a grid pointer between steps.
  desktop::DwGridView* grid(const char* window, const char* control) {
    return WidgetDriver::grid(driver.view(window), control);
  }

  // Opens the header row's supplier cell and chooses the supplier with the arrow keys.
  void pick_supplier() {
    // The click leaves the focus either on the combo box itself or on a child of it, such as its
    // line edit; the parent is tried for the second case.
    WidgetDriver::click_cell(grid("w_clrk", "dw_1"), 1, "gys");
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    if (!combo && QApplication::focusWidget()) combo = qobject_cast<QComboBox*>(QApplication::focusWidget()->parent());
    ASSERT_NE(combo, nullptr) << "the supplier cell opened no drop-down";
    int index = combo->findText(QString::fromUtf8(kSupplierName));
    ASSERT_GE(index, 0) << "the drop-down does not offer " << kSupplierName;
    // Presses Down index + 1 times, which supposes that the list starts with no entry chosen: for
    // index 2, three presses go to entries 0, 1 and 2.
    for (int i = 0; i <= index; ++i) QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Return);
  }

  // Needs the picker open already. Lines are counted from 1 here, and the row count is checked
  // first so that both clicks have a line to land on. The confirming click closes the picker, so
  // `lines` must not be used after it.
  void tick_two_lines_and_confirm() {
    desktop::DwGridView* lines = grid("w_clrk_xz", "dw_1");
    ASSERT_NE(lines, nullptr) << "the order-line picker did not open";
    ASSERT_GE(lines->model()->rowCount(), 2);
    WidgetDriver::click_cell(lines, 1, "xz");
    WidgetDriver::click_cell(lines, 2, "xz");
    driver.click(driver.view("w_clrk_xz"), "cb_1");
  }

  // The click comes first because the typing names no target and goes wherever the focus is.
  // `line` counts from 1.
  void type_quantity(long line, const char* quantity) {
    WidgetDriver::click_cell(grid("w_clrk", "dw_2"), line, "cl_rk_qty");
    WidgetDriver::type_and_enter(QString::fromLatin1(quantity));
  }

  // Reads the names of the two ticked order lines, ids 8 and 9, from the database, so the PDF is
  // compared with the data and not with copied text.
  std::vector<std::string> material_names() {
    std::vector<std::string> names;
    for (const char* id : {"8", "9"})
      names.push_back(driver.sql_text("SELECT dzyj.name FROM cgd JOIN dzyj ON cgd.clbh = dzyj.bh WHERE cgd.id = " +
                                      std::string(id)));
    return names;
  }

  // gtest builds a new fixture object for each test, so the record of dialogs seen starts empty
  // every time; the exact message comparisons rely on that.
  WidgetDriver driver;
  desktop::WindowView* receipt = nullptr;
};

TEST_F(ReceiptRoadTest, TypingInTheSupplierCellNarrowsItsList) {
  driver.click(receipt, "cb_2");
  WidgetDriver::click_cell(grid("w_clrk", "dw_1"), 1, "gys");
  auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
  if (!combo && QApplication::focusWidget()) combo = qobject_cast<QComboBox*>(QApplication::focusWidget()->parent());
  ASSERT_NE(combo, nullptr);
  // Counted before typing, since the same combo box is narrowed in place.
  int all = combo->count();
  WidgetDriver::type_keys(QApplication::focusWidget(), QStringLiteral("新印"));
  EXPECT_LT(combo->count(), all);
  ASSERT_EQ(combo->count(), 1);
  EXPECT_EQ(combo->itemText(0).toStdString(), kSupplierName);
}

TEST_F(ReceiptRoadTest, TheDateCellsCalendarPutsThePickedDateIntoTheHeader) {
  driver.click(receipt, "cb_2");
  WidgetDriver::click_cell(grid("w_clrk", "dw_1"), 1, "rkrq");
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  auto* button = focus->parentWidget()->findChild<QToolButton*>("dropdown");
  ASSERT_NE(button, nullptr) << "the date cell has no drop-down button";
  QTest::mouseClick(button, Qt::LeftButton);
  auto* calendar = focus->parentWidget()->findChild<QCalendarWidget*>("column_calendar");
  ASSERT_NE(calendar, nullptr) << "the column calendar did not open";
  // Selecting only marks the day; Return on the calendar's inner table is what activates it, as a
  // user's key press would.
  calendar->setSelectedDate(QDate(2026, 4, 1));
  QTest::keyClick(calendar->findChild<QTableView*>(), Qt::Key_Return);
  // Reads the DataWindow's own value, not the cell's text, to show that the date reached the data.
  rt::Value date = static_cast<rt::ui::DataWindowControl*>(driver.app().find_open("w_clrk")->find_control("dw_1"))
                       ->getitemdatetime(1, "rkrq");
  ASSERT_FALSE(date.is_null());
  // Only the date part is compared. The extra parentheses keep the macro from splitting the braced
  // commas into separate arguments.
  EXPECT_EQ(date.as_datetime().date, (rt::Date{2026, 4, 1}));
}

TEST_F(ReceiptRoadTest, ARefusedQuantityIsToldInAMessageBoxAndTheCellShowsItsOldValue) {
  driver.click(receipt, "cb_2");
  pick_supplier();
  WidgetDriver::double_click_cell(grid("w_clrk", "dw_2"), 0, "");
  tick_two_lines_and_confirm();
  QVariant offered = WidgetDriver::shown(grid("w_clrk", "dw_2"), 0, "cl_rk_qty");
  // The answer must be queued before the keystrokes that bring the box up.
  driver.dialogs().queue(Qt::Key_Return);
  type_quantity(1, "abc");
  // Comparing the joined list checks the wording and also that exactly one box appeared.
  EXPECT_EQ(driver.dialogs().seen().join("; ").toStdString(), "系统提示: “入库数量”不接受“abc”，已恢复原值。");
  EXPECT_EQ(WidgetDriver::shown(grid("w_clrk", "dw_2"), 0, "cl_rk_qty"), offered);
}

TEST_F(ReceiptRoadTest, NewReceiptIsSavedAndPrinted) {
  driver.click(receipt, "cb_2");
  ASSERT_EQ(static_cast<QPushButton*>(receipt->control_widget("cb_2"))->text(), QStringLiteral("取消"));
  pick_supplier();
  WidgetDriver::double_click_cell(grid("w_clrk", "dw_2"), 0, "");
  tick_two_lines_and_confirm();
  EXPECT_EQ(driver.app().find_open("w_clrk_xz"), nullptr) << "确认 closes the picker";
  ASSERT_EQ(grid("w_clrk", "dw_2")->model()->rowCount(), 3) << "two lines and the totals row";
  type_quantity(1, "120");

  driver.dialogs().queue(Qt::Key_Return);
  driver.click(receipt, "cb_4");
  EXPECT_EQ(driver.dialogs().seen().join("; ").toStdString(), "信息提示: 存盘成功！");
  // One row is stored for each ticked order line, both under the same bill number.
  EXPECT_EQ(driver.sql_text("SELECT count(*) FROM cl_rk WHERE lsh = :lsh", {kNewBill}), "2");
  EXPECT_EQ(driver.sql_text("SELECT gys FROM cl_rk WHERE lsh = :lsh AND sbillno_id = 8", {kNewBill}), kSupplier);
  EXPECT_EQ(driver.sql_text("SELECT djr FROM cl_rk WHERE lsh = :lsh AND sbillno_id = 8", {kNewBill}), "0001");
  EXPECT_EQ(driver.sql_text("SELECT qty FROM cl_rk WHERE lsh = :lsh AND sbillno_id = 8", {kNewBill}), "120");

  driver.dialogs().queue(Qt::Key_Return);
  driver.click(receipt, "cb_5");
  auto* preview = qobject_cast<render::PrintPreview*>(driver.preview());
  ASSERT_NE(preview, nullptr) << "打印 opened no preview";
  EXPECT_EQ(preview->page_count(), 1) << "two lines and eight empty ones fit one page";
  QString pdf = driver.folder("receipt.pdf");
  ASSERT_EQ(preview->save_pdf_to(pdf), QString());
  auto pages = desktop_tests::pdf_pages(pdf.toStdString());
  ASSERT_EQ(pages.size(), 1u);
  std::vector<std::string> expected = {"示范印刷有限公司", "材料入库单", kNewBill, kSupplierName};
  for (const auto& name : material_names()) expected.push_back(name);
  for (const auto& text : expected)
    EXPECT_NE(pages[0].find(text), std::string::npos) << text << " not in\n" << pages[0];
}

}  // namespace

// The preview stays open while the user prints another bill: it must show
// the new print, not the first one.
TEST_F(ReceiptRoadTest, APrintWhileThePreviewIsOpenShowsTheNewBill) {
  driver.click(receipt, "cb_1");
  std::string earlier;
  for (long row : {1, 2}) {
    WidgetDriver::click_cell(grid("w_clrk", "dw_1"), row, "lsh");
    std::string bill = driver.app().find_open("w_clrk")->variable("lsh").debug();
    // In the first round `earlier` is empty, so this checks that a bill was read at all; in the
    // second, that clicking row 2 changed the current bill.
    ASSERT_NE(bill, earlier);
    driver.dialogs().queue(Qt::Key_Return);
    driver.click(driver.view("w_clrk"), "cb_5");
    auto* preview = qobject_cast<render::PrintPreview*>(driver.preview());
    ASSERT_NE(preview, nullptr) << "打印 of row " << row << " shows no preview";
    EXPECT_TRUE(preview->isVisible());
    QString pdf = driver.folder("print.pdf");
    ASSERT_EQ(preview->save_pdf_to(pdf), QString());
    std::string text = desktop_tests::pdf_pages(pdf.toStdString()).at(0);
    EXPECT_NE(text.find(bill), std::string::npos) << bill << " not in\n" << text;
    // Skipped in the first round: searching for an empty string finds it at position 0, so the
    // expectation would fail.
    if (!earlier.empty()) {
      EXPECT_EQ(text.find(earlier), std::string::npos) << earlier << " still shown";
    }
    earlier = bill;
  }
  // The question appears twice, once for each print, so an open preview does not suppress it.
  EXPECT_EQ(driver.dialogs().seen().join("; ").toStdString(),
            "系统提示: 打印前请确认已经保存数据; 系统提示: 打印前请确认已经保存数据");
}
