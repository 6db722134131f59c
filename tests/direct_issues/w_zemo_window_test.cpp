// The issue window as it opens: its 23 controls in their order and places,
// the hidden lists, the access modes, the date range preset from the issues,
// the resize layout, the active bill list, the exit and the date calendar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/direct_issues/w_zemo_fixture.h"

namespace direct_issues_test {
namespace {

// The tests open the issue window in a chosen mode and compare its controls, presets and reactions
// with fixed expectations. This row type holds what one control must look like, and the first test
// walks the table in step with the window's own control array, so the order of the rows matters as
// much as their values. The other tests open a window, act through the simulated user and read the
// result from the controls, the application or the recorded event results. Tests that need a
// different mode or different data close the window and open another, since both take effect on
// opening.
struct ControlCase {
  const char* name;
  const char* caption;  // "" where the control shows none
  long x, y, width, height;
  int tab;
  bool visible;
};

// The caption is read through the concrete control type. Kinds not tried here, such as lists and
// date pickers, give an empty text, and the table must hold "" for them.
std::string caption_of(const rt::ui::Control& c) {
  if (auto* b = dynamic_cast<const rt::ui::Button*>(&c)) return b->text;
  if (auto* t = dynamic_cast<const rt::ui::StaticText*>(&c)) return t->text;
  if (auto* g = dynamic_cast<const rt::ui::GroupBox*>(&c)) return g->text;
  return "";
}

TEST_F(WZemoFixture, ControlsAreCreatedInTheirOrderAndPlaces) {
  const ControlCase cases[] = {
      {"cb_7", "审核", 2427, 572, 338, 112, 60, false},  {"ddlb_3", "", 343, 140, 549, 940, 60, false},
      {"st_6", "供应商：", 46, 140, 302, 60, 0, false},  {"st_5", "仓库：", 41, 600, 302, 60, 0, false},
      {"ddlb_2", "", 343, 600, 549, 940, 80, false},     {"dw_3", "", 2322, 984, 686, 400, 70, false},
      {"cb_6", "退出", 2427, 660, 338, 112, 60, true},   {"cb_5", "打印", 2427, 524, 338, 112, 40, true},
      {"cb_4", "保存", 2427, 388, 338, 112, 60, true},   {"cb_3", "删除", 2427, 252, 338, 112, 60, true},
      {"cb_2", "新增", 2427, 116, 338, 112, 60, true},   {"dw_2", "", 18, 864, 3433, 1608, 40, true},
      {"st_4", "至", 343, 432, 549, 60, 0, true},        {"uo_3", "", 343, 536, 549, 84, 30, true},
      {"ddlb_1", "", 347, 556, 549, 716, 50, false},     {"uo_2", "", 343, 284, 549, 84, 50, true},
      {"st_3", "状态：", 41, 588, 311, 60, 0, false},    {"dw_1", "", 987, 64, 1266, 732, 60, true},
      {"cb_1", "检索", 494, 720, 338, 112, 70, true},    {"sle_1", "", 343, 116, 549, 88, 50, true},
      {"st_2", "出库日期：", 41, 284, 302, 60, 0, true}, {"st_1", "出库单号：", 41, 132, 302, 60, 0, true},
      {"gb_1", "材料出库", 18, 12, 2802, 812, 70, true},
  };
  w_zemo& w = open("");
  EXPECT_EQ(w.title, "材料直接出库管理");
  EXPECT_EQ((std::vector<long>{w.width, w.height}), (std::vector<long>{3502, 2664}));
  // This check has to stop the test, because the loop below indexes the window's array by the
  // table's length. The one extra control is the calendar, checked as the last element after the
  // loop.
  ASSERT_EQ(w.control.size(), std::size(cases) + 1) << "the 23 controls and the calendar the bill list placed";
  for (size_t i = 0; i < std::size(cases); ++i) {
    const ControlCase& c = cases[i];
    const rt::ui::Control& control = *w.control[i];
    // A wrong name ends the test here; otherwise one missing or moved control would make every
    // later row compare against its neighbour.
    ASSERT_EQ(control.name(), c.name) << "control " << i + 1;
    EXPECT_EQ(caption_of(control), c.caption) << c.name;
    EXPECT_EQ((std::vector<long>{control.x, control.y, control.width, control.height}),
              (std::vector<long>{c.x, c.y, c.width, c.height}))
        << c.name;
    EXPECT_EQ(control.taborder, c.tab) << c.name;
    EXPECT_EQ(control.visible, c.visible) << c.name;
  }
  EXPECT_EQ(w.control.back()->name(), "uo_1");
  EXPECT_EQ(w.dw_1.definition().name, "d_zemo1");
  EXPECT_EQ(w.dw_2.definition().name, "d_zemo2");
  EXPECT_EQ(w.dw_3.definition().name, "d_zemo_print");
  EXPECT_EQ(w.ddlb_1.items(), (std::vector<std::string>{"", "未结算", "结算中", "已结算", "已取消"}));
  // Counts cannot be negative, so a sum of zero proves both lists empty.
  EXPECT_EQ(w.ddlb_2.totalitems() + w.ddlb_3.totalitems(), 0);
  for (const char* name : {"zt", "lsh", "rkzt", "khcode"}) EXPECT_EQ(w.variable(name), rt::Value("")) << name;
  EXPECT_EQ(w.dw_1.rowcount() + w.dw_2.rowcount(), 0) << "nothing is listed before a search";
}

TEST_F(WZemoFixture, AccessModeDecidesTheButtons) {
  const struct {
    // An empty mode behaves like "edit". "visit" blocks editing and approval alike, while "sh"
    // blocks editing and enables only the approval button.
    rt::Value mode;
    bool editing;   // 新增, 删除, 保存
    bool approval;  // 审核, still hidden
  } cases[] = {{"visit", false, false}, {"sh", false, true}, {"", true, false}, {"edit", true, false}};
  for (const auto& c : cases) {
    w_zemo& w = open(c.mode);
    EXPECT_EQ(w.is_type, c.mode);
    for (auto* b : {&w.cb_2, &w.cb_3, &w.cb_4}) EXPECT_EQ(b->enabled, c.editing) << c.mode.debug() << " " << b->text;
    // Search, print and exit stay usable in every mode.
    for (auto* b : {&w.cb_1, &w.cb_5, &w.cb_6}) EXPECT_TRUE(b->enabled) << c.mode.debug() << " " << b->text;
    EXPECT_EQ(w.cb_7.enabled, c.approval) << c.mode.debug();
    // Enabling and showing are separate: even in "sh" the approval button is enabled but not
    // visible.
    EXPECT_FALSE(w.cb_7.visible) << c.mode.debug();
    user.close(w);
  }
}

TEST_F(WZemoFixture, DatePickersSpanTheIssuesNotTheReceipts) {
  w_zemo& w = open("");
  // These are the days of the earliest and the latest row in cl_ck.
  EXPECT_EQ(w.uo_2.of_getdate(), rt::Value(rt::Date{2026, 3, 4}));
  EXPECT_EQ(w.uo_3.of_getdate(), rt::Value(rt::Date{2026, 3, 10}));
  user.close(w);
  sql("DELETE FROM cl_ck");
  // With no issues left there is no earliest or latest day, and the pickers hold null instead of
  // falling back to today.
  w_zemo& empty = open("");
  EXPECT_TRUE(empty.uo_2.of_getdate().is_null());
  EXPECT_TRUE(empty.uo_3.of_getdate().is_null());
}

TEST_F(WZemoFixture, ResizeWidensListsAndMovesTheButtonColumn) {
  w_zemo& w = open("");
  user.resize(w, 4002, 2764);
  EXPECT_EQ((std::vector<long>{w.dw_2.width, w.dw_2.height, w.gb_1.width, w.dw_1.width}),
            (std::vector<long>{3902, 1700, 3902, 2215}));
  for (auto* b : {&w.cb_2, &w.cb_3, &w.cb_4, &w.cb_5, &w.cb_6, &w.cb_7}) EXPECT_EQ(b->x, 3402) << b->name();
  // The search button is not part of that column and keeps its place.
  EXPECT_EQ(w.cb_1.x, 494);
}

TEST_F(WZemoFixture, ActivatingMakesTheBillListTheActiveList) {
  w_zemo& w = open("");
  user.activate(w);
  EXPECT_EQ(outside::dw_test.get(), &w.dw_1);
}

TEST_F(WZemoFixture, ExitClosesWithoutAsking) {
  w_zemo& w = open("");
  // A new bill is under way when exit is clicked, so there is unsaved input that could have led to
  // a question.
  ASSERT_TRUE(user.click(w.cb_2));
  EXPECT_TRUE(user.click(w.cb_6));
  // The window is no longer open at this point, so the checks go through the application and the
  // dialogs instead of w.
  EXPECT_EQ(app.find_open("w_zemo"), nullptr);
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_TRUE(app.runtime_errors().empty());
}

TEST_F(WZemoFixture, TheDateDropDownOpensTheCalendarAndTakesThePickedDay) {
  w_zemo& w = open("");
  ASSERT_NE(w.iuo_calendar, nullptr);
  EXPECT_EQ(w.iuo_calendar->registered_dw(), &w.dw_1);
  EXPECT_EQ(w.iuo_calendar->registered_column(), "rkrq");
  // The list is empty after opening; the new bill supplies the row 1 whose date cell is used
  // below.
  ASSERT_TRUE(user.click(w.cb_2));
  ASSERT_TRUE(user.cell_dropdown(w.dw_1, 1, "rkrq"));
  EXPECT_EQ(results.last("w_zemo.dw_1.dropdown"), 1);
  ASSERT_TRUE(user.calendar_pick(w, rt::Date{2026, 3, 12}));
  // The picked day is stored with the time 00:00:00.
  EXPECT_EQ(w.dw_1.getitemdatetime(1, "rkrq"), rt::Value(rt::DateTime{{2026, 3, 12}, {0, 0, 0}}));
}

}  // namespace
}  // namespace direct_issues_test
