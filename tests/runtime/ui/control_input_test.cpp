/*
 * Drives single controls through the simulated user and checks both what the call returns and
 * which lines the probe window logs. Tests about events open the probe window and act inside
 * log_of, so that the lines of that one action are compared, and then look at the control's state.
 * The tests about how a list stores its items use a bare DropDownListBox, with no window and no
 * events.
 */
#include <gmock/gmock.h>

#include "tests/runtime/ui/ui_fixture.h"

namespace probe {
namespace {

using testing::ElementsAre;

using ControlInput = UiFixture;

TEST_F(ControlInput, OnlyAnEnabledVisibleButtonTakesAClick) {
  struct Case {
    bool enabled, visible, taken;
  } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
  w_probe& w = open_probe();
  for (const Case& c : cases) {
    w.cb_1.enabled = c.enabled;
    w.cb_1.visible = c.visible;
    // The return value and the log are checked against each other: a taken click must leave at
    // least one line, a refused one none.
    auto log = log_of([&] { EXPECT_EQ(user.click(w.cb_1), c.taken); });
    EXPECT_EQ(!log.empty(), c.taken) << "enabled " << c.enabled << " visible " << c.visible;
  }
}

TEST_F(ControlInput, TypingIsCutToTheLimitInCharacters) {
  w_probe& w = open_probe();
  // Seven characters of three UTF-8 bytes each go in and five come out. A limit counted in bytes
  // would cut inside the second character.
  auto log = log_of([&] { user.type(w.sle_1, "一二三四五六七"); });
  EXPECT_THAT(log, ElementsAre("sle_1.modified 一二三四五"));
  // Typing replaces the whole text; had it appended, the five earlier characters would still stand
  // in front.
  user.type(w.sle_1, "ab");
  EXPECT_EQ(w.sle_1.text, "ab");
}

TEST_F(ControlInput, PickingAnItemShowsItThenRaisesSelectionchanged) {
  w_probe& w = open_probe();
  for (const char* item : {"0001:甲", "0002:乙"}) w.ddlb_1.additem(item);
  auto log = log_of([&] {
    user.focus(w.ddlb_1);
    EXPECT_TRUE(user.pick(w.ddlb_1, "0002:乙"));
    // The refused pick sits inside log_of too, so the expected two lines also prove that it raises
    // nothing. The 2 at the end of the log line is the item's position, counted from 1.
    EXPECT_FALSE(user.pick(w.ddlb_1, "0003:丙")) << "only a listed item can be picked";
  });
  EXPECT_THAT(log, ElementsAre("ddlb_1.getfocus", "ddlb_1.selectionchanged 0002:乙 2"));
}

TEST_F(ControlInput, ClearingAListBoxEmptiesItsTextAndRaisesNothing) {
  w_probe& w = open_probe();
  w.ddlb_1.additem("0001:甲");
  user.pick(w.ddlb_1, "0001:甲");
  auto log = log_of([&] { EXPECT_TRUE(user.clear(w.ddlb_1)); });
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(w.ddlb_1.text, rt::Value(""));
  EXPECT_THAT(w.ddlb_1.items(), ElementsAre("0001:甲"));
  // Picked again so that the refused clear has a text to keep; on an empty box the last check
  // could not tell a refusal from a clear.
  user.pick(w.ddlb_1, "0001:甲");
  w.ddlb_1.enabled = false;
  EXPECT_FALSE(user.clear(w.ddlb_1));
  EXPECT_EQ(w.ddlb_1.text, rt::Value("0001:甲"));
}

TEST_F(ControlInput, ListItemsKeepInsertionOrderUnlessSorted) {
  rt::ui::DropDownListBox box;
  for (const char* item : {"b", "", "a"}) box.additem(item);
  // additem returns the position the item took, counted from 1: "b", "" and "a" hold 1 to 3, so
  // "c" gets 4. The empty string counts as an item.
  EXPECT_EQ(box.additem("c"), 4);
  EXPECT_THAT(box.items(), ElementsAre("b", "", "a", "c"));
  rt::ui::DropDownListBox sorted;
  sorted.sorted = true;
  for (const char* item : {"b", "a", "c"}) sorted.additem(item);
  EXPECT_THAT(sorted.items(), ElementsAre("a", "b", "c"));
  // "bb" lands between "b" and "c", hence 3; the position is returned, not the new count of 4.
  EXPECT_EQ(sorted.additem("bb"), 3);
}

TEST_F(ControlInput, ListItemsAreDeletedByIndexAndTheTextNeedNotMatchAnItem) {
  rt::ui::DropDownListBox box;
  for (const char* item : {"x", "y"}) box.additem(item);
  box.text = "no such item";
  // Valid indexes run from 1 to the item count, so with two items both 3 and 0 give -1 and remove
  // nothing.
  EXPECT_EQ(box.deleteitem(3), -1);
  EXPECT_EQ(box.deleteitem(0), -1);
  EXPECT_EQ(box.deleteitem(1), 1);
  EXPECT_THAT(box.items(), ElementsAre("y"));
  EXPECT_EQ(box.totalitems(), 1);
  EXPECT_EQ(box.text, rt::Value("no such item"));
  EXPECT_EQ(box.additem(rt::Value::null(rt::Type::String)), -1);
  EXPECT_EQ(box.reset(), 1);
  EXPECT_EQ(box.totalitems(), 0);
}

TEST_F(ControlInput, ADatePickerShowsTheDayOfWhatIsSet) {
  w_probe& w = open_probe();
  EXPECT_TRUE(user.set_date(w.uo_1, rt::Value(rt::DateTime{{2024, 1, 2}, {15, 4, 5, 0}})));
  EXPECT_EQ(w.uo_1.date, rt::Value(rt::Date{2024, 1, 2}));
  // A null DateTime is stored as a null of type Date, so the type of the picker's value stays the
  // same whatever is set.
  EXPECT_TRUE(user.set_date(w.uo_1, rt::Value::null(rt::Type::DateTime)));
  EXPECT_EQ(w.uo_1.date, rt::Value::null(rt::Type::Date));
  w.uo_1.enabled = false;
  EXPECT_FALSE(user.set_date(w.uo_1, rt::Value(rt::Date{2024, 3, 4})));
  EXPECT_EQ(w.uo_1.date, rt::Value::null(rt::Type::Date));
}

}  // namespace
}  // namespace probe
