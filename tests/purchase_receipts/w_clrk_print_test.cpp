// The purchase-receipt print: the current bill as stored, under the firm's
// name, filled with empty rows to whole pages of ten, in groups of thirteen,
// handed to the preview; nothing without a current bill or after "no".
#include <gtest/gtest.h>

#include <string>

#include "tests/purchase_receipts/w_clrk_bills_fixture.h"

namespace purchase_receipts_test {
namespace {

using outside::w_dw_print_preview;
using purchase_receipts::w_clrk;

const std::string kQuestion = "系统提示 / 打印前请确认已经保存数据";

// Bills are either demo data or written straight to cl_rk by store_bill(), so the print is tested
// without depending on the save. A test loads a bill, calls print() with the answer to give, and
// reads the snapshot of the preview that comes back.
class WClrkPrint : public WClrkBills {
 protected:
  // A stored bill of `lines` lines, each receiving order line 3 (quantity 1, 2, ...).
  void store_bill(const std::string& lsh, int lines) {
    // The quantity counts up with the line, so the last stored line of a bill has a quantity equal
    // to its number of lines. The paging test uses this to find where the stored lines end.
    for (int i = 1; i <= lines; ++i) {
      sql("INSERT INTO cl_rk (lsh, rkrq, gys, djr, clbh, qty, sbillno, sbillno_id, clgg) VALUES ('" + lsh +
          "', '2026-03-04 08:00:00', 'G001', '0101', 'Z0001', " + std::to_string(i) +
          ", 'CG2026030001', 3, '157g 787×1092')");
    }
  }

