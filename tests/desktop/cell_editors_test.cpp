// Typing into DataWindow cells with the keyboard: what is typed replaces the
// value of a cell however it was reached, in grids and free forms; Escape
// takes back what was typed, an edit mask refuses what it cannot hold, Tab
// walks the editable cells in tab order, an edit box stops at the column's
// limit and a code-table column offers its entries and stores the chosen
// entry's value.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "tests/desktop/form_window.h"
#include "tests/desktop/widget_driver.h"
#include "tests/runtime/ui/grid_window.h"

namespace {

using desktop_tests::WidgetDriver;

// Bill 0000000002 loaded from the bill list: two lines and the totals row.
class LoadedReceiptTest : public ::testing::Test {
 protected:
  // The ASSERTs matter here: a fatal failure in SetUp makes gtest skip the test body, so no test
  // runs against a window that is not open or a bill that is not loaded.
  void SetUp() override {
    receipt = driver.open("w_clrk");
    ASSERT_NE(receipt, nullptr);
    driver.click(receipt, "cb_1");
    WidgetDriver::click_cell(WidgetDriver::grid(driver.view("w_clrk"), "dw_1"), 1, "lsh");
    ASSERT_EQ(lines()->model()->rowCount(), 3);
  }

  desktop::DwGridView* lines() { return WidgetDriver::grid(driver.view("w_clrk"), "dw_2"); }
  // The cast is unchecked: w_clrk must be open and its dw_2 must be a DataWindowControl, as SetUp
  // has made sure.
  rt::ui::DataWindowControl& dw_2() {
    return static_cast<rt::ui::DataWindowControl&>(*driver.app().find_open("w_clrk")->find_control("dw_2"));
  }
  // Null when the focused widget is no line edit, which the tests use to tell that a cell takes no
  // typing. Ask again after a key that moves the focus instead of keeping the pointer.
  static QLineEdit* editor() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
  // The field of the grid's current cell.
  std::string current_field() {
    QModelIndex at = lines()->table()->currentIndex();
    // Without a current cell the name is empty, so a comparison fails with a readable message
    // instead of reading a column that does not exist.
    return at.isValid() ? lines()->model()->column(at.column()).object->name : std::string();
  }

  WidgetDriver driver;
  desktop::WindowView* receipt = nullptr;
};

TEST_F(LoadedReceiptTest, EscapeTakesBackWhatWasTypedIntoACell) {
  WidgetDriver::click_cell(lines(), 1, "cl_rk_qty");
  ASSERT_NE(editor(), nullptr) << "the quantity cell opened no editor";
  WidgetDriver::type_keys(editor(), QStringLiteral("999"));
  // Checked before Escape so that the false afterwards proves something was taken back, not that
  // the keys went nowhere.
  ASSERT_TRUE(dw_2().edit_pending()) << "the keystrokes reach the runtime";
  QTest::keyClick(editor(), Qt::Key_Escape);
  EXPECT_FALSE(dw_2().edit_pending());
  // shown gives the formatted text, 60.00, while getitem below gives the stored value, 60.
  EXPECT_EQ(WidgetDriver::shown(lines(), 0, "cl_rk_qty").toString(), "60.00");
  WidgetDriver::click_cell(lines(), 2, "cl_rk_qty");
  EXPECT_EQ(dw_2().getitem(1, "cl_rk_qty").debug(), "60") << "leaving the cell later changes nothing";
  EXPECT_TRUE(driver.dialogs().seen().isEmpty());
}

// Reached by a click, by Tab from the cell before, and again after Enter.
TEST_F(LoadedReceiptTest, TypingReplacesTheValueOfACellHoweverItWasReached) {
  WidgetDriver::click_cell(lines(), 1, "cl_rk_qty");
  WidgetDriver::type_at_focus(QStringLiteral("7"));
  QTest::keyClick(editor(), Qt::Key_Tab);
  WidgetDriver::type_at_focus(QStringLiteral("50"));
  QTest::keyClick(editor(), Qt::Key_Tab);
  WidgetDriver::type_at_focus(QStringLiteral("45"));
  WidgetDriver::enter(editor());
  // Enter has stored 45 and left the same cell current, so these keys must replace it: 46 is
  // expected, where text added to the old value would give 4546.
  WidgetDriver::type_at_focus(QStringLiteral("46"));
  WidgetDriver::enter(QApplication::focusWidget());
  EXPECT_EQ(dw_2().getitem(1, "cl_rk_qty").debug(), "7");
  EXPECT_EQ(dw_2().getitem(1, "cl_rk_pf").debug(), "50") << "typed after 42,970.20";
  EXPECT_EQ(dw_2().getitem(1, "cl_rk_dj").debug(), "46") << "typed after 45";
}

TEST_F(LoadedReceiptTest, TheAreaMaskRefusesLettersAndAThirdDecimal) {
  WidgetDriver::click_cell(lines(), 1, "cl_rk_pf");
  ASSERT_NE(editor(), nullptr);
  // Selecting the whole text first lets the first digit replace the old area, so the result
  // depends on the typed keys alone.
  QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);
  WidgetDriver::type_keys(editor(), QStringLiteral("12a3.456"));
  // Of 12a3.456 the mask drops the a and, once 4 and 5 fill the two decimals, the 6, which leaves
  // 123.45.
  EXPECT_EQ(editor()->text(), "123.45");
  WidgetDriver::enter(editor());
  EXPECT_EQ(dw_2().getitem(1, "cl_rk_pf").debug(), "123.45");
  EXPECT_EQ(WidgetDriver::shown(lines(), 0, "cl_rk_pf").toString(), "123.45");
}

