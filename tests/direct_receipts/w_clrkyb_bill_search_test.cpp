// The direct-receipt bill search: the region rule deciding whose bills a user
// sees, the hidden status and warehouse filters with the warehouse pattern
// kept in `ck`, the supplier pattern and day bounds, and the supplier filter
// list of short names rebuilt on every focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/direct_receipts/w_clrkyb_fixture.h"

namespace direct_receipts_test {
namespace {

using Bills = std::vector<std::string>;

class WClrkybBillSearch : public WClrkybFixture {
 protected:
  // One line of a bill for data the demo does not hold.
  void line(const char* lsh, const char* djr, const char* zt = "'0'", const char* ck = "''") {
    sql(std::string("INSERT INTO cl_rk (lsh, rkrq, gys, djr, zt, ck) VALUES ('") + lsh +
        "', '2026-03-12 10:00:00', 'G004', '" + djr + "', " + zt + ", " + ck + ")");
  }
  Bills search(w_clrkyb& w) {
    EXPECT_TRUE(user.click(w.cb_1));
    return column_texts(w.dw_1, "lsh");
  }
};

// Demo registrars: 0101 and 0102 of 东区, 0201 of 西区, 0003 with no region.
TEST_F(WClrkybBillSearch, TheRegionRuleListsTheBillsOfTheUsersRegionOnly) {
  line("0000000101", "0003");  // a registrar without a region: never listed
  line("0000000102", "0301");  // a registrar whose region is the empty text
  sql("INSERT INTO empoyee (empcode, empname, quyu) VALUES ('0301', '孙丽', '')");
  outside::set_privileged_user("admin");
  const Bills every_region = {"0000000002", "0000000004", "0000000102", "0000000001",
                              "0000000003", "0000000005", "0000000006"};
  const struct {
    const char* what;
    rt::Value user;
    Bills listed;
  } cases[] = {
      {"the privileged user code, without an employee row", "admin", every_region},
      {"an employee of the head office", "0002", every_region},
      {"an employee of 西区", "0201", {"0000000004"}},
      {"an employee of 东区", "0102", {"0000000002", "0000000001", "0000000003", "0000000005", "0000000006"}},
      {"an employee whose region is null", "0003", {}},
      {"a user code no employee carries", "7777", {"0000000102"}},
  };
  w_clrkyb& w = open("");
  for (const auto& c : cases) {
    outside::gs_userid = c.user;
    EXPECT_EQ(search(w), c.listed) << c.what;
  }
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(WClrkybBillSearch, HiddenStatusAndWarehouseListsNarrowWhenTheyHoldAText) {
  line("0000000101", "0101", "'3'", "'辅料仓库'");
  line("0000000102", "0101", "NULL");  // null status or warehouse: never listed
  line("0000000103", "0101", "'0'", "NULL");
  const struct {
    rt::Value status, warehouse;
    const char* ck;
    Bills listed;
  } cases[] = {
      {"", "", "%", {"0000000002", "0000000004", "0000000101", "0000000001", "0000000003", "0000000005", "0000000006"}},
      {"已取消", "", "%", {"0000000101"}},
      {"结算中", "", "%", {"0000000005"}},
      {"", "辅料", "%辅料%", {"0000000004", "0000000101"}},
      {"未结算", "辅料", "%辅料%", {"0000000004"}},
      {rt::Value::null(rt::Type::String),
       rt::Value::null(rt::Type::String),
       "%",
       {"0000000002", "0000000004", "0000000101", "0000000001", "0000000003", "0000000005", "0000000006"}},
  };
  w_clrkyb& w = open("");
  for (const auto& c : cases) {
    w.ddlb_1.text = c.status;  // no user can reach the hidden lists
    w.ddlb_2.text = c.warehouse;
    EXPECT_EQ(search(w), c.listed) << c.status.debug() << " / " << c.warehouse.debug();
    EXPECT_EQ(outside::ck.debug(), c.ck);
  }
}

TEST_F(WClrkybBillSearch, PrefixSupplierAndDayBoundsNarrowAndTheSearchLeavesNoCurrentBill) {
  line("0000000101", "0101");
  sql("UPDATE cl_rk SET rkrq = '2026-03-12 23:59:59.500000' WHERE lsh = '0000000101'");
  w_clrkyb& w = loaded("0000000004");
  ASSERT_EQ(w.dw_2.rowcount(), 2);
  user.set_date(w.uo_2, rt::Date{2026, 3, 6});
  user.set_date(w.uo_3, rt::Date{2026, 3, 12});
  EXPECT_EQ(search(w), (Bills{"0000000004", "0000000005", "0000000006"})) << "to 23:59:59 of the last day";
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_EQ(w.lsh, rt::Value(""));
  EXPECT_EQ(w.zt, rt::Value("edit"));
  user.type(w.sle_1, "00000000");
  w.ddlb_3.text = "G005:永丰纸业";
  EXPECT_EQ(search(w), Bills{"0000000005"});
}

// The list's statement orders nothing: its items in code order.
std::vector<std::string> sorted(std::vector<std::string> items) {
  std::sort(items.begin(), items.end());
  return items;
}

TEST_F(WClrkybBillSearch, TheSupplierListOffersTheShortNamesOfTheReceiptsSuppliers) {
  w_clrkyb& w = open("");
  w.ddlb_3.text = "G004:恒达包装";
  for (int focus = 0; focus < 2; ++focus) {
    ASSERT_TRUE(user.focus(w.ddlb_3));
    EXPECT_EQ(sorted(w.ddlb_3.items()), (std::vector<std::string>{"G001:晨光纸业", "G002:华美油墨", "G003:新印版材",
                                                                  "G004:恒达包装", "G005:永丰纸业"}))
        << "focus " << focus + 1;
    EXPECT_EQ(w.ddlb_3.text, rt::Value("G004:恒达包装"));
  }
}

}  // namespace
}  // namespace direct_receipts_test
