// The window's three DataWindow objects over the demo receipts: what the bill
// list, the line grid and the print layout show, as their definitions say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/purchase_receipts/w_clrk_fixture.h"

namespace purchase_receipts_test {
namespace {

// Colours carry red in the lowest byte: 0x006464 is red 100, green 100, blue 0, which is olive.
// Read with red in the highest byte it would be teal.
constexpr long kWhite = 0xFFFFFF, kBlack = 0, kOlive = 0x006464, kGreen = 0x00FF00;

class ReceiptObjectsTest : public WClrkFixture {
 protected:
  void SetUp() override {
    // The base set-up has to run before the window is opened. w is a pointer because the window
    // does not exist until then, and each test gets a newly opened one.
    WClrkFixture::SetUp();
    w = &open("");
  }
  purchase_receipts::w_clrk* w = nullptr;
};

TEST_F(ReceiptObjectsTest, BillListShowsOneRowPerBillUnapprovedFirst) {
  auto& list = w->dw_1;
  list.retrieve(rt::Value("%"), rt::Value(rt::DateTime{{2000, 1, 1}, {}}),
                rt::Value(rt::DateTime{{2100, 12, 31}, {23, 59, 59}}), rt::Value("%"));
  std::vector<std::string> order;
  for (long row = 1; row <= list.rowcount(); ++row) order.push_back(list.getitemstring(row, "lsh").as_string());
  // Bills 2 and 4 form the unapproved group and come first; within each group the numbers ascend.
  // Other tests rely on these positions, for example bill 5 at row 5.
  EXPECT_EQ(order, (std::vector<std::string>{"0000000002", "0000000004", "0000000001", "0000000003", "0000000005",
                                             "0000000006"}));
  EXPECT_EQ(list.display_text(1, "gys"), "上海晨光纸业有限公司");
  EXPECT_EQ(list.display_text(1, "djr"), "王强");
  // The display text, not the stored code: this row's status is stored as 0. It can be read even
  // though the column itself is hidden, as checked below.
  EXPECT_EQ(list.display_text(1, "zt"), "未结算");
  EXPECT_EQ(list.display_text(3, "shsj"), "2026-02-21");
  EXPECT_EQ(list.display_text(1, "rkrq"), "2026-03-03 14:20:00");
  EXPECT_FALSE(list.object_visible("zt"));
  EXPECT_FALSE(list.object_visible("zt_t"));
}

TEST_F(ReceiptObjectsTest, BillListMarksApprovedBillsAndLocksSettledSuppliers) {
  rt::dw::DataWindow& list = w->dw_1;  // the engine's textcolor, not the control's property
  list.retrieve(rt::Value("%"), rt::Value(rt::DateTime{{2000, 1, 1}, {}}),
                rt::Value(rt::DateTime{{2100, 12, 31}, {23, 59, 59}}), rt::Value("%"));
  // Row 1 is bill 2 (not approved, status 0); row 5 is bill 5 (approved, status 1).
  EXPECT_EQ(list.background(1, "lsh"), kWhite);
  EXPECT_EQ(list.textcolor(1, "gys"), kBlack);
  EXPECT_EQ(list.background(5, "rkrq"), kOlive);
  EXPECT_EQ(list.textcolor(5, "shr"), kGreen);
  EXPECT_FALSE(list.is_protected(1, "gys"));
  EXPECT_TRUE(list.is_protected(5, "gys"));
  // Protection and editability are asked separately: the bill number cannot be edited even on a
  // row whose supplier is open to change.
  EXPECT_FALSE(list.can_edit(1, "lsh"));
  EXPECT_TRUE(list.can_edit(1, "gys"));
}

TEST_F(ReceiptObjectsTest, NewHeaderRowStartsUnsettled) {
  // Nothing has been retrieved, so the appended row is row 1. The test sets no value, which means
  // the "0" comes with the new row.
  w->dw_1.insertrow(0);
  EXPECT_EQ(w->dw_1.getitemstring(1, "zt"), rt::Value("0"));
  EXPECT_TRUE(w->dw_1.getitemstring(1, "gys").is_null());
}

TEST_F(ReceiptObjectsTest, LineGridShowsTheOrderLinesMaterialAndTotals) {
  auto& grid = w->dw_2;
  // Asserted rather than expected, because the checks below read rows 1 and 2.
  ASSERT_EQ(grid.retrieve(rt::Value("0000000002")), 2);
  EXPECT_EQ(grid.display_text(1, "dzyj_name"), "铜版纸");
  EXPECT_EQ(grid.display_text(2, "dzyj_name"), "胶版纸");
  EXPECT_EQ(grid.display_text(1, "compute_1"), "×");
  EXPECT_EQ(grid.display_text(1, "compute_2"), "260.00");
  EXPECT_EQ(grid.display_text(1, "compute_3"), "300.00");
  EXPECT_EQ(grid.display_text(1, "cl_rk_pf"), "25,782.12");
  std::vector<std::string> editable;
  // Names are gathered in the definition's column order, so reordering the columns changes the
  // result just as a change in editability does.
  for (const auto& c : grid.definition().columns) {
    if (grid.can_edit(1, c.name)) editable.push_back(c.name);
  }
  EXPECT_EQ(editable, (std::vector<std::string>{"cl_rk_qty", "cl_rk_pf", "cl_rk_bz", "cl_rk_dj"}));
}

TEST_F(ReceiptObjectsTest, LineGridWritesBackOnlyReceiptColumnsByLineId) {
  auto& grid = w->dw_2;
  grid.retrieve(rt::Value("0000000002"));
  grid.setitem(1, "cl_rk_qty", rt::Decimal(70));
  grid.deleterow(2);
  // Lines 2 and 3 of the demo are bill 2's; only the changed receipt column is written.
  EXPECT_EQ(grid.plan().text(),
            "DELETE FROM cl_rk WHERE id = ? | 3\n"
            "UPDATE cl_rk SET qty = ? WHERE id = ? AND ( qty = ? OR ( qty IS NULL AND ? IS NULL ) ) | 70, 2, 60, 60");
}

TEST_F(ReceiptObjectsTest, PrintLayoutTakesSupplierAndMaterialFromTheOrderLine) {
  auto& print = w->dw_3;
  ASSERT_EQ(print.retrieve(rt::Value("0000000003")), 3);
  EXPECT_EQ(print.display_text(1, "supplier_suppname"), "杭州华美油墨有限公司");
  EXPECT_EQ(print.display_text(1, "dzyj_name"), "胶印油墨");
  EXPECT_EQ(print.display_text(2, "cl_rk_qty"), "20.50");
  EXPECT_EQ(print.object_text("t_3"), "text");
  EXPECT_EQ(print.object_text("t_4"), "材料入库单");
  EXPECT_FALSE(print.object_visible("cgd_clbh"));
  EXPECT_FALSE(print.object_visible("cl_rk_clys_t"));
  EXPECT_FALSE(print.object_visible("compute_1"));
  // Appended after the three retrieved rows as row 4. It has no order line behind it, so the
  // material name is empty, while the quantity shows as 0.00.
  print.insertrow(0);
  EXPECT_EQ(print.display_text(4, "cl_rk_qty"), "0.00");
  EXPECT_EQ(print.display_text(4, "dzyj_name"), "");
}

TEST_F(ReceiptObjectsTest, PrintOfADirectReceiptShowsNoSupplier) {
  auto& print = w->dw_3;
  // Both lines must come back although no order line supplies them with a supplier; the layout
  // leaves the name empty and still shows the receipt's own columns.
  ASSERT_EQ(print.retrieve(rt::Value("0000000004")), 2);
  EXPECT_EQ(print.display_text(1, "supplier_suppname"), "");
  EXPECT_EQ(print.display_text(1, "cl_rk_clgg"), "20L");
}

}  // namespace
}  // namespace purchase_receipts_test
