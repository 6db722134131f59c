// The road of a new direct issue, clicked through the desktop program with
// real mouse and key events: 新增, a double click appends a line, part of a
// material's name typed into its code cell narrows the list and the arrow
// keys choose from it, the stock shows, quantity and price typed give the
// amount, 保存 with its notice answered; the bill is stored, logged and,
// searched again, listed.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QTableView>
#include <string>

#include "tests/desktop/widget_driver.h"
#include "tests/support/demo_db.h"

namespace {

using desktop_tests::WidgetDriver;

const char* const kNewBill = "0000000004";  // the demo data holds issues 1 to 3

class IssueRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    issue = driver.open("w_zemo");
    ASSERT_NE(issue, nullptr);
  }
  desktop::DwGridView* lines() { return WidgetDriver::grid(driver.view("w_zemo"), "dw_2"); }
  rt::ui::DataWindowControl& dw(const char* control) {
    return *static_cast<rt::ui::DataWindowControl*>(driver.app().find_open("w_zemo")->find_control(control));
  }
  QComboBox* open_combo() {
    QWidget* focus = QApplication::focusWidget();
    auto* combo = qobject_cast<QComboBox*>(focus);
    if (!combo && focus) combo = qobject_cast<QComboBox*>(focus->parent());
    return combo;
  }
  // The rows a query gives, as test_support::rows_text shows them.
  std::string stored(const std::string& select) { return test_support::rows_text(driver.session().sqlca(), select); }
  void type_in(long line, const char* column, const char* text) {
    WidgetDriver::click_cell(lines(), line, column);
    WidgetDriver::type_and_enter(QString::fromUtf8(text));
  }

  WidgetDriver driver;
  desktop::WindowView* issue = nullptr;
};

TEST_F(IssueRoadTest, NewIssueFromTypingTheMaterialToTheListedBill) {
  driver.click(issue, "cb_2");
  WidgetDriver::double_click_cell(lines(), 0, "");
  ASSERT_EQ(dw("dw_2").rowcount(), 1);

  WidgetDriver::click_cell(lines(), 1, "cl_ck_clbh");
  QComboBox* combo = open_combo();
  ASSERT_NE(combo, nullptr) << "the material cell opened no drop-down";
  int all = combo->count();
  WidgetDriver::type_keys(QApplication::focusWidget(), QStringLiteral("铜版"));
  EXPECT_LT(combo->count(), all) << "typing narrows the list";
  int index = combo->findText(QStringLiteral("Z0001"));
  ASSERT_GE(index, 0) << "the narrowed list does not offer Z0001";
  // The first arrow key leaves the typed text for the list; then step to the entry.
  QTest::keyClick(combo, Qt::Key_Down);
  while (combo->currentIndex() > index) QTest::keyClick(combo, Qt::Key_Up);
  while (combo->currentIndex() < index) QTest::keyClick(combo, Qt::Key_Down);
  QTest::keyClick(combo, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(dw("dw_2").getitemstring(1, "cl_ck_clbh").debug(), "Z0001");
  EXPECT_EQ(dw("dw_2").getitemstring(1, "dzyj_name").debug(), "铜版纸");
  EXPECT_EQ(WidgetDriver::shown(lines(), 0, "cl_ck_kc").toString().toStdString(), "40.0");

  type_in(1, "cl_ck_qty", "10");
  type_in(1, "cl_ck_dj", "285.5");
  EXPECT_EQ(WidgetDriver::shown(lines(), 0, "compute_2").toString().toStdString(), "2,855.00");
  EXPECT_EQ(dw("dw_2").getitemdecimal(1, "cl_ck_je").debug(), "2855");

  driver.dialogs().queue(Qt::Key_Return);
  driver.click(issue, "cb_4");
  EXPECT_EQ(driver.dialogs().seen().join("; ").toStdString(), "信息提示: 存盘成功！");
  EXPECT_EQ(stored("SELECT clbh, qty, je, kc FROM cl_ck WHERE lsh = '" + std::string(kNewBill) + "'"),
            "Z0001|10|2855|40");
  EXPECT_EQ(stored("SELECT nr FROM OptLog WHERE nr LIKE '材料出库单编号：" + std::string(kNewBill) + "%' ORDER BY id"),
            "材料出库单编号：0000000004材料出库单新增。 材料出库单编号：0000000004材料出库单修改。");

  auto* last_day = qobject_cast<QDateEdit*>(issue->control_widget("uo_3"));
  ASSERT_NE(last_day, nullptr);
  last_day->setDate(QDate::currentDate());  // the new bill is dated now
  driver.click(issue, "cb_1");
  bool listed = false;
  for (long row = 1; row <= dw("dw_1").rowcount(); ++row)
    listed |= dw("dw_1").getitemstring(row, "lsh").debug() == kNewBill;
  EXPECT_TRUE(listed) << "the new bill is listed for the head-office user";
}

// Two 铜版纸 of different grammage are told apart by the columns beside the code.
TEST_F(IssueRoadTest, TheMaterialListShowsItsColumnsUnderTheirHeadingsAtTheirWidths) {
  driver.click(issue, "cb_2");
  WidgetDriver::double_click_cell(lines(), 0, "");
  WidgetDriver::click_cell(lines(), 1, "cl_ck_clbh");
  QComboBox* combo = open_combo();
  ASSERT_NE(combo, nullptr);
  combo->showPopup();
  auto* list = qobject_cast<QTableView*>(combo->view());
  ASSERT_NE(list, nullptr) << "the list is a single column";
  QStringList headings, widths;
  for (int c = 0; c < list->model()->columnCount(); ++c) {
    if (list->isColumnHidden(c)) continue;
    headings << list->model()->headerData(c, Qt::Horizontal).toString();
    widths << QString::number(list->columnWidth(c));
  }
  EXPECT_EQ(headings.join('|').toStdString(), "编号|名称|单位|规格|颜色");
  EXPECT_TRUE(list->horizontalHeader()->isVisible());
  EXPECT_EQ(widths.mid(0, 4).join('|').toStdString(), "57|150|50|150") << "the layout widths in pixels";
  QSet<QString> coated;
  for (int r = 0; r < list->model()->rowCount(); ++r)
    if (list->model()->index(r, 1).data().toString() == QStringLiteral("铜版纸"))
      coated << list->model()->index(r, 3).data().toString();
  EXPECT_GE(coated.size(), 2) << "the 铜版纸 entries show no grammage";
  EXPECT_GE(list->window()->width(), combo->width() * 5) << "the list is five times the cell's width";
  combo->hidePopup();
}

}  // namespace
