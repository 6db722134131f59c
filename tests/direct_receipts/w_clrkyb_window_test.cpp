// The direct-receipt window's frame: how it opens in each access mode, its
// controls in their order and places, the preset date range over every
// receipt, the resize layout, the active bill list and the exit button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/direct_receipts/w_clrkyb_fixture.h"

namespace direct_receipts_test {
namespace {

TEST_F(WClrkybFixture, AccessModeDecidesTheButtons) {
  // Only visit and sh restrict the window. An empty, null or unfamiliar mode leaves editing
  // enabled, so a new mode that must not edit needs its own case in the window.
  const struct {
    const char* what;
    rt::Value mode;
    bool editing;   // 新增, 删除, 保存
    bool approval;  // 审核
  } cases[] = {
      {"visit", "visit", false, false}, {"sh", "sh", false, true},
      {"empty", "", true, false},       {"none", rt::Value::null(rt::Type::String), true, false},
      {"other", "edit", true, false},
  };
  for (const auto& c : cases) {
    w_clrkyb& w = open(c.mode);
    EXPECT_EQ(w.is_type, c.mode) << c.what;
    for (auto* b : {&w.cb_2, &w.cb_3, &w.cb_4}) EXPECT_EQ(b->enabled, c.editing) << c.what << " " << b->text;
    for (auto* b : {&w.cb_1, &w.cb_5, &w.cb_6}) EXPECT_TRUE(b->enabled) << c.what << " " << b->text;
    EXPECT_EQ(w.cb_7.enabled, c.approval) << c.what;
    // In sh mode the 审核 button is enabled but still hidden, so being enabled does not make it
    // reachable.
    EXPECT_FALSE(w.cb_7.visible) << c.what;
    // The window's variables start as empty strings, not null; comparisons with "" elsewhere
    // depend on that.
    for (const char* name : {"zt", "lsh", "rkzt", "khcode"}) EXPECT_EQ(w.variable(name), rt::Value("")) << name;
    EXPECT_EQ(w.dw_1.rowcount(), 0) << c.what << ": nothing listed before a search";
    user.close(w);
  }
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_TRUE(app.runtime_errors().empty());
}

// Tries each control kind in turn and gives the text it shows. A DataWindow has no caption, so the
// name of its object stands in, which also checks that the right object is assigned; other kinds,
// such as the drop-downs, give an empty string.
std::string caption_of(const rt::ui::Control& c) {
  if (auto* b = dynamic_cast<const rt::ui::Button*>(&c)) return b->text;
  if (auto* t = dynamic_cast<const rt::ui::StaticText*>(&c)) return t->text;
  if (auto* g = dynamic_cast<const rt::ui::GroupBox*>(&c)) return g->text;
  if (auto* d = dynamic_cast<const rt::dw::DataWindow*>(&c)) return d->definition().name;
  return "";
}

TEST_F(WClrkybFixture, TwentyThreeControlsStandInTheirOrderAndPlaces) {
  // The rows follow the window's control array, not the tab order or the position on screen, so a
  // control added or moved in that array must be added or moved here at the same index.
  const struct {
    const char* name;
    const char* caption;  // a DataWindow's object; "" where the control shows none
    long x, y, width, height;
    int tab;
    bool visible;
  } cases[] = {
      {"cb_7", "审核", 2427, 572, 338, 112, 60, false},  {"ddlb_3", "", 343, 140, 549, 940, 60, true},
      {"st_6", "供应商：", 46, 140, 302, 60, 0, true},   {"st_5", "仓库：", 41, 600, 302, 60, 0, false},
      {"ddlb_2", "", 343, 600, 549, 940, 80, false},     {"dw_3", "d_clrkyb_print", 2322, 984, 686, 400, 70, false},
      {"cb_6", "退出", 2427, 660, 338, 112, 60, true},   {"cb_5", "打印", 2427, 524, 338, 112, 40, true},
      {"cb_4", "保存", 2427, 388, 338, 112, 60, true},   {"cb_3", "删除", 2427, 252, 338, 112, 60, true},
      {"cb_2", "新增", 2427, 116, 338, 112, 60, true},   {"dw_2", "d_clrkyb", 18, 864, 3433, 1608, 40, true},
      {"st_4", "至", 343, 460, 549, 60, 0, true},        {"uo_3", "", 343, 536, 549, 84, 30, true},
      {"ddlb_1", "", 347, 556, 549, 716, 50, false},     {"uo_2", "", 343, 356, 549, 84, 50, true},
      {"st_3", "状态：", 41, 588, 311, 60, 0, false},    {"dw_1", "d_clrkyb_1", 987, 64, 1266, 732, 60, true},
      {"cb_1", "检索", 494, 720, 338, 112, 70, true},    {"sle_1", "", 343, 240, 549, 88, 50, true},
      {"st_2", "入库日期：", 41, 332, 302, 60, 0, true}, {"st_1", "入库单号：", 41, 256, 302, 60, 0, true},
      {"gb_1", "材料入库", 18, 12, 2802, 812, 70, true},
  };
  w_clrkyb& w = open("");
  EXPECT_EQ(w.title, "材料直接入库管理");
  // The calendar is appended after the fixed controls, so it adds one to the size and must be the
  // last entry. The size is asserted fatally because the loop below indexes the array by the
  // table's length.
  ASSERT_EQ(w.control.size(), std::size(cases) + 1) << "the 23 controls and the column calendar placed after them";
  EXPECT_EQ(w.control.back(), w.iuo_calendar);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const rt::ui::Control& control = *w.control[i];
    // A wrong name stops the test, since every later row would then be compared with the wrong
    // control.
    ASSERT_EQ(control.name(), c.name) << "control " << i + 1;
    EXPECT_EQ(caption_of(control), c.caption) << c.name;
    EXPECT_EQ((std::vector<long>{control.x, control.y, control.width, control.height}),
              (std::vector<long>{c.x, c.y, c.width, c.height}))
        << c.name;
    EXPECT_EQ(control.taborder, c.tab) << c.name;
    EXPECT_EQ(control.visible, c.visible) << c.name;
  }
  EXPECT_EQ(w.ddlb_1.items(), (std::vector<std::string>{"", "未结算", "结算中", "已结算", "已取消"}));
  EXPECT_EQ(w.ddlb_2.totalitems(), 0) << "the warehouse list is never filled";
  EXPECT_EQ(w.sle_1.limit, 10);
}

TEST_F(WClrkybFixture, DatePickersSpanTheReceiptsOfBothWindows) {
  // This row is earlier than any other receipt and has a purchase order's id, so it can set the
  // start date only if the range covers both kinds of receipt.
  sql("INSERT INTO cl_rk (lsh, rkrq, gys, sbillno_id) VALUES ('0000000009', '2025-12-31 08:00:00', 'G001', 7)");
  w_clrkyb& w = open("");
  // The first picker takes the earliest receipt and the second the latest. The time of day, 08:00
  // here, is dropped.
  EXPECT_EQ(w.uo_2.of_getdate(), rt::Value(rt::Date{2025, 12, 31})) << "a purchase receipt";
  EXPECT_EQ(w.uo_3.of_getdate(), rt::Value(rt::Date{2026, 3, 9})) << "a direct receipt";
}

TEST_F(WClrkybFixture, ResizeMovesTheButtonColumnAndLeavesTheHiddenListsWhereTheyAre) {
  w_clrkyb& w = open("");
  // The sizes follow from the new width and height: 3602 less 100 gives 3502 for the line grid and
  // the frame. The grid starts at y 864, so a height of 1700 ends it at 2564, 200 above the
  // bottom.
  user.resize(w, 3602, 2764);
  EXPECT_EQ(w.dw_2.width, 3502);
  EXPECT_EQ(w.dw_2.height, 1700);
  EXPECT_EQ(w.gb_1.width, 3502);
  // The bill list starts at x 987, so this width ends it at 2802, leaving 200 before the button
  // column at 3002.
  EXPECT_EQ(w.dw_1.width, 1815);
  for (auto* b : {&w.cb_2, &w.cb_3, &w.cb_4, &w.cb_5, &w.cb_6, &w.cb_7}) EXPECT_EQ(b->x, 3002) << b->name();
  // These are the x values the controls have at opening, so the resize must not touch them.
  EXPECT_EQ((std::vector<long>{w.st_5.x, w.ddlb_2.x, w.st_3.x, w.ddlb_1.x}), (std::vector<long>{41, 343, 41, 347}))
      << "the hidden lists and their labels stay";
  EXPECT_EQ(w.cb_1.x, 494);
}

TEST_F(WClrkybFixture, ActivatingMakesItsBillListTheActiveOne) {
  w_clrkyb& w = open("");
  user.activate(w);
  // The shared pointer refers to the control inside this window, so it has to be cleared when the
  // window closes; otherwise it would point at a control that is gone.
  EXPECT_EQ(outside::dw_test.get(), &w.dw_1);
  user.close(w);
  EXPECT_EQ(outside::dw_test.get(), nullptr);
}

TEST_F(WClrkybFixture, ExitClosesAtOnceWhileANewBillIsEntered) {
  w_clrkyb& w = new_receipt("G004");
  add_line(w, "F0001", "3");
  long lines = count("SELECT count(*) FROM cl_rk");
  // The window closes during this click, so w is not used afterwards; the checks below ask the
  // application, the dialogs and the database instead.
  EXPECT_TRUE(user.click(w.cb_6));
  EXPECT_EQ(app.find_open("w_clrkyb"), nullptr);
  EXPECT_TRUE(dialogs.shown().empty());
  // The entered line lived in the grid only, so leaving drops it without a question and without a
  // trace in the table or the log.
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk"), lines);
  EXPECT_TRUE(logged().empty());
}

}  // namespace
}  // namespace direct_receipts_test
