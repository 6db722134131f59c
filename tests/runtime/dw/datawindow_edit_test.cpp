/*
 * Plays the user at a DataWindow's edit: text goes in with set_edit_text and is committed by
 * accepttext or by moving to another cell. The tests then compare the stored value, the text left
 * in the edit, the pending state and the events raised. The event log doubles as the window's
 * handler: its answer function supplies the result of each event, 0 unless a test replaces it.
 * Since those results decide what happens to the text, a test has to set answer before it accepts.
 */
#include <gtest/gtest.h>

#include "dw_fixture.h"
#include "runtime/call_failed.h"

namespace rt::dw {
namespace {

using testing::dec;
using Lines = std::vector<std::string>;

// One new line with quantity 0, the edit on its quantity cell.
class DataWindowEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    // The notifier keeps a pointer to log, so log has to stay in place while dw raises events.
    dw.set_notifier(log.notifier());
    dw.insertrow(0);
    // A second row gives the tests somewhere to go with setrow(2).
    dw.insertrow(0);
    ASSERT_EQ(dw.setrow(1), 1);
    ASSERT_EQ(dw.setcolumn("lines_qty"), 1);
  }

  long type_and_accept(const std::string& text) {
    dw.set_edit_text(text);
    return dw.accepttext();
  }

  DataWindow dw{testing::lines_object()};
  testing::EventLog log;
};

TEST_F(DataWindowEdit, AcceptTakesAChangedValueAfterTheItemChange) {
  EXPECT_EQ(dw.edit_text(), "0");
  EXPECT_EQ(type_and_accept("5"), 1);
  EXPECT_EQ(log.lines, Lines{"notify_itemchanged row=1 dwo=lines_qty data=5"});
  EXPECT_EQ(dw.getitemdecimal(1, "lines_qty").debug(), "5");
  EXPECT_EQ(dw.getitemstatus(1), RowStatus::new_modified);
  EXPECT_FALSE(dw.edit_pending());
  EXPECT_EQ(dw.accepttext(), 1) << "nothing pending";
  EXPECT_EQ(log.lines.size(), 1u);
}

// Result 0 from the item change takes the value. Result 1 refuses it and raises itemerror, whose
// own result then decides between keeping the typed text (1) and restoring the old one (0). Result
// 2 refuses without itemerror, so the 1 in the last case's itemerror column is never asked for.
TEST_F(DataWindowEdit, ItemChangeAndItemErrorResultsDecideWhetherTheValueIsTaken) {
  const Lines changed = {"notify_itemchanged row=1 dwo=lines_qty data=7"};
  const Lines refused = {changed[0], "itemerror row=1 dwo=lines_qty data=7"};
  struct Case {
    const char* what;
    long itemchanged, itemerror;
    long accepted;
    const char* qty;
    bool still_pending;
    const char* edit_text;
    Lines events;
  } cases[] = {
      {"taken", 0, 0, 1, "7", false, "7", changed},
      {"refused, itemerror keeps the edit", 1, 1, -1, "0", true, "7", refused},
      {"refused, the DataWindow puts the old value back", 1, 0, -1, "0", false, "0", refused},
      {"refused silently with the old value back", 2, 1, -1, "0", false, "0", changed},
  };
  for (const auto& c : cases) {
    // The second case leaves a refused edit pending, so each case starts from an empty control and
    // a fresh quantity of 0. The current column outlasts the reset and is not set again.
    dw.reset();
    dw.insertrow(0);
    dw.setrow(1);
    log.lines.clear();
    log.answer = [&](Event e, const EventArgs&) {
      return e == Event::notify_itemchanged ? c.itemchanged : c.itemerror;
    };
    EXPECT_EQ(type_and_accept("7"), c.accepted) << c.what;
    EXPECT_EQ(dw.getitemdecimal(1, "lines_qty").debug(), c.qty) << c.what;
    EXPECT_EQ(dw.edit_pending(), c.still_pending) << c.what;
    EXPECT_EQ(dw.edit_text(), c.edit_text) << c.what;
    EXPECT_EQ(log.lines, c.events) << c.what;
  }
}

// Text that fails conversion never reaches notify_itemchanged; itemerror is the only event. The
// three texts fail for different reasons: no number at all, three decimals under a mask with two,
// and a month 13.
TEST_F(DataWindowEdit, TextTheColumnCannotHoldRaisesItemError) {
  struct Case {
    const char* column;
    const char* text;
    const char* old_text;
  } cases[] = {{"lines_qty", "abc", "0"}, {"lines_pf", "12.505", "0.00"}, {"lines_rkrq", "2026-13-01", ""}};
  for (long itemerror : {1L, 0L}) {
    log.answer = [&](Event e, const EventArgs&) { return e == Event::itemerror ? itemerror : 0L; };
    for (const auto& c : cases) {
      std::string what = std::string(c.text) + ", itemerror " + std::to_string(itemerror);
      dw.setrow(1);
      dw.setcolumn(c.column);
      log.lines.clear();
      EXPECT_EQ(type_and_accept(c.text), -1) << what;
      EXPECT_EQ(log.lines, Lines{std::string("itemerror row=1 dwo=") + c.column + " data=" + c.text}) << what;
      EXPECT_EQ(dw.edit_pending(), itemerror == 1) << what;
      EXPECT_EQ(dw.edit_text(), itemerror == 1 ? c.text : c.old_text) << what;
      EXPECT_EQ(dw.setrow(2), itemerror == 1 ? -1 : 1) << what << ": only a pending refused edit keeps the cell";
      // The old text converts again, so accepting it clears the refused edit and the next pass can
      // change cell. With itemerror 0 this happens on row 2, where the setrow above has moved.
      dw.set_edit_text(c.old_text);
      EXPECT_EQ(dw.accepttext(), 1) << what;
    }
  }
}

