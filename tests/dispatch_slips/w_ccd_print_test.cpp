// The slip print: after the question the slip form itself goes to the
// preview as it shows, saved or not, without the status label and field;
// the form shows and edits its status again once the preview has it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outside/w_dw_print_preview.h"
#include "tests/dispatch_slips/w_ccd_fixture.h"

namespace dispatch_slips_test {
namespace {

using outside::w_dw_print_preview;

const std::vector<std::string> kQuestion = {"系统提示 / 打印前请确认已经保存数据"};

class WCcdPrint : public WCcdFixture {
 protected:
  const w_dw_print_preview* print(w_ccd& w, int answer) {
    dialogs.queue_answer(answer);
    EXPECT_TRUE(user.click(w.cb_5));
    EXPECT_EQ(told(), kQuestion);
    return dynamic_cast<w_dw_print_preview*>(app.find_open("w_dw_print_preview"));
  }
};

TEST_F(WCcdPrint, ThePrintoutIsTheFormWithoutItsStatus) {
  w_ccd& w = loaded("0000000005");
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "bz", "未保存的备注"));
  const w_dw_print_preview* preview = print(w, 1);
  ASSERT_NE(preview, nullptr);
  const auto& shown = preview->snapshot();
  EXPECT_EQ(shown.dataobject, "d_ccd1");
  ASSERT_EQ(shown.rows.size(), 1u);
  EXPECT_EQ(shown.object("t_1")->text, "晨岭印刷出车单");
  EXPECT_FALSE(shown.object("t_2")->visible);
  EXPECT_FALSE(shown.object("zt")->visible);
  EXPECT_TRUE(shown.object("ccr")->visible);
  EXPECT_EQ(shown.cell(1, "lsh"), "0000000005");
  EXPECT_EQ(shown.cell(1, "bz"), "未保存的备注") << "printed as shown, saved or not";
  EXPECT_EQ(shown.cell(1, "lx"), "三轮电瓶车");
}

TEST_F(WCcdPrint, TheFormShowsItsStatusAgainForEverySlipAfter) {
  w_ccd& w = loaded("0000000005");
  ASSERT_NE(print(w, 1), nullptr);
  EXPECT_TRUE(w.dw_2.object_visible("t_2"));
  EXPECT_TRUE(w.dw_2.object_visible("zt"));
  EXPECT_EQ(w.dw_2.display_text(1, "zt"), "已结算");
  ASSERT_TRUE(user.cell_click(w.dw_1, row_of(w, "0000000002"), "lsh"));
  EXPECT_TRUE(w.dw_2.object_visible("zt"));
  EXPECT_TRUE(user.cell_pick(w.dw_2, 1, "zt", "1")) << "a slip shown later still edits its status";
}

TEST_F(WCcdPrint, TheSecondAnswerOrAnEmptyFormPrintsNothing) {
  w_ccd& w = loaded("0000000005");
  EXPECT_EQ(print(w, 2), nullptr);
  ASSERT_TRUE(user.click(w.cb_1));  // the search empties the form
  EXPECT_EQ(print(w, 1), nullptr) << "the question comes first, then nothing";
  EXPECT_TRUE(w.dw_2.object_visible("zt"));
}

}  // namespace
}  // namespace dispatch_slips_test
