// The issue print: the current bill as stored under the firm's title, the
// production-order number selected twice and placed once, the 规格
// and colour texts shown as stored, the using unit's name and the 合计 of the
// stored amounts; nothing without a current bill or after "no".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outside/w_dw_print_preview.h"
#include "tests/direct_issues/w_zemo_fixture.h"

namespace direct_issues_test {
namespace {

using outside::w_dw_print_preview;

const std::string kQuestion = "系统提示 / 打印前请确认已经保存数据";

class WZemoPrint : public WZemoFixture {
 protected:
  // 打印 answered with `answer`: the preview it opened, or null.
  const w_dw_print_preview* print(w_zemo& w, int answer) {
    dialogs.queue_answer(answer);
    EXPECT_TRUE(user.click(w.cb_5));
    EXPECT_EQ(told(), std::vector<std::string>{kQuestion});
    return dynamic_cast<w_dw_print_preview*>(app.find_open("w_dw_print_preview"));
  }
};

TEST_F(WZemoPrint, TheStoredBillPrintsUnderTheFirmsTitleWithTheTotalOfItsStoredAmounts) {
  // A stored amount that is not quantity × price: the total sums what is stored.
  sql("UPDATE cl_ck SET je = 500, jgcs = 'NONE' WHERE lsh = '0000000002' AND clbh = 'B0001'");
  w_zemo& w = loaded("0000000002");
  const w_dw_print_preview* preview = print(w, 1);
  ASSERT_NE(preview, nullptr);
  const auto& shown = preview->snapshot();
  EXPECT_EQ(shown.dataobject, "d_zemo_print");
  EXPECT_EQ(shown.object("t_2")->text, std::string(kFirm) + "材料出库单");
  ASSERT_EQ(shown.rows.size(), 2u);
  EXPECT_EQ(shown.cell(1, "cl_ck_lsh"), "0000000002");
  EXPECT_EQ(shown.cell(2, "dzyj_name"), "橡皮布");
  EXPECT_EQ(shown.cell(2, "cl_ck_clgg"), "1060×880") << "a stored text no list row holds shows as it is";
  EXPECT_EQ(shown.cell(2, "cl_ck_clys"), "蓝色");
  EXPECT_EQ(shown.cell(2, "cl_ck_suppname"), "本厂装订车间") << "the using unit's name";
  EXPECT_EQ(shown.cell(1, "cl_ck_suppname"), "") << "no such supplier";
  EXPECT_EQ(shown.cell(1, "compute_2"), "741.00") << "500 + 241 stored, not 555 + 241";

  // The production-order number: two columns of one name, the second placed, hidden.
  std::vector<size_t> at;
  for (size_t i = 0; i < shown.columns.size(); ++i) {
    if (shown.columns[i] == "cl_ck_sbillno") at.push_back(i);
  }
  EXPECT_EQ(at, (std::vector<size_t>{0, 11}));
  EXPECT_EQ(shown.rows[0][0], "SC2026030021");
  EXPECT_EQ(shown.rows[0][11], "SC2026030021");
  ASSERT_NE(shown.object("cl_ck_sbillno"), nullptr);
  EXPECT_FALSE(shown.object("cl_ck_sbillno")->visible);
  EXPECT_EQ(w.dw_2.rowcount(), 2) << "the print changes nothing of the window";
}

TEST_F(WZemoPrint, UnsavedEditsAndTheNewStatePrintTheStoredCurrentBill) {
  w_zemo& w = loaded("0000000003");
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_ck_qty", "99"));
  ASSERT_TRUE(user.click(w.cb_2));
  const w_dw_print_preview* preview = print(w, 1);
  ASSERT_NE(preview, nullptr);
  ASSERT_EQ(preview->snapshot().rows.size(), 1u);
  EXPECT_EQ(preview->snapshot().cell(1, "cl_ck_lsh"), "0000000003");
  EXPECT_EQ(preview->snapshot().cell(1, "cl_ck_qty"), "50");
}

TEST_F(WZemoPrint, TheSecondAnswerOrNoCurrentBillPrintsNothing) {
  w_zemo& w = searched();
  ASSERT_TRUE(user.click(w.cb_5));
  EXPECT_TRUE(told().empty()) << "no current bill: not even the question";
  highlight(w, "0000000001");
  EXPECT_EQ(print(w, 2), nullptr);
  EXPECT_EQ(w.dw_3.rowcount(), 0);
  EXPECT_EQ(w.dw_3.object_text("t_2"), "text");
}

}  // namespace
}  // namespace direct_issues_test
