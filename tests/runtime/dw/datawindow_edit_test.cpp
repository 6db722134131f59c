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
    dw.set_notifier(log.notifier());
    dw.insertrow(0);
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

TEST_F(DataWindowEdit, ItemChangeResultDecidesWhetherTheValueIsTaken) {
  struct Case {
    long answer;
    long accepted;
    const char* qty;
    bool still_pending;
    const char* edit_text;
    Lines events;
  } cases[] = {
      {0, 1, "7", false, "7", {"notify_itemchanged row=1 dwo=lines_qty data=7"}},
      {1,
       -1,
       "0",
       true,
       "7",
       {"notify_itemchanged row=1 dwo=lines_qty data=7", "itemerror row=1 dwo=lines_qty data=7"}},
      {2, -1, "0", false, "0", {"notify_itemchanged row=1 dwo=lines_qty data=7"}},
  };
  for (const auto& c : cases) {
    dw.reset();
    dw.insertrow(0);
    dw.setrow(1);
    log.lines.clear();
    log.answer = [&](Event e, const EventArgs&) { return e == Event::notify_itemchanged ? c.answer : 0L; };
    EXPECT_EQ(type_and_accept("7"), c.accepted) << "answer " << c.answer;
    EXPECT_EQ(dw.getitemdecimal(1, "lines_qty").debug(), c.qty) << "answer " << c.answer;
    EXPECT_EQ(dw.edit_pending(), c.still_pending) << "answer " << c.answer;
    EXPECT_EQ(dw.edit_text(), c.edit_text) << "answer " << c.answer;
    EXPECT_EQ(log.lines, c.events) << "answer " << c.answer;
  }
}

TEST_F(DataWindowEdit, TextTheColumnCannotHoldRaisesItemError) {
  struct Case {
    const char* column;
    const char* text;
  } cases[] = {{"lines_qty", "abc"}, {"lines_pf", "12.505"}, {"lines_rkrq", "2026-13-01"}};
  for (const auto& c : cases) {
    log.lines.clear();
    dw.setcolumn(c.column);
    EXPECT_EQ(type_and_accept(c.text), -1) << c.text;
    EXPECT_EQ(log.lines, Lines{std::string("itemerror row=1 dwo=") + c.column + " data=" + c.text}) << c.text;
    EXPECT_TRUE(dw.edit_pending());
    EXPECT_EQ(dw.setrow(2), -1) << "the refused edit keeps the cell";
    dw.set_edit_text("");
    EXPECT_EQ(dw.accepttext(), 1);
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

TEST_F(DataWindowEdit, AnUnchangedValueRaisesNothing) {
  for (const char* text : {"0", "0.000", " 0"}) {
    EXPECT_EQ(type_and_accept(text), 1) << text;
  }
  dw.setcolumn("lines_bz");
  EXPECT_EQ(type_and_accept(""), 1) << "an empty edit over a null text";
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(dw.getitemstatus(1), RowStatus::new_row);
}

TEST_F(DataWindowEdit, AcceptInsideTheItemChangeDoesNotRecurse) {
  int calls = 0;
  log.answer = [&](Event e, const EventArgs&) {
    if (e != Event::notify_itemchanged) return 0L;
    ++calls;
    EXPECT_EQ(dw.accepttext(), 1);
    dw.setitem(1, "lines_bz", Value("looked"));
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
  EXPECT_EQ(log.lines.size(), 3u) << "\"12.\" is the value 12 again";
}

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
  log.answer = [](Event e, const EventArgs&) { return e == Event::notify_itemchanged ? 2L : 0L; };
  dw.set_edit_text("9");
  EXPECT_EQ(dw.setcolumn("lines_dj"), 1) << "result 2 puts the old value back and lets the user go";
  EXPECT_EQ(dw.getcolumnname(), "lines_dj");
  EXPECT_EQ(dw.getitemdecimal(2, "lines_qty").debug(), "0");
}

TEST_F(DataWindowEdit, EditingNeedsACurrentCell) {
  DataWindow empty(testing::lines_object());
  EXPECT_THROW(empty.set_edit_text("1"), CallFailed);
  EXPECT_EQ(empty.accepttext(), 1);
  EXPECT_EQ(empty.setrow(1), -1);
  EXPECT_THROW(dw.setcolumn("nothing"), CallFailed);
}

}  // namespace
}  // namespace rt::dw
