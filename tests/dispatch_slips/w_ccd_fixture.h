// The dispatch-slip window opened as the host opens it (see
// BillWindowFixture), with the user's usual moves over the demo data: a list
// whose status column can be edited, a new slip filled in the form, stored
// slips of a test's own; tests assert on what the dialogs said, what the
// window shows and what ccd holds.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch_slips/w_ccd.h"
#include "tests/support/bill_window_fixture.h"

namespace dispatch_slips_test {

using dispatch_slips::w_ccd;
using test_support::column_texts;
using test_support::HandlerResults;

inline const std::vector<std::string> kSaved = {"信息提示 / 存盘成功！"};
inline const std::vector<std::string> kFailed = {"出错提示 / 存盘失败！"};

class WCcdFixture : public test_support::BillWindowFixture<w_ccd> {
 protected:
  explicit WCcdFixture(host::DatabaseContents contents = host::DatabaseContents::Demo)
      : BillWindowFixture("w_ccd", contents) {}

  // A slip of the test's own; `zt` is an SQL literal.
  void store_slip(const std::string& lsh, const std::string& ccr, const std::string& sj,
                  const std::string& zt = "'0'") {
    sql("INSERT INTO ccd (lsh, ccr, sj, zt, je) VALUES ('" + lsh + "', '" + ccr + "', '" + sj + "', " + zt + ", 10)");
  }

  // 新增, then the driver, the vehicle type and the dispatch date as a user enters them.
  w_ccd& new_slip(const std::string& driver = "李建国") {
    w_ccd& w = open("");
    EXPECT_TRUE(user.click(w.cb_2));
    EXPECT_TRUE(user.cell_type(w.dw_2, 1, "ccr", driver));
    EXPECT_TRUE(user.cell_pick(w.dw_2, 1, "lx", "大货车"));
    EXPECT_TRUE(user.cell_dropdown(w.dw_2, 1, "sj"));
    EXPECT_TRUE(user.calendar_pick(w, {2026, 3, 16}));
    return w;
  }

  // The window with the slips listed and the list's status column in the
  // tab order, as a cancelled 新增 leaves it.
  w_ccd& editable_list() {
    w_ccd& w = open("");
    EXPECT_TRUE(user.click(w.cb_2));
    EXPECT_TRUE(user.click(w.cb_2));
    EXPECT_TRUE(user.click(w.cb_1));
    return w;
  }

  static std::vector<std::string> listed(w_ccd& w) { return column_texts(w.dw_1, "lsh"); }

  // A slip's stored fields ("ccr, lx"), "|"-joined, a null one as "null".
  std::string stored(const std::string& lsh, const std::string& fields) {
    return test_support::rows_text(db.sqlca(), "SELECT " + fields + " FROM ccd WHERE lsh = '" + lsh + "'");
  }
};

}  // namespace dispatch_slips_test