TEST_F(LoadedReceiptTest, TabWalksTheEditableCellsInTabOrder) {
  WidgetDriver::click_cell(lines(), 1, "cl_rk_qty");
  // The starting cell is noted without a row; the cells reached by Tab get "@" and their row
  // counted from 1.
  std::vector<std::string> walked{current_field()};
  for (int i = 0; i < 4; ++i) {
    // A cell without a line edit would hand keyClick a null widget, so the walk stops here and
    // names the cell it had reached.
    ASSERT_NE(editor(), nullptr) << "no editor on " << walked.back();
    QTest::keyClick(editor(), Qt::Key_Tab);
    walked.push_back(current_field() + "@" + std::to_string(lines()->table()->currentIndex().row() + 1));
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"cl_rk_qty", "cl_rk_pf@1", "cl_rk_dj@1", "cl_rk_bz@1", "cl_rk_qty@2"}));
  QTest::keyClick(editor(), Qt::Key_Backtab);
  EXPECT_EQ(current_field(), "cl_rk_bz");
  EXPECT_EQ(lines()->table()->currentIndex().row(), 0);
}

TEST_F(LoadedReceiptTest, TabFromACellThatTakesNoTypingGoesToTheFirstCellOfItsRow) {
  WidgetDriver::click_cell(lines(), 2, "dzyj_name");
  ASSERT_EQ(editor(), nullptr) << "the material name takes no typing";
  // No editor is open, so the key goes to the table itself, a different path from Tab pressed
  // inside an editor.
  QTest::keyClick(lines()->table(), Qt::Key_Tab);
  EXPECT_EQ(current_field() + "@" + std::to_string(lines()->table()->currentIndex().row() + 1), "cl_rk_qty@2");
  WidgetDriver::type_at_focus(QStringLiteral("9"));
  WidgetDriver::enter(QApplication::focusWidget());
  EXPECT_EQ(dw_2().getitem(2, "cl_rk_qty").debug(), "9");
}

// A probe grid whose name column stops at four characters and whose zt
// column offers a code table, over tables of its own.
class ProbeCellsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The object and the window are registered, and the tables filled and committed, before the
    // window opens: the tests click row 1 without retrieving anything themselves.
    rt::dw::register_object(probe::d_probe_unit());
    driver.app().register_window(probe::getVtableInfo_w_grid());
    for (const char* sql :
         {"CREATE TABLE item (id INTEGER PRIMARY KEY, name VARCHAR(20), qty DECIMAL(10,2), zt CHAR(1),"
          " unit VARCHAR(2), rq DATETIME, ok CHAR(1), note VARCHAR(20))",
          "INSERT INTO item VALUES (1, '甲', '1.50', '0', '01', NULL, 'N', 'x')",
          "CREATE TABLE probe_unit (code VARCHAR(2), label VARCHAR(10))",
          "INSERT INTO probe_unit VALUES ('01', '张'), ('02', '令')"}) {
      ASSERT_EQ(driver.session().sqlca().execute(sql), 0) << sql;
    }
    driver.session().sqlca().commit();
    rt::ui::Window* w = driver.session().front().open("w_grid", rt::Value(""));
    ASSERT_NE(w, nullptr);
    driver.session().front().view_of(*w)->resize(800, 400);  // the probe window has no size of its own
    grid = WidgetDriver::grid(driver.view("w_grid"), "dw_1");
    ASSERT_NE(grid, nullptr);
    dw = static_cast<rt::ui::DataWindowControl*>(w->find_control("dw_1"));
  }

  WidgetDriver driver{WidgetDriver::Data::blank};
  // Both pointers are borrowed from the window the driver holds open; the fixture does not delete
  // them.
  desktop::DwGridView* grid = nullptr;
  rt::ui::DataWindowControl* dw = nullptr;
};