TEST_F(DataWindowEdit, EditMasksShapeWhatIsTaken) {
  dw.setcolumn("lines_pf");
  EXPECT_EQ(type_and_accept("12.5"), 1);
  EXPECT_EQ(dw.getitemdecimal(1, "lines_pf").debug(), "12.5");
  dw.setcolumn("lines_rkrq");
  EXPECT_EQ(type_and_accept("2026-03-05"), 1);
  EXPECT_EQ(dw.getitemdatetime(1, "lines_rkrq").debug(), "2026-03-05 00:00:00");
  dw.setcolumn("lines_pf");
  EXPECT_EQ(dw.edit_text(), "12.50") << "the edit shows the value through its mask";
}

// The comparison is between values, not spellings: "0.000" and " 0" both convert to the stored 0,
// so the row stays new.
TEST_F(DataWindowEdit, AnUnchangedValueRaisesNothing) {
  for (const char* text : {"0", "0.000", " 0"}) {
    EXPECT_EQ(type_and_accept(text), 1) << text;
  }
  dw.setcolumn("lines_bz");
  EXPECT_EQ(type_and_accept(""), 1) << "an empty edit over a null text";
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(dw.getitemstatus(1), RowStatus::new_row);
}

// The handler runs while its own accept is still in progress. The inner accepttext returns 1
// without raising the event again, which is why calls stays at 1.
TEST_F(DataWindowEdit, AcceptInsideTheItemChangeDoesNotRecurse) {
  int calls = 0;
  log.answer = [&](Event e, const EventArgs&) {
    if (e != Event::notify_itemchanged) return 0L;
    ++calls;
    EXPECT_EQ(dw.accepttext(), 1);
    dw.setitem(1, "lines_bz", Value("looked"));
    // The typed 3 is stored after the handler returns and overwrites this 99, while the text set
    // in the other column stays.
    dw.setitem(1, "lines_qty", dec("99"));
    return 0L;
  };
  EXPECT_EQ(type_and_accept("3"), 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(dw.getitemstring(1, "lines_bz").debug(), "looked");
  EXPECT_EQ(dw.getitemdecimal(1, "lines_qty").debug(), "3") << "the accepted text wins over the handler's own setitem";
}

// What an editchanged handler does: accept the text typed so far, keystroke by keystroke.
TEST_F(DataWindowEdit, AcceptWhileTypingKeepsTheEdit) {
  std::string typed;
  for (char key : std::string("12.5")) {
    typed += key;
    dw.set_edit_text(typed);
    EXPECT_EQ(dw.accepttext(), 1) << typed;
    EXPECT_EQ(dw.edit_text(), typed) << "the text being typed is not reformatted";
  }
  EXPECT_EQ(dw.getitemdecimal(1, "lines_qty").debug(), "12.5");
  // The four keystrokes give the values 1, 12, 12 and 12.5, so the third raises no event.
  EXPECT_EQ(log.lines.size(), 3u) << "\"12.\" is the value 12 again";
}

// The limit of 5 on lines_bz counts characters, not bytes. In UTF-8 each of these Chinese
// characters takes three bytes, so a cut after five bytes would split the second one.
TEST_F(DataWindowEdit, EditTextIsCutToTheCharacterLimit) {
  dw.setcolumn("lines_bz");
  dw.set_edit_text("abcdefgh");
  EXPECT_EQ(dw.edit_text(), "abcde");
  dw.set_edit_text("一二三四五六");
  EXPECT_EQ(dw.edit_text(), "一二三四五");
}

TEST_F(DataWindowEdit, MovingToAnotherCellAcceptsFirst) {
  dw.set_edit_text("4");
  EXPECT_EQ(dw.setrow(2), 1);
  EXPECT_EQ(dw.getitemdecimal(1, "lines_qty").debug(), "4");
  EXPECT_EQ(dw.edit_text(), "0") << "the edit now shows row 2";
  // Unlike a refusal that keeps the edit, result 2 leaves nothing pending, so the move to the next
  // column goes ahead.
  log.answer = [](Event e, const EventArgs&) { return e == Event::notify_itemchanged ? 2L : 0L; };
  dw.set_edit_text("9");
  EXPECT_EQ(dw.setcolumn("lines_dj"), 1) << "result 2 puts the old value back and lets the user go";
  EXPECT_EQ(dw.getcolumnname(), "lines_dj");
  EXPECT_EQ(dw.getitemdecimal(2, "lines_qty").debug(), "0");
}

// Without a row there is no cell to type into, so set_edit_text throws, yet accepttext still
// returns 1 because nothing is pending.
TEST_F(DataWindowEdit, EditingNeedsACurrentCell) {
  DataWindow empty(testing::lines_object());
  EXPECT_THROW(empty.set_edit_text("1"), CallFailed);
  EXPECT_EQ(empty.accepttext(), 1);
  EXPECT_EQ(empty.setrow(1), -1);
  EXPECT_THROW(dw.setcolumn("nothing"), CallFailed);
}

}  // namespace
}  // namespace rt::dw
