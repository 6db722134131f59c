/*
 * Checks that registering a window class compares its handler rows with the controls the window
 * creates and with the events those controls can raise. The tests put one or two rows of interest
 * into a table and hand it to register_window, which accepts the table or throws
 * std::invalid_argument. The test bodies open no window and raise no event, so the handler in
 * those rows serves as an address to fill the field.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/runtime/ui/ui_fixture.h"

namespace probe {
namespace {

using HandlerTable = UiFixture;

long unused(rt::ui::Window&, const rt::EventArgs&) { return 0; }

// The probe's own table with one row more.
rt::ui::VtableInfo probe_table_with(rt::ui::HandlerEntry extra) {
  rt::ui::VtableInfo info{"w_probe_copy", getVtableInfo_w_probe()->factory, getVtableInfo_w_probe()->entries};
  info.entries.push_back(extra);
  // Runs after the push so that the added row is renamed too: a row given as w_probe.clicked
  // becomes w_probe_copy.clicked, the name the third refusal below expects.
  for (rt::ui::HandlerEntry& row : info.entries) {
    if (row.control == "w_probe") row.control = info.window;
  }
  return info;
}

TEST_F(HandlerTable, ARowTheWindowCannotRaiseIsRefusedAtRegistrationNamingIt) {
  struct Case {
    const char* what;
    rt::ui::HandlerEntry row;
    const char* message;
  } cases[] = {
      {"a misspelt control",
       {"cb_11", rt::Event::clicked, &unused},
       "handler table of w_probe_copy: cb_11.clicked: the window creates no such control"},
      {"an event the control's kind never raises",
       {"st_1", rt::Event::itemchanged, &unused},
       "handler table of w_probe_copy: st_1.itemchanged: a statictext raises no such event"},
      {"a control's event on the window",
       {"w_probe", rt::Event::clicked, &unused},
       "handler table of w_probe_copy: w_probe_copy.clicked: the window raises no such event"},
      {"a user event on a list box",
       {"ddlb_1", rt::Event::ue_itemchang, &unused},
       "handler table of w_probe_copy: ddlb_1.ue_itemchang: a dropdownlistbox raises no such event"},
  };
  for (const Case& c : cases) {
    rt::ui::VtableInfo info = probe_table_with(c.row);
    try {
      app.register_window(&info);
      // Reached when nothing was thrown; the failure is not fatal, so the remaining cases still
      // run.
      ADD_FAILURE() << c.what << ": registered";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.what;
    }
    // Every case registers under the same name, w_probe_copy, so a refused table that left its
    // class behind would show here.
    EXPECT_EQ(app.window_class(info.window), nullptr) << c.what << ": the class stays unknown";
  }
}

// None of these rows is in w_probe's own table, so acceptance rests on what the control can raise.
TEST_F(HandlerTable, RowsOfEventsTheControlRaisesAreTaken) {
  struct Case {
    const char* what;
    rt::ui::HandlerEntry row;
  } cases[] = {
      {"a button's focus", {"cb_2", rt::Event::getfocus, &unused}},
      {"an edit's destructor", {"sle_1", rt::Event::destructor, &unused}},
      {"a label's double-click", {"st_1", rt::Event::doubleclicked, &unused}},
  };
  for (const Case& c : cases) {
    rt::ui::VtableInfo info = probe_table_with(c.row);
    EXPECT_NO_THROW(app.register_window(&info)) << c.what;
  }
}

// A window of one grid.
class w_grid_only : public rt::ui::Window {
 public:
  void create() override { add(dw_1, "dw_1"); }
  rt::ui::DataWindowControl dw_1;
};

TEST_F(HandlerTable, AGridRaisesItsOwnEventsAndTheUserEventOfItemChanges) {
  rt::ui::VtableInfo grid{"w_grid_only",
                          &rt::ui::make_window<w_grid_only>,
                          {{"dw_1", rt::Event::ue_itemchang, &unused}, {"dw_1", rt::Event::rowfocuschanged, &unused}}};
  EXPECT_NO_THROW(app.register_window(&grid));
  // Same factory and control as the accepted table above; the event alone differs, so the refusal
  // must come from it.
  rt::ui::VtableInfo calendar_event{
      "w_grid_calendar", &rt::ui::make_window<w_grid_only>, {{"dw_1", rt::Event::pfc_dropdown, &unused}}};
  EXPECT_THROW(app.register_window(&calendar_event), std::invalid_argument) << "a calendar's event";
}

}  // namespace
}  // namespace probe