TEST_F(ProbeCellsTest, AnEditBoxStopsAtTheColumnsLimit) {
  WidgetDriver::click_cell(grid, 1, "name");
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->maxLength(), 4);
  edit->selectAll();
  // Five characters are typed and the fifth is dropped. QLineEdit counts UTF-16 units, one for
  // each of these characters, so the limit of 4 holds four of them although they take twelve bytes
  // in UTF-8.
  WidgetDriver::type_and_enter(QStringLiteral("一二三四五"));
  EXPECT_EQ(dw->getitem(1, "name").debug(), "一二三四");
}

TEST_F(ProbeCellsTest, ACodeTableColumnOffersItsEntriesAndStoresTheValue) {
  WidgetDriver::click_cell(grid, 1, "zt");
  auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
  ASSERT_NE(combo, nullptr) << "the code-table cell opened no drop-down";
  ASSERT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(0), "未结算");
  EXPECT_EQ(combo->itemText(1), "结算中");
  EXPECT_EQ(combo->currentIndex(), 0) << "the cell's value shows as its entry";
  // The row starts with zt '0', the entry at index 0; one step down chooses index 1, which is
  // stored as "1" and shown as 结算中.
  QTest::keyClick(combo, Qt::Key_Down);
  WidgetDriver::enter(combo);
  EXPECT_EQ(dw->getitem(1, "zt").debug(), "1");
  EXPECT_EQ(WidgetDriver::shown(grid, 0, "zt").toString(), "结算中");
}

// The probe form's fields over its own table, its row holding 甲, 1.50 and 注.
class ProbeFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver.app().register_window(desktop_tests::getVtableInfo_w_form());
    ASSERT_TRUE(desktop_tests::make_part_table(driver.session().sqlca()));
    rt::ui::Window* w = driver.session().front().open("w_form", rt::Value(""));
    ASSERT_NE(w, nullptr);
    dw = static_cast<rt::ui::DataWindowControl*>(w->find_control("dw_1"));
    QWidget* form = driver.view("w_form")->control_widget("dw_1");
    // The form's edit boxes carry their columns' names as object names. findChild gives null for a
    // name it does not find, hence the check of all three below.
    name = form->findChild<QLineEdit*>("name");
    qty = form->findChild<QLineEdit*>("qty");
    note = form->findChild<QLineEdit*>("note");
    ASSERT_TRUE(name && qty && note);
  }

  WidgetDriver driver{WidgetDriver::Data::blank};
  rt::ui::DataWindowControl* dw = nullptr;
  QLineEdit* name = nullptr;
  QLineEdit* qty = nullptr;
  QLineEdit* note = nullptr;
};

TEST_F(ProbeFormTest, TypingReplacesTheValueOfAFieldHoweverItWasReached) {
  QTest::mouseClick(qty, Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), qty);
  WidgetDriver::type_at_focus(QStringLiteral("3"));
  WidgetDriver::enter(qty);
  // Typed straight after Enter, with no new click: 4 must replace the 3 just stored, not make 34.
  WidgetDriver::type_at_focus(QStringLiteral("4"));
  WidgetDriver::enter(qty);
  EXPECT_EQ(dw->getitem(1, "qty").debug(), "4") << "typed after a click on 1.50 and after Enter on 3";
  QTest::mouseClick(name, Qt::LeftButton);
  WidgetDriver::type_at_focus(QStringLiteral("乙"));
  QTest::keyClick(name, Qt::Key_Tab);
  // Tab skips the quantity, which lies between the two fields on the form: note has tab value 20
  // and qty 30.
  ASSERT_EQ(QApplication::focusWidget(), note);
  WidgetDriver::type_at_focus(QStringLiteral("丙"));
  WidgetDriver::enter(note);
  EXPECT_EQ(dw->getitem(1, "name").debug(), "乙") << "typed after a click on 甲";
  EXPECT_EQ(dw->getitem(1, "note").debug(), "丙") << "typed after Tab to 注";
}

TEST_F(ProbeFormTest, TabGoesThroughTheFieldsByTheirColumnsTabValues) {
  QTest::mouseClick(name, Qt::LeftButton);
  QStringList walked{QApplication::focusWidget()->objectName()};
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walked << QApplication::focusWidget()->objectName();
  }
  // The tab values are name 10, note 20 and qty 30, and the third Tab wraps round to name. Going
  // by position from top to bottom would give name, qty, note instead.
  EXPECT_EQ(walked.join(' ').toStdString(), "name note qty name")
      << "the identity field, of tab value 0, is passed over";
}

}  // namespace
