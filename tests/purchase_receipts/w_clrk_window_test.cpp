// The purchase-receipt window's frame: how it opens in each access mode, its
// preset date range, the resize layout, the active bill list, the exit button
// and the bill list's constructor with its ancestor and calendar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/purchase_receipts/w_clrk_fixture.h"

namespace purchase_receipts_test {
namespace {

using purchase_receipts::w_clrk;

// Opens the receipt window in various settings and compares its controls, variables and lists with
// what the frame should give. Many tests run a table of cases, opening and closing a window per
// case so that no state carries over. Whatever the window reads while opening, such as the rows
// behind the date range or a fault in an ancestor's constructor, must be prepared before open is
// called. The later tests follow events: activation moves the shared dw_test reference, and a
// failing ancestor event stops the steps that would come after it.
struct ModeCase {
  const char* what;
  rt::Value mode;
  bool editing;   // 新增, 删除, 保存
  bool approval;  // 审核
};

TEST_F(WClrkFixture, AccessModeDecidesTheButtons) {
  // Just two modes are special: visit turns editing off, and sh does so too but enables 审核.
  // Anything else, including an empty text, a null or an unknown word, opens the window for
  // editing.
  const ModeCase cases[] = {
      {"visit", "visit", false, false}, {"sh", "sh", false, true},
      {"empty", "", true, false},       {"none", rt::Value::null(rt::Type::String), true, false},
      {"other", "edit", true, false},
  };
  for (const auto& c : cases) {
    w_clrk& w = open(c.mode);
    // The mode is kept as it was passed: a null stays a null and is not turned into an empty text.
    EXPECT_EQ(w.is_type, c.mode) << c.what;
    for (auto* b : {&w.cb_2, &w.cb_3, &w.cb_4}) EXPECT_EQ(b->enabled, c.editing) << c.what << " " << b->text;
    for (auto* b : {&w.cb_1, &w.cb_5, &w.cb_6}) EXPECT_TRUE(b->enabled) << c.what << " " << b->text;
    EXPECT_EQ(w.cb_7.enabled, c.approval) << c.what;
    // Enabled and visible are separate here: in mode sh the button is enabled and still not shown.
    EXPECT_FALSE(w.cb_7.visible) << c.what;
    EXPECT_EQ(user.click(w.cb_2), c.editing) << c.what << ": a disabled 新增 takes no click";
    user.close(w);
  }
}

TEST_F(WClrkFixture, OpensWithoutCurrentBillAndWithEmptyLists) {
  w_clrk& w = open("");
  // These variables start as empty texts, not nulls, so code that compares them with a text gets a
  // plain yes or no.
  for (const char* name : {"zt", "lsh", "rkzt", "khcode"}) EXPECT_EQ(w.variable(name), rt::Value("")) << name;
  EXPECT_EQ(w.dw_1.rowcount(), 0);
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_EQ(w.cb_2.text, "新增");
  EXPECT_EQ(w.cb_7.text, "审核");
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_TRUE(app.runtime_errors().empty());
}

TEST_F(WClrkFixture, ControlsAreCreatedInTheirOrder) {
  w_clrk& w = open("");
  const std::vector<std::string> order = {"cb_7", "ddlb_3", "st_6", "dw_3", "cb_6",   "cb_5", "cb_4", "cb_3",
                                          "cb_2", "dw_2",   "st_4", "uo_3", "ddlb_1", "uo_2", "st_3", "dw_1",
                                          "cb_1", "sle_1",  "st_2", "st_1", "gb_1",   "uo_1"};  // the calendar, placed
                                                                                                // by the bill list's
                                                                                                // constructor
  std::vector<std::string> names;
  // The order is taken from the window's own control array, so adding or moving a control in the
  // create step changes this list.
  for (const auto* c : w.control) names.push_back(c->name());
  EXPECT_EQ(names, order);
  EXPECT_STREQ(w.dw_1.class_name(), "ue_sortdw");
  EXPECT_STREQ(w.dw_3.class_name(), "datawindow");
  EXPECT_EQ(w.dw_1.definition().name, "d_clrk_1");
  EXPECT_EQ(w.dw_2.definition().name, "d_clrk");
  EXPECT_EQ(w.dw_3.definition().name, "d_clrk_print");
  EXPECT_FALSE(w.dw_3.visible);
  EXPECT_EQ(w.ddlb_1.items(), (std::vector<std::string>{"", "未结算", "结算中", "已结算", "已取消"}));
  EXPECT_EQ(w.ddlb_3.totalitems(), 0);
}

struct ControlCase {
  const char* name;
  const char* caption;  // "" where the control shows none
  long x, y, width, height;
  int tab;
  bool visible;
};

// Tries the control types that carry a caption. Any other control gives an empty text, so its row
// in the table must have an empty caption too.
std::string caption_of(const rt::ui::Control& c) {
  if (auto* b = dynamic_cast<const rt::ui::Button*>(&c)) return b->text;
  if (auto* t = dynamic_cast<const rt::ui::StaticText*>(&c)) return t->text;
  if (auto* g = dynamic_cast<const rt::ui::GroupBox*>(&c)) return g->text;
  return "";
}

TEST_F(WClrkFixture, ControlsStandWhereTheFrameStoresThem) {
  // uo_1 is left out of the table because it is not placed by the frame but by the bill list's
  // constructor.
  const ControlCase cases[] = {
      {"cb_7", "审核", 2427, 572, 338, 112, 60, false},  {"ddlb_3", "", 343, 92, 549, 940, 60, true},
      {"st_6", "供应商：", 46, 92, 302, 60, 0, true},    {"dw_3", "", 2322, 984, 686, 400, 70, false},
      {"cb_6", "退出", 2427, 652, 338, 112, 60, true},   {"cb_5", "打印", 2427, 508, 338, 112, 40, true},
      {"cb_4", "保存", 2427, 364, 338, 112, 60, true},   {"cb_3", "删除", 2427, 220, 338, 112, 60, true},
      {"cb_2", "新增", 2427, 76, 338, 112, 60, true},    {"dw_2", "", 18, 864, 3433, 1608, 40, true},
      {"st_4", "至", 343, 496, 549, 56, 0, true},        {"uo_3", "", 343, 568, 549, 84, 30, true},
      {"ddlb_1", "", 347, 556, 549, 716, 50, false},     {"uo_2", "", 343, 384, 549, 84, 50, true},
      {"st_3", "状态：", 41, 588, 311, 60, 0, false},    {"dw_1", "", 987, 64, 1266, 732, 60, true},
      {"cb_1", "检索", 494, 720, 338, 112, 70, true},    {"sle_1", "", 343, 236, 549, 88, 50, true},
      {"st_2", "入库日期：", 41, 384, 302, 60, 0, true}, {"st_1", "入库单号：", 41, 236, 302, 60, 0, true},
      {"gb_1", "材料入库", 18, 12, 2802, 812, 70, true},
  };
  // No resize is sent, so these are the stored positions. dw_2 is 3433 wide here, but 3402 once
  // the resize event has run at the same window width of 3502.
  w_clrk& w = open("");
  EXPECT_EQ(w.title, "采购入库管理");
  EXPECT_EQ(w.width, 3502);
  EXPECT_EQ(w.height, 2664);
  for (const auto& c : cases) {
    const rt::ui::Control* control = w.find_control(c.name);
    // Must stop the test when the name is not found, since the next lines read through the
    // pointer.
    ASSERT_NE(control, nullptr) << c.name;
    EXPECT_EQ(caption_of(*control), c.caption) << c.name;
    // Position and size are compared as one list, so a failure prints all four values together.
    EXPECT_EQ((std::vector<long>{control->x, control->y, control->width, control->height}),
              (std::vector<long>{c.x, c.y, c.width, c.height}))
        << c.name;
    EXPECT_EQ(control->taborder, c.tab) << c.name;
    EXPECT_EQ(control->visible, c.visible) << c.name;
  }
}

TEST_F(WClrkFixture, BillNumberFieldTakesTenCharacters) {
  w_clrk& w = open("");
  // Twelve characters are typed and the first ten are kept: 000000000123 becomes 0000000001,
  // losing the 23 at the end.
  user.type(w.sle_1, "000000000123");
  EXPECT_EQ(w.sle_1.text, "0000000001");
}

struct RangeCase {
  const char* what;
  std::vector<const char*> dates;  // rkrq of the receipt lines
  rt::Value first, last;
};

// The pickers get the earliest and the latest rkrq without the time of day. From 2024-02-10,
// 2023-11-30 and 2024-01-02 the range is 2023-11-30 to 2024-02-10, whatever the order of the rows.
TEST_F(WClrkFixture, DatePickersSpanTheWholeReceiptTable) {
  const rt::Value none = rt::Value::null(rt::Type::Date);
  const RangeCase cases[] = {
      {"empty table", {}, none, none},
      {"same day", {"2024-01-05 08:00:00", "2024-01-05 23:59:59"}, rt::Date{2024, 1, 5}, rt::Date{2024, 1, 5}},
      {"any kind and status",
       {"2024-02-10 17:30:00", "2023-11-30 00:00:00", "2024-01-02 12:00:00"},
       rt::Date{2023, 11, 30},
       rt::Date{2024, 2, 10}},
  };
  for (const auto& c : cases) {
    // The fixture's own receipts would widen the range, so each case starts from an empty table.
    sql("DELETE FROM cl_rk");
    for (const char* d : c.dates) {
      // No supplier and state 2: such a line must still count, which shows that the range is taken
      // without a filter on either.
      sql(std::string("INSERT INTO cl_rk (lsh, rkrq, gys, zt) VALUES ('0000000009', '") + d + "', NULL, '2')");
    }
    w_clrk& w = open("");
    EXPECT_EQ(w.uo_2.of_getdate(), c.first) << c.what;
    EXPECT_EQ(w.uo_3.of_getdate(), c.last) << c.what;
    // Filling in the dates does not start a search; the bill list stays empty.
    EXPECT_EQ(w.dw_1.rowcount(), 0) << c.what;
    user.close(w);
  }
}

class WClrkOnEmptySchema : public WClrkFixture {
 protected:
  // The contents are chosen through the base constructor, which runs before SetUp, so no test body
  // has to remove rows.
  WClrkOnEmptySchema() : WClrkFixture(host::DatabaseContents::Empty) {}
};

TEST_F(WClrkOnEmptySchema, OpensWithNoDatesAndNothingListed) {
  w_clrk& w = open("");
  EXPECT_TRUE(w.uo_2.of_getdate().is_null());
  EXPECT_TRUE(w.uo_3.of_getdate().is_null());
  EXPECT_EQ(w.dw_1.rowcount(), 0);
  EXPECT_TRUE(dialogs.shown().empty());
}

struct ResizeCase {
  long width, height;
  long grid_width, grid_height, list_width, buttons_x;
};

TEST_F(WClrkFixture, ResizeLaysOutFromTheWindowSize) {
  // The expected values follow fixed distances from the window size: grid width is width - 100,
  // grid height is height - 1064, list width is width - 1787 and the buttons stand at width - 600.
  // For 3602 that gives 3502, 1815 and 3002.
  const ResizeCase cases[] = {
      {3502, 2664, 3402, 1600, 1715, 2902},
      {3602, 2664, 3502, 1600, 1815, 3002},
      {3502, 2764, 3402, 1700, 1715, 2902},
  };
  w_clrk& w = open("");
  for (const auto& c : cases) {
    user.resize(w, c.width, c.height);
    std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_EQ(w.dw_2.width, c.grid_width) << what;
    EXPECT_EQ(w.dw_2.height, c.grid_height) << what;
    EXPECT_EQ(w.gb_1.width, c.grid_width) << what;
    EXPECT_EQ(w.dw_1.width, c.list_width) << what;
    // The hidden cb_7 moves with the other buttons, while cb_1 keeps its place among the search
    // fields.
    for (auto* b : {&w.cb_2, &w.cb_3, &w.cb_4, &w.cb_5, &w.cb_6, &w.cb_7}) {
      EXPECT_EQ(b->x, c.buttons_x) << what << " " << b->name();
    }
    // Nothing else moves.
    EXPECT_EQ(w.dw_2.x, 18);
    EXPECT_EQ(w.dw_2.y, 864);
    EXPECT_EQ(w.dw_1.height, 732);
    EXPECT_EQ(w.gb_1.height, 812);
    EXPECT_EQ(w.cb_1.x, 494);
  }
}

// A second bill window, as the other bill windows keep dw_test.
class w_other_bill : public rt::ui::Window {
 public:
  void create() override { add(dw_1, "dw_1"); }
  long activate() {
    // The reference is built with the application as well as the control, which lets it read as
    // gone after the control's window has closed.
    outside::dw_test = rt::ui::Ref<rt::ui::DataWindowControl>(app(), dw_1);
    return message().eventresult;
  }
  outside::ue_sortdw dw_1;
};

// Describes the window to the runtime: its class name, how to make one, and which method answers
// the activate event. The static object outlives the call, so the returned pointer stays valid.
const rt::ui::VtableInfo* other_bill_vtable() {
  static const rt::ui::VtableInfo info{
      "w_other_bill",
      &rt::ui::make_window<w_other_bill>,
      {{"w_other_bill", rt::Event::activate, rt::ui::handler<&w_other_bill::activate>}}};
  return &info;
}

TEST_F(WClrkFixture, DwTestIsTheBillListOfTheWindowActivatedLast) {
  // The class has to be registered before user.open can create it by name.
  app.register_window(other_bill_vtable());
  w_clrk& w = open("");
  user.activate(w);
  EXPECT_EQ(outside::dw_test.get(), &w.dw_1);
  auto& other = dynamic_cast<w_other_bill&>(*user.open("w_other_bill"));
  user.activate(other);
  EXPECT_EQ(outside::dw_test.get(), &other.dw_1);
  user.activate(w);
  EXPECT_EQ(outside::dw_test.get(), &w.dw_1);
  // The window closed is the one dw_test points to. The other window is still open, but the
  // reference does not fall back to its list.
  user.close(w);
  EXPECT_EQ(outside::dw_test.get(), nullptr) << "a closed window's bill list reads as gone";
  // Using the reference after the close raises a CallFailed, so a caller that may run late has to
  // test get() first.
  EXPECT_THROW(*outside::dw_test, rt::CallFailed);
}

TEST_F(WClrkFixture, ExitClosesAtOnceWithoutAsking) {
  w_clrk& w = open("");
  ASSERT_TRUE(user.click(w.cb_2));
  ASSERT_EQ(w.zt, rt::Value("new")) << "a new bill is being entered";
  w.dw_2.insertrow(0);
  // An unsaved line is put in the grid, the situation in which a question before closing could be
  // expected.
  w.dw_2.setitem(1, "cl_rk_qty", rt::Decimal(5));
  long lines = count("SELECT count(*) FROM cl_rk");
  // The queued answer is bait: if the exit asked anything it would be used up, and the count of
  // pending answers below would be 0.
  dialogs.queue_answer(1);
  EXPECT_TRUE(user.click(w.cb_6));
  // The window is looked up by name because w refers to a window that has been closed.
  EXPECT_EQ(app.find_open("w_clrk"), nullptr);
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(dialogs.pending_answers(), 1u) << "nothing was asked";
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk"), lines);
}

TEST_F(WClrkFixture, ExitStopsWhenTheButtonAncestorFails) {
  w_clrk& w = open("");
  // The button's script runs its ancestor's clicked event first. With that event made to fail, the
  // script ends before it reaches the close.
  outside::AncestorFaults::fail("uo_xpbutton1", rt::Event::clicked);
  user.click(w.cb_6);
  EXPECT_NE(app.find_open("w_clrk"), nullptr);
  ASSERT_FALSE(app.runtime_errors().empty());
  // The error is recorded under the window's own button, not under the ancestor class in which it
  // arose.
  EXPECT_EQ(app.runtime_errors().back().where, "w_clrk.cb_6.clicked");
}

TEST_F(WClrkFixture, BillListConstructorRegistersTheDateColumnCalendar) {
  w_clrk& w = open("");
  ASSERT_NE(w.iuo_calendar, nullptr);
  EXPECT_EQ(w.iuo_calendar->registered_dw(), &w.dw_1);
  EXPECT_EQ(w.iuo_calendar->registered_column(), "rkrq");
}

TEST_F(WClrkFixture, CalendarTakesOnlyTheDateColumnsDropDownAndPutsThePickInIt) {
  w_clrk& w = open("");
  // The list is empty after opening, and the calendar needs a current row and column to work on.
  w.dw_1.insertrow(0);
  w.dw_1.setrow(1);
  w.dw_1.setcolumn("gys");
  // The return value tells whether the calendar took the event: 0 for a column that is not
  // registered, 1 for rkrq.
  EXPECT_EQ(w.raise(*w.iuo_calendar, rt::Event::pfc_dropdown), 0);
  w.dw_1.setcolumn("rkrq");
  EXPECT_EQ(w.raise(*w.iuo_calendar, rt::Event::pfc_dropdown), 1);
  EXPECT_TRUE(user.calendar_pick(w, rt::Date{2026, 3, 1}));
  // The column holds a date with a time, so it is reduced to the date before it is compared with
  // the pick.
  EXPECT_EQ(rt::todate(w.dw_1.getitemdatetime(1, "rkrq")), rt::Value(rt::Date{2026, 3, 1}));
}

TEST_F(WClrkFixture, FailingAncestorConstructorLeavesTheAccessModeUntaken) {
  // Armed before the window is opened, because the constructor event runs during opening.
  outside::AncestorFaults::fail("ue_sortdw", rt::Event::constructor);
  w_clrk& w = open("visit");
  // The bill list's constructor is where the access mode is taken and the calendar is made. When
  // its ancestor fails, both are skipped: is_type keeps its empty start value, and the window
  // opens as it does without a mode, although visit was passed.
  EXPECT_EQ(w.is_type, rt::Value(""));
  EXPECT_EQ(w.iuo_calendar, nullptr);
  EXPECT_TRUE(w.cb_2.enabled) << "open found no access mode to apply";
  bool recorded = false;
  // All recorded errors are searched, so the check does not depend on this one being the first or
  // the last.
  for (const auto& e : app.runtime_errors()) recorded |= e.where == "w_clrk.dw_1.constructor";
  EXPECT_TRUE(recorded);
}

}  // namespace
}  // namespace purchase_receipts_test
