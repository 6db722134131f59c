// What a line takes from the keyboard is what the database stores: a value
// the column cannot keep exactly (more places than it has, more digits than
// the database stores exactly, a text longer than the column) is refused
// with the DataWindow's notice and the old value stays; what is taken comes
// back from the database as it was typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/purchase_receipts/w_clrk_bills_fixture.h"

namespace purchase_receipts_test {
namespace {

using purchase_receipts::w_clrk;

class WClrkValues : public WClrkBills {};

TEST_F(WClrkValues, AValueTheColumnCannotKeepExactlyIsRefusedAndWhatIsTakenRoundTrips) {
  const std::string remark(100, 'x');
  const struct {
    const char* column;
    std::string typed;
    bool taken;
  } cases[] = {
      {"cl_rk_qty", "123456789012345678901234567890", false},
      {"cl_rk_qty", "1234567890123.456", false},  // 16 significant digits
      {"cl_rk_qty", "1.2345", false},             // the column keeps 3 places
      {"cl_rk_qty", "999999999999.999", true},
      {"cl_rk_dj", "0.0001", true},
      {"cl_rk_bz", remark + "y", false},
      {"cl_rk_bz", remark, true},
  };
  w_clrk& w = new_receipt("G001");
  pick(w, {3});
  for (const auto& c : cases) {
    std::string before = w.dw_2.getitem(1, c.column).debug();
    ASSERT_TRUE(user.cell_type(w.dw_2, 1, c.column, c.typed));
    std::vector<std::string> notices = told();
    EXPECT_EQ(notices.size(), c.taken ? 0u : 1u) << c.column << " " << c.typed;
    EXPECT_EQ(w.dw_2.getitem(1, c.column).debug(), c.taken ? c.typed : before) << c.column << " " << c.typed;
  }
  ASSERT_TRUE(user.click(w.cb_4));
  ASSERT_EQ(told(), std::vector<std::string>{"信息提示 / 存盘成功！"});
  EXPECT_EQ(text("SELECT qty FROM cl_rk WHERE lsh = '0000000007'"), "999999999999.999");
  EXPECT_EQ(text("SELECT length(bz) FROM cl_rk WHERE lsh = '0000000007'"), "100");
  w.dw_2.retrieve(w.lsh);
  EXPECT_EQ(w.dw_2.getitemdecimal(1, "cl_rk_qty").debug(), "999999999999.999") << "read back exactly";
  EXPECT_EQ(w.dw_2.getitemdecimal(1, "cl_rk_dj").debug(), "0.0001");
}

}  // namespace
}  // namespace purchase_receipts_test
