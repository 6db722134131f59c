// The slip form of a new dispatch slip, clicked and typed with real mouse
// and key events: each field has the editor of its edit style (the lists of
// the code tables, the driver list narrowed as the user types, the column
// calendar under the date's mask, length limits), the border the layout
// gives and a read-only look where it cannot be edited, room for its text,
// and a value the form refuses keeps the focus in its field. A save the
// database refuses offers the reason as the message box's details.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

#include "tests/desktop/widget_driver.h"

namespace {

using desktop_tests::WidgetDriver;

class SlipFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    slips = driver.open("w_ccd");
    ASSERT_NE(slips, nullptr);
    driver.click(slips, "cb_2");
    ASSERT_EQ(dw_2().rowcount(), 1);
  }

  QWidget* field(const char* column) { return slips->control_widget("dw_2")->findChild<QWidget*>(column); }
  rt::ui::DataWindowControl& dw_2() {
    return static_cast<rt::ui::DataWindowControl&>(*driver.app().find_open("w_ccd")->find_control("dw_2"));
  }
  static QStringList items(QComboBox* list) {
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
    return shown;
  }
  // Whether a pixel row of the field, as painted, holds the dark of a border.
  static bool dark_row(QWidget* field, int y) {
    QImage shot = field->grab().toImage();
    if (y < 0) y += shot.height();
    for (int x = shot.width() / 4; x < shot.width() / 2; ++x)
      if (shot.pixelColor(x, y).lightness() > 60) return false;
    return true;
  }

  // The centre of the day's cell on the calendar's page, past the row of
  // weekdays and the column of week numbers; a page shows each day from 14 to
  // 21 once only, in its own month.
  static QPoint day_cell(QCalendarWidget* calendar, int day) {
    auto* days = calendar->findChild<QTableView*>();
    int first_row = calendar->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    int first_column = calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    for (int row = first_row; days && row < days->model()->rowCount(); ++row) {
      for (int column = first_column; column < days->model()->columnCount(); ++column) {
        QModelIndex cell = days->model()->index(row, column);
        if (cell.data().toString() == QString::number(day)) return days->visualRect(cell).center();
      }
    }
    return {-1, -1};
  }

  WidgetDriver driver;
  desktop::WindowView* slips = nullptr;
};

TEST_F(SlipFormTest, CodeTableColumnsAreListsOfTheirEntries) {
  auto* type = qobject_cast<QComboBox*>(field("lx"));
  auto* status = qobject_cast<QComboBox*>(field("zt"));
  ASSERT_NE(type, nullptr);
  ASSERT_NE(status, nullptr);
  EXPECT_FALSE(type->isEditable());
  EXPECT_EQ(items(type).join('|').toStdString(), "三轮货车|三轮电瓶车|大货车|摩托车");
  EXPECT_EQ(items(status).join('|').toStdString(), "已结算|未结算");
  QTest::mouseClick(type, Qt::LeftButton);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the vehicle types do not drop down";
  QAbstractItemView* list = type->view();
  QTest::qWait(QApplication::doubleClickInterval() + 50);  // the list takes no click as soon as it opens
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
  EXPECT_EQ(dw_2().getitemstring(1, "lx").debug(), "三轮电瓶车");
  EXPECT_EQ(type->currentText().toStdString(), "三轮电瓶车");
}

TEST_F(SlipFormTest, TheDriverListNarrowsAsTheDriverIsTyped) {
  auto* driver_list = qobject_cast<QComboBox*>(field("ccr"));
  ASSERT_NE(driver_list, nullptr);
  ASSERT_TRUE(driver_list->isEditable());
  QTest::mouseClick(driver_list->lineEdit(), Qt::LeftButton);
  int all = driver_list->count();
  WidgetDriver::type_at_focus(QStringLiteral("李"));
  EXPECT_EQ(dw_2().edit_text(), "李") << "the keystroke reaches the DataWindow";
  EXPECT_LT(driver_list->count(), all);
  EXPECT_TRUE(items(driver_list).contains(QStringLiteral("李建国")));
  EXPECT_FALSE(items(driver_list).contains(QStringLiteral("王海")));
}

TEST_F(SlipFormTest, TheDispatchDateTakesTheCalendarAndTheMask) {
  QWidget* date = field("sj");
  auto* edit = date->findChild<QLineEdit*>();
  auto* button = date->findChild<QToolButton*>("dropdown");
  ASSERT_NE(edit, nullptr);
  ASSERT_NE(button, nullptr) << "the date has no calendar button";
  EXPECT_EQ(edit->inputMask().toStdString(), "9999-99-99");
  QTest::mouseClick(button, Qt::LeftButton);
  auto* calendar = qobject_cast<QCalendarWidget*>(QApplication::activePopupWidget());
  ASSERT_NE(calendar, nullptr) << "the column calendar did not open";
  calendar->setCurrentPage(2026, 3);
  QPoint sixteenth = day_cell(calendar, 16);
  ASSERT_NE(sixteenth, QPoint(-1, -1)) << "March 2026 shows no 16th";
  QTest::mouseClick(calendar->findChild<QTableView*>()->viewport(), Qt::LeftButton, {}, sixteenth);
  EXPECT_EQ(dw_2().getitem(1, "sj").debug(), "2026-03-16 00:00:00");
  EXPECT_EQ(edit->text().toStdString(), "2026-03-16");
}