  // 打印 answered with `answer`: the preview it opened, or null.
  const w_dw_print_preview* print(w_clrk& w, int answer) {
    dialogs.queue_answer(answer);
    EXPECT_TRUE(user.click(w.cb_5));
    // Checked for either answer: the question must be the one thing said, so an error notice
    // during the print fails here.
    EXPECT_EQ(told(), std::vector<std::string>{kQuestion});
    return dynamic_cast<w_dw_print_preview*>(app.find_open("w_dw_print_preview"));
  }
};

TEST_F(WClrkPrint, RowsAreFilledToWholePagesOfTenAndGroupedByThirteen) {
  struct Case {
    const char* lsh;
    int lines;
    // 3 lines are filled up to 10, 10 lines get no extra page, and 13 lines go to 20.
    size_t rows;
  } cases[] = {{"0000000011", 3, 10}, {"0000000012", 10, 10}, {"0000000013", 13, 20}};
  for (const auto& c : cases) {
    store_bill(c.lsh, c.lines);
    w_clrk& w = loaded(c.lsh);
    const w_dw_print_preview* preview = print(w, 1);
    ASSERT_NE(preview, nullptr) << c.lsh;
    const auto& shown = preview->snapshot();
    ASSERT_EQ(shown.rows.size(), c.rows) << c.lines << " lines";
    EXPECT_EQ(shown.cell(c.lines, "cl_rk_qty"), std::to_string(c.lines) + ".00") << c.lines << " lines";
    EXPECT_EQ(shown.cell(c.lines, "dzyj_name"), "铜版纸") << c.lines << " lines";
    // For the bill of 10 lines this loop doesn't run. In fill rows the quantity is 0.00, not
    // blank, while the texts are empty.
    for (size_t row = c.lines + 1; row <= c.rows; ++row) {
      EXPECT_EQ(shown.cell(row, "cl_rk_qty"), "0.00") << "fill row " << row;
      EXPECT_EQ(shown.cell(row, "dzyj_name"), "") << "fill row " << row;
      EXPECT_EQ(shown.cell(row, "cl_rk_lsh"), "") << "fill row " << row;
    }
    ASSERT_EQ(shown.groups.size(), c.rows) << "the preview records each row's group";
    for (size_t row = 1; row <= c.rows; ++row) {
      // Groups don't follow the pages of ten: with 20 rows, rows 1 to 13 are group 1 and the fill
      // rows 14 to 20 are group 2. The cells count rows from 1, the groups vector from 0, hence
      // row - 1 below.
      EXPECT_EQ(shown.cell(row, "compute_1"), row <= 13 ? "1" : "2") << "group of row " << row;
      EXPECT_EQ(shown.groups[row - 1], row <= 13 ? "1" : "2") << "group of row " << row;
    }
    // Both windows are closed before the next bill, so that the next lookup by name finds that
    // bill's preview and not this one.
    user.close(*app.find_open("w_dw_print_preview"));
    user.close(w);
  }
}

TEST_F(WClrkPrint, TheTitleIsTheFirmsNameAboveTheKindOfBill) {
  w_clrk& w = loaded("0000000002");
  const w_dw_print_preview* preview = print(w, 1);
  ASSERT_NE(preview, nullptr);
  const auto& shown = preview->snapshot();
  EXPECT_EQ(shown.dataobject, "d_clrk_print");
  EXPECT_EQ(shown.object("t_3")->text, kFirm);
  EXPECT_EQ(shown.object("t_4")->text, "材料入库单");
  EXPECT_EQ(shown.object("t_5")->text, "注：此数量仅代表我司暂收数量，不代表实际结算数量。");
  EXPECT_EQ(shown.cell(1, "supplier_suppname"), "上海晨光纸业有限公司");
  EXPECT_EQ(shown.cell(1, "cl_rk_lsh"), "0000000002");
  // Hidden is not the same as absent: compute_1 still carries the group number that the paging
  // test reads.
  EXPECT_FALSE(shown.object("compute_1")->visible);
  EXPECT_FALSE(shown.object("cgd_clbh")->visible);
  EXPECT_FALSE(shown.object("cl_rk_clys")->visible);
  EXPECT_EQ(w.lsh.debug(), "0000000002") << "the print changes nothing of the window";
  // The fill rows go to the print and not to the window's grid, which keeps its two lines.
  EXPECT_EQ(w.dw_2.rowcount(), 2);
}

TEST_F(WClrkPrint, TheSecondAnswerRetrievesNothing) {
  w_clrk& w = loaded("0000000002");
  EXPECT_EQ(print(w, 2), nullptr);
  EXPECT_EQ(w.dw_3.rowcount(), 0);
  // A confirmed print puts the firm's name in t_3, so the untouched "text" shows that the second
  // answer stopped before the title was set.
  EXPECT_EQ(w.dw_3.object_text("t_3"), "text");
}

TEST_F(WClrkPrint, WithoutACurrentBillNothingIsAsked) {
  w_clrk& w = searched();
  // No answer is queued because no question may come up.
  ASSERT_TRUE(user.click(w.cb_5));
  EXPECT_TRUE(told().empty());
  EXPECT_EQ(app.find_open("w_dw_print_preview"), nullptr);
}

TEST_F(WClrkPrint, ADirectReceiptHasNoOrderLineToNameSupplierMaterialAndUnit) {
  w_clrk& w = loaded("0000000004");
  const w_dw_print_preview* preview = print(w, 1);
  ASSERT_NE(preview, nullptr);
  const auto& shown = preview->snapshot();
  ASSERT_EQ(shown.rows.size(), 10u);
  for (const char* column : {"supplier_suppname", "dzyj_name", "dzyj_dw"}) {
    EXPECT_EQ(shown.cell(1, column), "") << column;
  }
  // This value comes from the receipt line itself, which shows that row 1 is the stored line with
  // blank names and that a missing order line doesn't drop it from the print.
  EXPECT_EQ(shown.cell(1, "cl_rk_clgg"), "20L");
}

TEST_F(WClrkPrint, TheNewStatePrintsTheStoredCurrentBill) {
  w_clrk& w = loaded("0000000003");
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_rk_qty", "99"));  // never saved
  // 新增 empties the grid but leaves 0000000003 as the current bill. The print therefore has to read
  // the tables, and shows the stored 50.00 instead of the typed 99.
  ASSERT_TRUE(user.click(w.cb_2));
  const w_dw_print_preview* preview = print(w, 1);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->snapshot().rows.size(), 10u);
  EXPECT_EQ(preview->snapshot().cell(1, "cl_rk_lsh"), "0000000003");
  EXPECT_EQ(preview->snapshot().cell(1, "cl_rk_qty"), "50.00");
}

}  // namespace
}  // namespace purchase_receipts_test
