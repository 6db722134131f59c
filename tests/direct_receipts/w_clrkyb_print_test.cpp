// The direct-receipt print: the current bill's lines as stored, no more rows,
// under the firm's name followed by the bill kind, with the order number
// selected twice under one name and 合计 adding the stored amounts; nothing
// without a current bill or after "no".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/direct_receipts/w_clrkyb_fixture.h"

namespace direct_receipts_test {
namespace {

using outside::w_dw_print_preview;

const std::vector<std::string> kQuestion = {"系统提示 / 打印前请确认已经保存数据"};

class WClrkybPrint : public WClrkybFixture {
 protected:
  // 打印 answered with `answer`: the preview it opened, or null.
  const w_dw_print_preview* print(w_clrkyb& w, int answer) {
    // The answer is queued first because the question is raised and answered while the click is
    // being handled; queued afterwards, it would come too late for this box.
    dialogs.queue_answer(answer);
    EXPECT_TRUE(user.click(w.cb_5));
    EXPECT_EQ(told(), kQuestion);
    // A preview that was not opened is looked up as null, and the cast keeps it null, so callers
    // test the result before reading a snapshot from it.
    return dynamic_cast<w_dw_print_preview*>(app.find_open("w_dw_print_preview"));
  }
};

TEST_F(WClrkybPrint, TheBillsLinesAsStoredUnderOneTitleLine) {
  // This third line has a material and a receiving unit without a master record, and a null je
  // beside a quantity of 1 and a price of 99. The three gaps are what separate stored values from
  // looked-up and computed ones further down.
  sql("INSERT INTO cl_rk (lsh, rkrq, gys, djr, zt, ck, clbh, qty, dj, je, sbillno, jgcs) VALUES ('0000000004', "
      "'2026-03-06 16:00:00', 'G004', '0201', '0', '辅料仓库', 'X9', 1, 99, NULL, 'SC2026030015', 'Z999')");
  w_clrkyb& w = loaded("0000000004");
  const w_dw_print_preview* preview = print(w, 1);
  ASSERT_NE(preview, nullptr);
  const auto& shown = preview->snapshot();
  EXPECT_EQ(shown.dataobject, "d_clrkyb_print");
  ASSERT_EQ(shown.rows.size(), 3u) << "no empty rows are added";
  EXPECT_EQ(shown.object("t_2")->text, std::string(kFirm) + "材料入库单");
  EXPECT_EQ(shown.cell(1, "supplier_suppname"), "苏州恒达包装材料有限公司");
  EXPECT_EQ(shown.cell(1, "cl_rk_lsh"), "0000000004");
  const std::vector<std::string> line_1 = {shown.cell(1, "dzyj_name"), shown.cell(1, "dzyj_dw"),
                                           shown.cell(1, "cl_rk_je"), shown.cell(1, "supplier_jgcsname")};
  EXPECT_EQ(line_1, (std::vector<std::string>{"润版液", "桶", "850", "本厂印刷车间"}));
  // Row 3 is the line inserted above. Its names come out empty instead of the row being dropped,
  // and compute_1 still shows 99.00, which is 1 × 99, although the stored amount is null.
  const std::vector<std::string> unknown = {shown.cell(3, "dzyj_name"), shown.cell(3, "dzyj_dw"),
                                            shown.cell(3, "supplier_jgcsname"), shown.cell(3, "compute_1")};
  EXPECT_EQ(unknown, (std::vector<std::string>{"", "", "", "99.00"})) << "no material, no receiving unit";
  // 850 and 2,410 make 3,260.00. Had the total used compute_1 instead, the third line would have
  // raised it to 3,359.00.
  EXPECT_EQ(shown.cell(1, "compute_2"), "3,260.00") << "合计 adds the stored amounts only";
  EXPECT_FALSE(shown.object("compute_1")->visible);
  EXPECT_EQ(shown.object("t_5")->text, "合计：");
}

TEST_F(WClrkybPrint, TheOrderNumberIsSelectedTwiceUnderOneNameAndShownHidden) {
  w_clrkyb& w = loaded("0000000004");
  const w_dw_print_preview* preview = print(w, 1);
  ASSERT_NE(preview, nullptr);
  const auto& shown = preview->snapshot();
  ASSERT_GE(shown.columns.size(), 14u);
  EXPECT_EQ(shown.columns[0], "cl_rk_sbillno");
  // Positions in columns and in rows[0] count from 0, so index 12 is the thirteenth selected
  // column, while cell() counts rows from 1. Reading by position is the only way to see both
  // columns, since a lookup by name yields a single value.
  EXPECT_EQ(shown.columns[12], "cl_rk_sbillno");
  EXPECT_EQ(shown.columns[13], "supplier_jgcsname");
  EXPECT_EQ(shown.rows[0][0], "SC2026030015");
  EXPECT_EQ(shown.rows[0][12], "SC2026030015");
  EXPECT_EQ(shown.cell(1, "cl_rk_sbillno"), "SC2026030015");
  EXPECT_FALSE(shown.object("cl_rk_sbillno")->visible);
  EXPECT_FALSE(shown.object("cl_rk_sbillno_t")->visible);
}

TEST_F(WClrkybPrint, NoCurrentBillOrTheSecondAnswerPrintsNothing) {
  w_clrkyb& w = searched();
  // The search has listed bills but none has been picked, so the click ends before the question.
  // That is why the print helper, which expects the question, is not used here.
  ASSERT_TRUE(user.click(w.cb_5));
  EXPECT_TRUE(told().empty());
  ASSERT_TRUE(user.cell_click(w.dw_1, row_of(w, "0000000004"), "lsh"));
  // Answer 2 still goes through the question, which the helper checks, but opens no preview.
  EXPECT_EQ(print(w, 2), nullptr);
  EXPECT_EQ(w.dw_3.rowcount(), 0);
  // The title object still holds its initial text, so the firm's name and bill kind are not
  // written before the question is answered with 1.
  EXPECT_EQ(w.dw_3.object_text("t_2"), "text");
}

}  // namespace
}  // namespace direct_receipts_test