TEST_F(SlipFormTest, FieldsKeepTheirLimitsBordersReadOnlyLookAndRoomForTheirText) {
  EXPECT_EQ(qobject_cast<QLineEdit*>(field("xl1"))->maxLength(), 254);
  EXPECT_EQ(qobject_cast<QLineEdit*>(field("zdr"))->maxLength(), 10);
  for (const char* locked : {"lsh", "zdr", "zdsj"}) {
    auto* edit = qobject_cast<QLineEdit*>(field(locked));
    ASSERT_NE(edit, nullptr) << locked;
    EXPECT_TRUE(edit->isReadOnly()) << locked;
    QColor ground = edit->grab().toImage().pixelColor(edit->width() - 3, edit->height() / 2);
    EXPECT_NE(ground, QColor(Qt::white)) << locked << " looks editable";
  }
  EXPECT_EQ(field("hwmc")->grab().toImage().pixelColor(field("hwmc")->width() - 3, 4), QColor(Qt::white));
  struct Border {
    const char* column;
    bool top, bottom;
  };
  for (const Border& b : {Border{"hwmc", false, true}, Border{"bz", true, true}, Border{"zdr", false, false}}) {
    EXPECT_EQ(dark_row(field(b.column), 0), b.top) << b.column << " top";
    EXPECT_EQ(dark_row(field(b.column), -1), b.bottom) << b.column << " bottom";
  }
  for (const char* column : {"lsh", "ccr", "lx", "sj", "xl1", "sl", "zdr", "zdsj", "zt"})
    EXPECT_GE(field(column)->height(), field(column)->minimumSizeHint().height()) << column << " cuts its text";
}

TEST_F(SlipFormTest, TheStatusOutOfTheTabOrderDropsNothingDown) {
  auto* status = qobject_cast<QComboBox*>(field("zt"));
  QTest::mouseClick(status, Qt::LeftButton);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  QImage shot = status->grab().toImage();
  EXPECT_NE(shot.pixelColor(shot.width() / 3, shot.height() / 2), QColor(Qt::white)) << "the status looks editable";
}

TEST_F(SlipFormTest, ARefusedValueKeepsTheFocusAndItsText) {
  WidgetDriver::type_in_field(slips, "dw_2", "sl", QStringLiteral("abc"));
  QTest::mouseClick(field("hwmc"), Qt::LeftButton);
  QApplication::processEvents();
  auto* quantity = qobject_cast<QLineEdit*>(field("sl"));
  EXPECT_EQ(QApplication::focusWidget(), quantity) << "the focus moved on from a value the form did not take";
  EXPECT_EQ(quantity->text().toStdString(), "abc");
  WidgetDriver::type_in_field(slips, "dw_2", "sl", QStringLiteral("12"));
  EXPECT_EQ(dw_2().getitem(1, "sl").debug(), "12");
  WidgetDriver::type_in_field(slips, "dw_2", "hwmc", QStringLiteral("铜版纸"));
  EXPECT_EQ(dw_2().getitem(1, "hwmc").debug(), "铜版纸");
}

TEST(SlipSaveFailureTest, AFailedSaveOffersTheReasonTheLogGotAsDetails) {
  WidgetDriver driver(WidgetDriver::Data::demo_file);
  auto& sqlca = driver.session().sqlca();
  ASSERT_EQ(
      sqlca.execute("CREATE TRIGGER no_slips BEFORE INSERT ON ccd BEGIN SELECT RAISE(ABORT, '出车单已锁定'); END"), 0);
  sqlca.commit();
  desktop::WindowView* slips = driver.open("w_ccd");
  driver.click(slips, "cb_2");
  WidgetDriver::type_in_field(slips, "dw_2", "ccr", QStringLiteral("李建国"));
  WidgetDriver::type_in_field(slips, "dw_2", "sj", QStringLiteral("2026-03-16"));
  driver.dialogs().queue(Qt::Key_Return);
  driver.click(slips, "cb_4");
  ASSERT_FALSE(driver.dialogs().seen().isEmpty());
  EXPECT_TRUE(driver.dialogs().seen().last().endsWith(QStringLiteral("存盘失败！")))
      << driver.dialogs().seen().join("; ").toStdString();
  EXPECT_TRUE(driver.dialogs().details().last().contains(QStringLiteral("出车单已锁定")))
      << "details: " << driver.dialogs().details().join("; ").toStdString();
}

}  // namespace
