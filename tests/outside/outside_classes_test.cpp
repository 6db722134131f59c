// The outside control classes as the module's handlers rely on them: which
// events have an ancestor handler, the fault seam, the date field's null
// handling and the calendar's choice of drop-down.
#include <gtest/gtest.h>

#include <optional>

#include "outside/u_calendar.h"
#include "outside/u_qim_datetime.h"
#include "outside/ue_sortdw.h"
#include "outside/uo_xpbutton1.h"
#include "runtime/call_failed.h"
#include "tests/seams/ancestor_faults.h"

namespace {

using rt::Event;

// One event sent to one control. The control is held by reference, so it must outlive the case. An
// empty result means no ancestor handler exists, which is different from a handler that ran and
// returned 0.
struct AncestorCase {
  const char* what;
  rt::ui::Control& control;
  Event event;
  std::optional<long> result;
};

class AncestorTest : public ::testing::Test {
 protected:
  // Armed faults are static state, not part of an AncestorFaults object. Without this, a fault
  // armed in one test would still be armed in the next.
  void TearDown() override { outside::AncestorFaults::clear(); }
  outside::uo_xpbutton1 button;
  outside::ue_sortdw grid;
};

TEST_F(AncestorTest, HandlesOnlyTheEventsItsClassDefines) {
  const AncestorCase cases[] = {
      {"button clicked", button, Event::clicked, 0},
      {"button getfocus", button, Event::getfocus, std::nullopt},
      {"grid constructor", grid, Event::constructor, 0},
      {"grid dberror reports handled", grid, Event::dberror, 1},
      {"grid clicked", grid, Event::clicked, std::nullopt},
      {"grid doubleclicked", grid, Event::doubleclicked, std::nullopt},
      {"grid itemchanged", grid, Event::itemchanged, std::nullopt},
      {"grid editchanged", grid, Event::editchanged, std::nullopt},
      {"grid itemerror", grid, Event::itemerror, std::nullopt},
      {"grid destructor", grid, Event::destructor, std::nullopt},
      {"grid drop-down", grid, Event::notify_dropdown, std::nullopt},
  };
  // All cases share this one check, so the label is what tells a failing row apart.
  for (const auto& c : cases) EXPECT_EQ(c.control.ancestor(c.event, {}), c.result) << c.what;
}

TEST_F(AncestorTest, ArmedFaultFailsThatHandlerOnlyUntilCleared) {
  outside::AncestorFaults faults;
  // A fault is keyed by class name and event together. The same grid's dberror still answers 1 and
  // the button's clicked still answers 0.
  outside::AncestorFaults::fail("ue_sortdw", Event::constructor);
  EXPECT_THROW(faults.run(grid, Event::constructor, {}), rt::CallFailed);
  EXPECT_EQ(faults.run(grid, Event::dberror, {}), 1);
  EXPECT_EQ(faults.run(button, Event::clicked, {}), 0);
  // The fault acts only through run. A direct call to ancestor bypasses it and gives the normal 0
  // even while the fault is armed.
  EXPECT_EQ(grid.ancestor(Event::constructor, {}), 0) << "the class itself never fails";
  outside::AncestorFaults::clear();
  EXPECT_EQ(faults.run(grid, Event::constructor, {}), 0);
}

// Nothing is assigned before the checks, so the sizes have to come from construction alone.
TEST(ClassSizes, ButtonsAndDatePickersBringTheirSize) {
  outside::uo_xpbutton1 button;
  outside::u_qim_datetime picker;
  EXPECT_EQ(button.width, 338);
  EXPECT_EQ(button.height, 112);
  EXPECT_EQ(picker.height, 84);
}

TEST(DateField, ShowsTheDateOfWhatItIsGivenAndNothingForNull) {
  struct Case {
    const char* what;
    rt::Value given;
    rt::Value shown;
  };
  const Case cases[] = {
      {"datetime", rt::DateTime{{2024, 3, 15}, {23, 59, 59}}, rt::Date{2024, 3, 15}},
      {"midnight", rt::DateTime{{2023, 12, 31}, {0, 0, 0}}, rt::Date{2023, 12, 31}},
      {"date", rt::Date{2024, 2, 29}, rt::Date{2024, 2, 29}},
      {"null datetime", rt::Value::null(rt::Type::DateTime), rt::Value::null(rt::Type::Date)},
  };
  for (const auto& c : cases) {
    outside::u_qim_datetime picker;
    // Starts every case from another date. A setter that ignored null would leave 2000-01-01
    // showing and fail the null case, while on a fresh picker it could pass unnoticed.
    picker.of_setdatetime(rt::DateTime{{2000, 1, 1}, {}});
    EXPECT_EQ(picker.of_setdatetime(c.given), 1) << c.what;
    EXPECT_EQ(picker.of_getdate(), c.shown) << c.what;
    // Checked apart from the value, so that the null case must also answer a null of type Date
    // although a DateTime null went in.
    EXPECT_EQ(picker.of_getdate().type(), rt::Type::Date) << c.what;
  }
}

TEST(DateField, ReadsWhatTheUserSetAndNullWhenCleared) {
  outside::u_qim_datetime picker;
  picker.date = rt::Date{2024, 5, 6};
  EXPECT_EQ(picker.of_getdate(), rt::Value(rt::Date{2024, 5, 6}));
  // Clears the field without naming a type; of_getdate must still answer a null typed as Date.
  picker.date = rt::Value();
  EXPECT_TRUE(picker.of_getdate().is_null());
  EXPECT_EQ(picker.of_getdate().type(), rt::Type::Date);
}

// A bill list shaped enough for the calendar: a date column and a text column.
const rt::dw::Definition& two_columns() {
  // Built once and kept for the whole run, so the returned reference stays valid for each control
  // that uses it.
  static const rt::dw::Definition def{
      .name = "t_calendar_list",
      .select = "SELECT rkrq, gys FROM cl_rk",
      .columns = {{.name = "rkrq", .dbname = "cl_rk.rkrq", .type = rt::Type::DateTime, .tab = 10},
                  {.name = "gys", .dbname = "cl_rk.gys", .type = rt::Type::String, .tab = 20}},
  };
  return def;
}

class CalendarTest : public ::testing::Test {
 protected:
  CalendarTest() {
    list.set_dataobject(two_columns());
    list.insertrow(0);
    list.insertrow(0);
  }
  // pfc_dropdown takes no arguments and goes by the list's current row and column, so the cell
  // must be chosen before it is called.
  void move_to(long row, const char* column) {
    list.setrow(row);
    list.setcolumn(column);
  }
  // Declared before the calendar and therefore destroyed after it, so the list outlives the
  // calendar registered on it.
  rt::ui::DataWindowControl list;
  outside::u_calendar calendar;
};

TEST_F(CalendarTest, UnregisteredTakesNoDropDown) {
  move_to(1, "rkrq");
  EXPECT_EQ(calendar.pfc_dropdown(), 0);
  EXPECT_FALSE(calendar.showing_for(list, 1, "rkrq"));
}

TEST_F(CalendarTest, TakesTheRegisteredColumnAndShowsForThatCell) {
  EXPECT_EQ(calendar.of_register(list, "rkrq", 2), 1);
  move_to(2, "rkrq");
  EXPECT_EQ(calendar.pfc_dropdown(), 1);
  EXPECT_TRUE(calendar.showing_for(list, 2, "rkrq"));
  EXPECT_FALSE(calendar.showing_for(list, 1, "rkrq"));
  EXPECT_FALSE(calendar.showing_for(list, 2, "gys"));
}

TEST_F(CalendarTest, LeavesOtherColumnsToTheirOwnListAndHides) {
  calendar.of_register(list, "rkrq", 2);
  move_to(1, "rkrq");
  calendar.pfc_dropdown();
  move_to(1, "gys");
  // Declining the text column returns 0 and also ends the earlier showing on row 1, whose cell
  // answered the call before.
  EXPECT_EQ(calendar.pfc_dropdown(), 0);
  EXPECT_FALSE(calendar.showing_for(list, 1, "rkrq"));
}

TEST_F(CalendarTest, ServesOnlyItsOwnDataWindow) {
  // Same definition and also a row 1, so only the control's identity can make showing_for answer
  // false.
  rt::ui::DataWindowControl other;
  other.set_dataobject(two_columns());
  other.insertrow(0);
  calendar.of_register(list, "rkrq", 2);
  move_to(1, "rkrq");
  calendar.pfc_dropdown();
  EXPECT_FALSE(calendar.showing_for(other, 1, "rkrq"));
}

TEST_F(CalendarTest, RaisedDropDownReachesTheCalendar) {
  calendar.of_register(list, "rkrq", 2);
  move_to(1, "rkrq");
  // The event route gives the same 1 as calling pfc_dropdown directly, while an event without a
  // handler gives an empty result.
  EXPECT_EQ(calendar.ancestor(Event::pfc_dropdown, {}), 1);
  EXPECT_EQ(calendar.ancestor(Event::clicked, {}), std::nullopt);
}

}  // namespace
