/*
 * Acts on one DataWindow as a user would, by clicking, typing, picking, ticking and cancelling,
 * and compares the events raised, the stored items and the edit still pending. The window's
 * handlers write lines to probe_log, and log_of returns those of one action in order. Settings on
 * the grid, such as itemchanged_result and accept_on_edit, decide how the handlers answer. Closing
 * the window and calling open_grid again starts the next case from the database rows.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "tests/runtime/ui/grid_window.h"
#include "tests/runtime/ui/ui_fixture.h"

namespace probe {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class CellActions : public UiFixture {
 protected:
  CellActions() {
    // The data object and the tables must exist before open_grid, because opening the window
    // already retrieves.
    rt::dw::register_object(d_probe_unit());
    use_database();
    for (const char* sql :
         {"CREATE TABLE item (id INTEGER PRIMARY KEY, name VARCHAR(20), qty DECIMAL(10,2), zt CHAR(1),"
          " unit VARCHAR(2), rq DATETIME, ok CHAR(1), note VARCHAR(20))",
          "INSERT INTO item VALUES (1, '甲', '1.50', '0', '01', '2024-05-01 10:20:30', 'N', 'x')",
          "INSERT INTO item VALUES (2, '乙', '2', '1', '02', NULL, 'Y', 'y')",
          "CREATE TABLE probe_unit (code VARCHAR(2), label VARCHAR(10))",
          "INSERT INTO probe_unit VALUES ('01', '张'), ('02', '令'), ('03', '吨')", "COMMIT"}) {
      // EXPECT is used because an ASSERT returns from its function, which a constructor does not
      // allow.
      EXPECT_EQ(sqlca.execute(sql), 0) << sql << ": " << sqlca.sqlerrtext;
    }
    app.register_window(getVtableInfo_w_grid());
    open_grid();
  }

  // Retrieve puts the edit on row 1, no column yet.
  void open_grid() {
    grid = dynamic_cast<w_grid*>(user.open("w_grid"));
    // An exception stops the test here; going on would use a null grid in the next line.
    if (grid == nullptr) throw std::logic_error("w_grid did not open");
    // Points into the open window, so grid and dw are stale after a close until open_grid sets
    // them again.
    dw = &grid->dw_1;
    // Drops the events raised by opening, so that a test sees only those of its own actions.
    probe_log.clear();
  }

  // Items are compared by their debug text: an empty cell reads "null", and the 1.50 inserted for
  // row 1 reads "1.5".
  std::string item(long row, const char* column) const { return dw->getitem(row, column).debug(); }

  w_grid* grid = nullptr;
  rt::ui::DataWindowControl* dw = nullptr;
};

TEST_F(CellActions, AClickOnACellMovesTheEditFocusThenRaisesClicked) {
  ASSERT_EQ(dw->rowcount(), 2);
  // The edit starts on row 1 without a column, so this click changes both row and column: the row
  // event comes first, then the item event, then the click.
  auto log = log_of([&] { EXPECT_TRUE(user.cell_click(*dw, 2, "name")); });
  EXPECT_THAT(log, ElementsAre("rowfocuschanged 2", "itemfocuschanged 2 name", "clicked 2 name"));
  EXPECT_EQ(dw->getrow(), 2);
  EXPECT_EQ(dw->getcolumnname(), "name");
  log = log_of([&] { user.cell_click(*dw, 2, "name"); });
  EXPECT_THAT(log, ElementsAre("clicked 2 name")) << "a click on the current cell only clicks";
}

TEST_F(CellActions, AClickOnTheHeaderOrOnACellThatCannotBeEditedKeepsTheColumn) {
  user.cell_click(*dw, 1, "name");
  auto log = log_of([&] {
    user.cell_click(*dw, 0, "t_name");
    user.cell_click(*dw, 2, "id");
  });
  // The header is row 0 and moves nothing. The click on id moves the row, but id takes no edit, so
  // the focus lands on name in row 2 while clicked still reports id.
  EXPECT_THAT(log, ElementsAre("clicked 0 t_name", "rowfocuschanged 2", "itemfocuschanged 2 name", "clicked 2 id"));
  EXPECT_EQ(dw->getcolumnname(), "name");
}

TEST_F(CellActions, AHiddenObjectOrADisabledControlTakesNoInput) {
  struct Case {
    const char* what;
    long row;
    const char* object;
  } cases[] = {{"a hidden column", 1, "note"}, {"a hidden text", 0, "t_secret"}};
  for (const Case& c : cases) {
    auto log = log_of([&] { EXPECT_FALSE(user.cell_click(*dw, c.row, c.object)) << c.what; });
    EXPECT_THAT(log, IsEmpty()) << c.what;
  }
  EXPECT_FALSE(user.cell_type(*dw, 1, "note", "z"));
  dw->enabled = false;
  EXPECT_FALSE(user.cell_click(*dw, 1, "name"));
  EXPECT_FALSE(user.cell_type(*dw, 1, "name", "z"));
  // Refused input leaves no trace at all, not even a change of focus.
  EXPECT_THAT(probe_log, IsEmpty());
}

// cell_type also leaves the cell when the text is in, which is why itemchanged follows the last
// keystroke and no edit is pending.
TEST_F(CellActions, TypingRaisesOneEditchangedPerCharacterThenTheCellIsLeft) {
  auto log = log_of([&] { EXPECT_TRUE(user.cell_type(*dw, 1, "name", "钢板ab")); });
  EXPECT_THAT(log, ElementsAre("itemfocuschanged 1 name", "editchanged 1 name 钢", "editchanged 1 name 钢板",
                               "editchanged 1 name 钢板a", "editchanged 1 name 钢板ab", "itemchanged 1 name 钢板ab"));
  EXPECT_EQ(item(1, "name"), "钢板ab");
  EXPECT_FALSE(dw->edit_pending());
}

TEST_F(CellActions, KeystrokesBeyondTheColumnsLimitAreNotTaken) {
  auto log = log_of([&] { user.cell_type(*dw, 2, "name", "一二三四五"); });
  // Five characters are typed and the fifth is dropped: 2 focus events, 4 keystrokes and 1 item
  // change make 7. The limit counts characters, not bytes, as each of these takes three bytes in
  // UTF-8.
  EXPECT_EQ(log.size(), 2u + 4u + 1u) << "row and item focus, four keystrokes, the item change";
  EXPECT_EQ(log.back(), "itemchanged 2 name 一二三四");
  EXPECT_EQ(item(2, "name"), "一二三四");
}

TEST_F(CellActions, ACellOutsideTheTabOrderOrProtectedCannotBeTypedInto) {
  struct Case {
    const char* what;
    long row;
    const char* column;
    const char* typed;
    const char* kept;
  } cases[] = {
      {"outside the tab order", 1, "id", "9", "1"},
      {"protected on its row", 2, "zt", "0", "1"},
  };
  // Typing and picking obey the same rule, so both are tried on each cell and the item must keep
  // its value.
  for (const auto& c : cases) {
    EXPECT_FALSE(user.cell_type(*dw, c.row, c.column, c.typed)) << c.what;
    EXPECT_FALSE(user.cell_pick(*dw, c.row, c.column, c.typed)) << c.what;
    EXPECT_EQ(item(c.row, c.column), c.kept) << c.what;
  }
  EXPECT_THAT(probe_log, IsEmpty());
  EXPECT_TRUE(user.cell_type(*dw, 1, "zt", "1")) << "the column stays open on the other row";
}

TEST_F(CellActions, LeavingTheCellAcceptsOrRefusesTheValue) {
  // A result of 1 refuses the value and raises itemerror, 2 refuses it quietly and restores the
  // old text, and 0 accepts it. A text that cannot become a number never reaches itemchanged and
  // goes straight to itemerror.
  struct Case {
    const char* what;
    long itemchanged_result;
    const char* typed;
    std::vector<std::string> after_typing;
    const char* stored;
    const char* edit_text;  // what the cell's edit shows afterwards
    bool pending;
  } cases[] = {
      {"accepted", 0, "3", {"itemchanged 1 qty 3"}, "3", "3", false},
      {"refused with 1: itemerror, the edit stays",
       1,
       "3",
       {"itemchanged 1 qty 3", "itemerror 1 qty 3"},
       "1.5",
       "3",
       true},
      {"refused with 2: the old value comes back", 2, "3", {"itemchanged 1 qty 3"}, "1.5", "1.5", false},
      {"a text the column cannot hold", 0, "x", {"itemerror 1 qty x"}, "1.5", "x", true},
  };
  for (const Case& c : cases) {
    grid->itemchanged_result = c.itemchanged_result;
    auto log = log_of([&] { user.cell_type(*dw, 1, "qty", c.typed); });
    // Focus and keystroke events are the same in every case; only what follows them differs and
    // comes from the table.
    std::vector<std::string> expected{"itemfocuschanged 1 qty", std::string("editchanged 1 qty ") + c.typed};
    expected.insert(expected.end(), c.after_typing.begin(), c.after_typing.end());
    EXPECT_EQ(log, expected) << c.what;
    EXPECT_EQ(item(1, "qty"), c.stored) << c.what;
    EXPECT_EQ(dw->edit_pending(), c.pending) << c.what;
    EXPECT_EQ(dw->edit_text(), c.edit_text) << c.what;
    // A fresh window for each case: the refused ones leave an edit pending that would disturb the
    // next.
    user.close(*grid);
    open_grid();
  }
}

// Where the window's itemerror handler does not answer 1, the DataWindow
// tells the user itself, and the cell is left with its old value.
TEST_F(CellActions, ARefusedValueIsToldAndPutBackUnlessTheItemErrorAnswersOne) {
  // The notice names the column by its heading, “数量” for qty, and falls back to the column name
  // where there is none, as for name. It is the same whether the text does not fit the column or
  // itemchanged refused it.
  struct Case {
    const char* what;
    long itemchanged_result, itemerror_result;
    const char* column;
    const char* typed;
    const char* notice;  // "" for none
    const char* stored;
    bool pending;
  } cases[] = {
      {"a text the column cannot hold", 0, 0, "qty", "x", "“数量”不接受“x”，已恢复原值。", "1.5", false},
      {"refused by the item change", 1, 0, "qty", "3", "“数量”不接受“3”，已恢复原值。", "1.5", false},
      {"a column without a heading", 1, 0, "name", "新", "“name”不接受“新”，已恢复原值。", "甲", false},
      {"the item error answers 1", 0, 1, "qty", "x", "", "1.5", true},
  };
  for (const Case& c : cases) {
    grid->itemchanged_result = c.itemchanged_result;
    grid->itemerror_result = c.itemerror_result;
    dialogs.clear();
    user.cell_type(*dw, 1, c.column, c.typed);
    std::vector<std::string> told;
    for (const auto& d : dialogs.shown()) told.push_back(d.title + " / " + d.text);
    std::vector<std::string> expected;
    if (*c.notice) expected.push_back(std::string("系统提示 / ") + c.notice);
    EXPECT_EQ(told, expected) << c.what;
    EXPECT_EQ(item(1, c.column), c.stored) << c.what;
    EXPECT_EQ(dw->edit_pending(), c.pending) << c.what;
    // A pending edit keeps showing what was typed; otherwise the edit shows the cell's own text
    // again.
    EXPECT_EQ(dw->edit_text(), c.pending ? c.typed : dw->edit_text_of(1, c.column)) << c.what;
    // Clicking elsewhere tries to leave the cell once more. A pending value is refused again and
    // row 1 keeps the focus; where the old value was put back, the click moves to row 2.
    user.cell_click(*dw, 2, "qty");
    EXPECT_EQ(dw->getrow(), c.pending ? 1 : 2) << c.what << ": only a refusal kept pending holds the focus";
    user.close(*grid);
    open_grid();
  }
}

// A line grid that accepts every keystroke sees "-" before "-5": a text on
// its way to a value is not refused while the user is still typing.
TEST_F(CellActions, AKeystrokeAcceptedWhileTypingRefusesNothingUntilTheCellIsLeft) {
  grid->accept_on_edit = true;
  grid->itemerror_result = 0;
  // The lone "-" is no number, but it passes without a notice, and the finished "-5" is stored.
  user.cell_type(*dw, 1, "qty", "-5");
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(item(1, "qty"), "-5");
  user.cell_type(*dw, 1, "qty", "-x");
  ASSERT_EQ(dialogs.shown().size(), 1u) << "leaving the cell judges what was typed";
  EXPECT_EQ(dialogs.shown()[0].text, "“数量”不接受“-x”，已恢复原值。");
  // What comes back is -5, the value before this edit, and not the 1.5 the window opened with.
  EXPECT_EQ(item(1, "qty"), "-5");
}

// The grid takes "1" of "1,000" and "1.23" of "1.234" as they are typed,
// and the note follows each: a refusal on leaving puts back the row as it
// was before the first keystroke, told or not.
TEST_F(CellActions, ARefusedEditPutsBackTheRowAsItWasBeforeTheEditBegan) {
  // In "1,000" the first keystroke stores 1 in qty and the handler copies it to note; the finished
  // text is refused, so qty returns to 1.5 and note to x. "1.234" has three places where the
  // column keeps two.
  struct Case {
    const char* what;
    const char* typed;
    long itemerror_result;
    bool pending;
  } cases[] = {
      {"a text that is no number", "1,000", 0, false},
      {"more places than the column keeps", "1.234", 0, false},
      {"refused without a word by the item error", "1,000", 1, true},
  };
  for (const Case& c : cases) {
    grid->accept_on_edit = true;
    grid->itemerror_result = c.itemerror_result;
    dialogs.clear();
    user.cell_type(*dw, 1, "qty", c.typed);
    EXPECT_EQ(item(1, "qty"), "1.5") << c.what;
    EXPECT_EQ(item(1, "note"), "x") << c.what << ": what followed the keystrokes goes back too";
    // The row status goes back as well, so the row does not count as changed after a refused edit.
    EXPECT_EQ(dw->getitemstatus(1), rt::dw::RowStatus::not_modified) << c.what;
    // The item is restored even where the edit stays pending: then only the typed text remains in
    // the edit.
    EXPECT_EQ(dw->edit_pending(), c.pending) << c.what;
    EXPECT_EQ(dialogs.shown().size(), c.pending ? 0u : 1u) << c.what;
    user.close(*grid);
    open_grid();
  }
}

TEST_F(CellActions, EscapeTakesBackTheKeystrokesTheGridTookWithWhatFollowedThem) {
  grid->accept_on_edit = true;
  // cell_keystroke types without leaving the cell, so the edit is still open and can be cancelled.
  ASSERT_TRUE(user.cell_keystroke(*dw, 1, "qty", "7"));
  ASSERT_EQ(item(1, "note"), "7");
  EXPECT_TRUE(user.cancel_edit(*dw));
  EXPECT_EQ(item(1, "qty"), "1.5");
  EXPECT_EQ(item(1, "note"), "x");
  EXPECT_FALSE(user.cancel_edit(*dw)) << "nothing is left to take back";
}

// An edit whose keystrokes were all taken ends when the cell is left: a
// refusal of the next edit of that cell puts back what the first one stored.
TEST_F(CellActions, ARefusalPutsBackOnlyWhatItsOwnEditChanged) {
  grid->accept_on_edit = true;
  grid->itemerror_result = 0;
  // Leaving the cell here makes 7 the value to return to. In the next edit "7" is taken and "7,5"
  // refused, which goes back to 7 and not to 1.5.
  user.cell_type(*dw, 1, "qty", "7");
  user.cell_type(*dw, 1, "qty", "7,5");
  EXPECT_EQ(item(1, "qty"), "7");
  EXPECT_EQ(item(1, "note"), "7");
}

// The status list shows 未结算 and 结算中 for the codes 0 and 1.
TEST_F(CellActions, ADropDownListTakesAnEntrysTextAsItsCodeAndRefusesOtherText) {
  // Either the shown text or the code is accepted, and the code is what gets stored. 未结算 stands
  // for 0, which the cell already holds, so no item change is raised. An empty text is refused
  // like any unknown one.
  struct Case {
    const char* typed;
    const char* item_change;  // "" for none
    const char* notice;       // "" for none
    const char* stored;
  } cases[] = {
      {"结算中", "itemchanged 1 zt 1", "", "1"},
      {"1", "itemchanged 1 zt 1", "", "1"},
      {"未结算", "", "", "0"},
      {"已结算", "", "“zt”不接受“已结算”，已恢复原值。", "0"},
      {"", "", "“zt”不接受“”，已恢复原值。", "0"},
  };
  for (const Case& c : cases) {
    grid->itemerror_result = 0;
    dialogs.clear();
    std::string item_changes;
    // Focus and keystroke lines are left out; only the item changes matter here, and joining them
    // would also reveal a second one.
    for (const std::string& line : log_of([&] { user.cell_type(*dw, 1, "zt", c.typed); })) {
      if (line.starts_with("itemchanged")) item_changes += line;
    }
    EXPECT_EQ(item_changes, c.item_change) << c.typed;
    EXPECT_EQ(dialogs.shown().empty() ? std::string() : dialogs.shown()[0].text, c.notice) << c.typed;
    EXPECT_EQ(item(1, "zt"), c.stored) << c.typed;
    user.close(*grid);
    open_grid();
  }
}

// The units 01 张, 02 令, 03 吨, and 04 张 again.
TEST_F(CellActions, ATypedDropDownTakesTheTextOfExactlyOneListedRowAsItsData) {
  // Added and committed before the window is opened again, so that the list read on opening has 张
  // twice.
  ASSERT_EQ(sqlca.execute("INSERT INTO probe_unit VALUES ('04', '张')"), 0);
  ASSERT_EQ(sqlca.commit(), 0);
  user.close(*grid);
  open_grid();
  // A text that fits exactly one row still listed becomes that row's code: 张 stands for 01 and 04,
  // so it is stored as typed until the filter removes 01 and leaves 04. A text without a single
  // match is kept as typed, since this column takes free text too.
  struct Case {
    const char* what;
    const char* narrowing;
    const char* typed;
    const char* stored;
  } cases[] = {
      {"the text of one row", "", "吨", "03"},
      {"a data value", "", "03", "03"},
      {"the text of two rows", "", "张", "张"},
      {"the text of one of the rows left by the narrowing", "code <> '01'", "张", "04"},
      {"the text of a row the narrowing left out", "label <> '吨'", "吨", "吨"},
      {"a text no row shows", "", "公斤", "公斤"},
  };
  for (const Case& c : cases) {
    dw->set_child_filter("unit", c.narrowing);
    user.cell_type(*dw, 2, "unit", c.typed);
    EXPECT_EQ(item(2, "unit"), c.stored) << c.what;
    // Puts 02 back, so that the next case starts from a value different from the one it expects.
    user.cell_type(*dw, 2, "unit", "02");
  }
}

TEST_F(CellActions, ADropDownListIsReadAgainWhenItsOwnerIsRetrievedOrReset) {
  auto add_unit = [&](const char* code) {
    ASSERT_EQ(sqlca.execute("INSERT INTO probe_unit VALUES (:code, '箱')", {rt::Value(code)}), 0);
    ASSERT_EQ(sqlca.commit(), 0);
  };
  // The list starts with three units and two are added below, so the 5 after reset() shows that
  // both were read.
  ASSERT_EQ(dw->child("unit")->rowcount(), 3);
  add_unit("05");
  dw->retrieve();
  EXPECT_TRUE(user.cell_pick(*dw, 1, "unit", "05")) << "the list shows the unit stored since it was read";
  add_unit("06");
  dw->reset();
  EXPECT_EQ(dw->child("unit")->rowcount(), 5);
}

TEST_F(CellActions, AClickElsewhereAcceptsThePendingEditBeforeClicked) {
  // Answering 1 leaves the edit pending with its text. With the answer back at 0, the click that
  // follows offers the same text again and it is accepted.
  grid->itemchanged_result = 1;
  user.cell_type(*dw, 1, "name", "新");
  grid->itemchanged_result = 0;
  auto log = log_of([&] { user.cell_click(*dw, 2, "qty"); });
  EXPECT_THAT(log,
              ElementsAre("itemchanged 1 name 新", "rowfocuschanged 2", "itemfocuschanged 2 qty", "clicked 2 qty"));
  EXPECT_EQ(item(1, "name"), "新");
}

TEST_F(CellActions, CancellingAnEditPutsTheCellsValueBackWithoutAnItemChange) {
  struct Case {
    const char* what;
    long row;
    const char* column;
    const char* typed;
    const char* stored;
  } cases[] = {
      {"a text", 1, "name", "新名", "甲"},
      {"a text the column cannot hold", 1, "qty", "x", "1.5"},
      {"a cell that was empty", 2, "rq", "2024-01-01", "null"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(user.cell_keystroke(*dw, c.row, c.column, c.typed)) << c.what;
    // Taken before the cancel: edit_text_of gives the text of the cell's own value, not the one
    // being typed.
    std::string shown_before = dw->edit_text_of(c.row, c.column);
    auto log = log_of([&] { EXPECT_TRUE(user.cancel_edit(*dw)) << c.what; });
    EXPECT_THAT(log, IsEmpty()) << c.what;
    EXPECT_FALSE(dw->edit_pending()) << c.what;
    EXPECT_EQ(dw->edit_text(), shown_before) << c.what;
    // Moving to the other row forces the cell to be left; an edit only hidden by the cancel would
    // raise its item change now.
    log = log_of([&] { user.cell_click(*dw, c.row == 1 ? 2 : 1, "name"); });
    EXPECT_THAT(log, Each(Not(AnyOf(StartsWith("itemchanged"), StartsWith("itemerror")))))
        << c.what << ": leaving afterwards";
    EXPECT_EQ(item(c.row, c.column), c.stored) << c.what;
  }
  EXPECT_FALSE(user.cancel_edit(*dw)) << "nothing pending";
}

// Without the cancel, the click would offer 新 again and store it, since itemchanged accepts by
// then.
TEST_F(CellActions, ARefusedEditCanBeCancelled) {
  grid->itemchanged_result = 1;
  user.cell_type(*dw, 1, "name", "新");
  ASSERT_TRUE(dw->edit_pending());
  EXPECT_TRUE(user.cancel_edit(*dw));
  grid->itemchanged_result = 0;
  auto log = log_of([&] { user.cell_click(*dw, 2, "qty"); });
  EXPECT_THAT(log, ElementsAre("rowfocuschanged 2", "itemfocuschanged 2 qty", "clicked 2 qty"));
  EXPECT_EQ(item(1, "name"), "甲");
}

// The clicked event names row 2 while getrow() still gives 1, so a click handler cannot take the
// current row for the clicked one.
TEST_F(CellActions, ARefusedEditKeepsTheFocusButTheClickStillArrives) {
  grid->itemchanged_result = 1;
  user.cell_type(*dw, 1, "name", "新");
  auto log = log_of([&] { user.cell_click(*dw, 2, "qty"); });
  EXPECT_THAT(log, ElementsAre("itemchanged 1 name 新", "itemerror 1 name 新", "clicked 2 qty"));
  EXPECT_EQ(dw->getrow(), 1);
  EXPECT_EQ(dw->getcolumnname(), "name");
}

TEST_F(CellActions, ADoubleClickIsAClickThenDoubleclicked) {
  auto log = log_of([&] { user.cell_dblclick(*dw, 1, "qty"); });
  EXPECT_THAT(log, ElementsAre("itemfocuschanged 1 qty", "clicked 1 qty", "doubleclicked 1 qty"));
}

TEST_F(CellActions, ABoundUserEventTakesTheItemChangeInPlaceOfItemchanged) {
  // From here on the item change is reported through the bound event. The count of 0 below shows
  // that it replaces itemchanged and is not raised beside it.
  dw->bind(rt::Event::notify_itemchanged, rt::Event::ue_itemchang);
  auto log = log_of([&] { user.cell_type(*dw, 1, "zt", "1"); });
  EXPECT_EQ(log.back(), "ue_itemchang 1 zt 1");
  EXPECT_EQ(std::count(log.begin(), log.end(), "itemchanged 1 zt 1"), 0);
  EXPECT_EQ(item(1, "zt"), "1");
}

TEST_F(CellActions, PickingADropDownEntryTakesItsStoredValue) {
  EXPECT_TRUE(user.cell_pick(*dw, 1, "zt", "1"));
  EXPECT_EQ(item(1, "zt"), "1");
  // Unlike typing into unit, a pick can only take an entry the list offers.
  EXPECT_FALSE(user.cell_pick(*dw, 1, "zt", "7")) << "the code table has no such entry";
  EXPECT_TRUE(user.cell_pick(*dw, 1, "unit", "03"));
  EXPECT_EQ(item(1, "unit"), "03");
  // The filter leaves only 02 in the list, so 01 can no longer be picked, and row 2 keeps its 02.
  dw->set_child_filter("unit", "label = '令'");
  EXPECT_FALSE(user.cell_pick(*dw, 2, "unit", "01")) << "a narrowed list no longer offers it";
  EXPECT_EQ(item(2, "unit"), "02");
}

TEST_F(CellActions, TheCalendarOfADropDownPutsTheDateAtMidnightIntoTheCell) {
  EXPECT_FALSE(user.calendar_pick(*grid, {2024, 6, 1})) << "no calendar is showing yet";
  // Opening the drop-down moves the focus and shows the calendar for this cell; the pick then goes
  // there without naming a cell again.
  auto log = log_of([&] { EXPECT_TRUE(user.cell_dropdown(*dw, 1, "rq")); });
  EXPECT_THAT(log, ElementsAre("itemfocuschanged 1 rq", "dropdown 1 rq"));
  log = log_of([&] { EXPECT_TRUE(user.calendar_pick(*grid, {2024, 6, 1})); });
  // The picked date is stored in a datetime column, so it gets the time 00:00:00. The pick is
  // reported as an item change like a typed value.
  EXPECT_THAT(log, ElementsAre("itemchanged 1 rq 2024-06-01 00:00:00"));
  EXPECT_EQ(item(1, "rq"), "2024-06-01 00:00:00");
  EXPECT_FALSE(user.calendar_pick(*grid, {2024, 6, 2})) << "the calendar closed with the pick";
}

TEST_F(CellActions, OnlyAColumnWithADropDownOpensOne) {
  EXPECT_FALSE(user.cell_dropdown(*dw, 1, "name"));
  EXPECT_THAT(probe_log, IsEmpty());
  // zt does have a drop-down, but it opens a list of codes and leaves no calendar to pick from.
  user.cell_dropdown(*dw, 1, "zt");
  EXPECT_EQ(probe_log.back(), "dropdown 1 zt");
  EXPECT_FALSE(user.calendar_pick(*grid, {2024, 6, 1})) << "the calendar serves rq only";
}

TEST_F(CellActions, ATickTogglesACheckboxBetweenItsValues) {
  // The cell starts at N, so the first tick stores Y and the second N again.
  auto log = log_of([&] { EXPECT_TRUE(user.cell_tick(*dw, 1, "ok")); });
  EXPECT_EQ(log.back(), "itemchanged 1 ok Y");
  EXPECT_EQ(item(1, "ok"), "Y");
  user.cell_tick(*dw, 1, "ok");
  EXPECT_EQ(item(1, "ok"), "N");
  EXPECT_FALSE(user.cell_tick(*dw, 1, "name")) << "not a checkbox";
}

TEST_F(CellActions, TheCalendarLivesAsAUserObjectOfTheWindow) {
  ProbeCalendar* calendar = grid->iuo_calendar;
  ASSERT_NE(calendar, nullptr);
  // The Ref notices when the object is destroyed and then gives null. The plain calendar pointer
  // does not, so it must not be used after closeuserobject.
  rt::ui::Ref<ProbeCalendar> ref(app, *calendar);
  EXPECT_EQ(grid->find_control(calendar->name()), calendar);
  EXPECT_EQ(app.calendars().size(), 1u);
  // closeuserobject destroys the object and sets the window's own pointer to null, so the second
  // call below finds nothing to close and answers -1.
  auto log = log_of([&] { EXPECT_EQ(grid->closeuserobject(grid->iuo_calendar), 1); });
  EXPECT_THAT(log, ElementsAre("uo_1.destructor ancestor", "destroy uo_1"));
  EXPECT_EQ(grid->iuo_calendar, nullptr);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_TRUE(app.calendars().empty());
  EXPECT_EQ(grid->closeuserobject(grid->iuo_calendar), -1);
}

TEST_F(CellActions, AWindowClosedWhileTypingStopsTheKeystrokes) {
  // The window closes itself once the edit reads "ab". The characters c and d are never delivered
  // and no itemchanged follows, yet cell_type still answers true. grid and dw are stale from then
  // on, so the checks go through app.
  grid->close_on_edit = "ab";
  auto log = log_of([&] { EXPECT_TRUE(user.cell_type(*dw, 1, "name", "abcd")); });
  EXPECT_THAT(log, ElementsAre("itemfocuschanged 1 name", "editchanged 1 name a", "editchanged 1 name ab",
                               "uo_1.destructor ancestor", "destroy uo_1"));
  EXPECT_EQ(app.find_open("w_grid"), nullptr);
  EXPECT_TRUE(app.runtime_errors().empty());
}

}  // namespace
}  // namespace probe
