// The purchase-receipt save on a database file whose disk is full: refused
// whole with 存盘失败！ and the bill kept in the window, then stored once
// there is room again. Run in the SQLite pass, on a small file system of the
// test's own.
#include <gtest/gtest.h>

#include "host/database.h"
#include "runtime/sql/sqlite_backend.h"
#include "tests/purchase_receipts/w_clrk_bills_fixture.h"
#include "tests/support/file_system_faults.h"

namespace purchase_receipts_test {
namespace {

using purchase_receipts::w_clrk;

class WClrkDiskFull : public WClrkBills {
 protected:
  void SetUp() override {
    if (db.on_server()) GTEST_SKIP() << "the SQLite pass runs this";
    if (!disk.mounted()) GTEST_SKIP() << "this machine does not let the test mount a file system";
    WClrkBills::SetUp();
    std::string error;
    ASSERT_TRUE(host::Database::create(disk.path("materials.db"), host::DatabaseContents::Demo, error)) << error;
    ASSERT_TRUE(rt::sql::connect_sqlite(db.sqlca(), disk.path("materials.db"))) << db.sqlca().sqlerrtext;
  }

  test_support::SmallFileSystem disk{8 << 20};
};

TEST_F(WClrkDiskFull, TheSaveIsRefusedWholeAndGoesThroughOnceThereIsRoom) {
  w_clrk& w = new_receipt("G003");
  pick(w, {8, 9});
  disk.fill();
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), std::vector<std::string>{"出错提示 / 存盘失败！"});
  EXPECT_EQ(w.zt.debug(), "new");
  EXPECT_EQ(w.dw_2.rowcount(), 2);
  EXPECT_FALSE(db.sqlca().in_write());
  disk.make_room();
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000007'"), 0) << "nothing of the bill was kept";
  EXPECT_EQ(cgd(8, "zt"), "0");
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(told(), std::vector<std::string>{"信息提示 / 存盘成功！"});
  EXPECT_EQ(count("SELECT count(*) FROM cl_rk WHERE lsh = '0000000007'"), 2);
}

}  // namespace
}  // namespace purchase_receipts_test
