// The slip delete: the slip the form shows leaves ccd and the highlighted
// row leaves the list; with an empty form only the row goes, and a delete
// the database refuses keeps the slip stored and listed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dispatch_slips/w_ccd_fixture.h"

namespace dispatch_slips_test {
namespace {

const char* const kQuestion = "系统提示 / 是否确认删除此条记录";

class WCcdDelete : public WCcdFixture {
 protected:
  // 删除 answered with `answer`: what the dialogs said after the question.
  std::vector<std::string> delete_answering(w_ccd& w, int answer) {
    dialogs.queue_answer(answer);
    EXPECT_TRUE(user.click(w.cb_3));
    std::vector<std::string> said = told();
    EXPECT_FALSE(said.empty());
    if (said.empty()) return said;
    EXPECT_EQ(said.front(), kQuestion);
    return {said.begin() + 1, said.end()};
  }
};

TEST_F(WCcdDelete, TheShownSlipIsDeletedAndItsRowRemoved) {
  w_ccd& w = loaded("0000000003");
  EXPECT_EQ(delete_answering(w, 1), kSaved);
  EXPECT_EQ(count("SELECT count(*) FROM ccd WHERE lsh = '0000000003'"), 0);
  EXPECT_EQ(count("SELECT count(*) FROM ccd"), 5);
  EXPECT_EQ(row_of(w, "0000000003"), 0);
  EXPECT_EQ(w.dw_1.rowcount(), 5);
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_EQ(w.lsh.debug(), "0000000003") << "the current slip is left as it was";
  EXPECT_EQ(w.zt.debug(), "edit");
  EXPECT_FALSE(db.sqlca().in_write());
}

TEST_F(WCcdDelete, WithAnEmptyFormOnlyTheHighlightedRowGoes) {
  w_ccd& w = loaded("0000000003");
  ASSERT_TRUE(user.cell_click(w.dw_1, row_of(w, "0000000004"), "lsh"));
  w.dw_2.reset();  // as after a failed retrieve of the clicked slip
  EXPECT_EQ(delete_answering(w, 1), kSaved);
  EXPECT_EQ(count("SELECT count(*) FROM ccd"), 6) << "nothing is deleted from ccd";
  EXPECT_EQ(row_of(w, "0000000004"), 0);
}

TEST_F(WCcdDelete, NothingHappensWithoutAHighlightedRowOrOnTheSecondAnswer) {
  w_ccd& w = searched();
  ASSERT_TRUE(user.click(w.cb_3));
  EXPECT_TRUE(told().empty()) << "no question without a highlighted row";
  ASSERT_TRUE(user.cell_click(w.dw_1, 1, "lsh"));
  EXPECT_TRUE(delete_answering(w, 2).empty());
  EXPECT_EQ(count("SELECT count(*) FROM ccd"), 6);
  EXPECT_EQ(w.dw_1.rowcount(), 6);
  EXPECT_EQ(w.dw_2.rowcount(), 1);
}

TEST_F(WCcdDelete, ARefusedDeleteKeepsTheSlipStoredAndListedAndASecondOneCarriesItOut) {
  refuse("keep_slips", "BEFORE DELETE ON ccd", "locked");
  w_ccd& w = loaded("0000000003");
  EXPECT_EQ(delete_answering(w, 1), kFailed);
  EXPECT_EQ(count("SELECT count(*) FROM ccd WHERE lsh = '0000000003'"), 1);
  EXPECT_GT(row_of(w, "0000000003"), 0);
  EXPECT_FALSE(db.sqlca().in_write());

  allow("keep_slips", "ccd");
  EXPECT_EQ(delete_answering(w, 1), kSaved);
  EXPECT_EQ(count("SELECT count(*) FROM ccd WHERE lsh = '0000000003'"), 0);
}

}  // namespace
}  // namespace dispatch_slips_test
