/*
 * Prints to standard error what a click on cb_1 leaves behind, namely the row count, database
 * error, both dates and runtime errors, then retrieves dw_1 directly with wide arguments so that
 * the two row counts can be compared.
 */
#include <gtest/gtest.h>
#include <iostream>
#include "tests/purchase_receipts/observations.h"
#include "tests/purchase_receipts/w_clrk_fixture.h"
namespace purchase_receipts_test {
TEST_F(WClrkFixture, ZZDebug) {
  auto& w = open("");
  HandlerResults r(app);
  user.click(w.cb_1);
  std::cerr << "rows " << w.dw_1.rowcount() << " dberror " << r.last("w_clrk.dw_1.dberror") << " err " << db.sqlca().sqlerrtext << " res " << db.sqlca().sqlresult << "\n";
  std::cerr << w.uo_2.of_getdate().debug() << " " << w.uo_3.of_getdate().debug() << "\n";
  for (auto& e : app.runtime_errors()) std::cerr << e.where << ": " << e.what << "\n";
  long n = w.dw_1.retrieve(rt::Value("%"), rt::Value(rt::DateTime{{2026,1,1},{}}), rt::Value(rt::DateTime{{2026,12,1},{}}), rt::Value("%"));
  std::cerr << "direct " << n << " " << db.sqlca().sqlerrtext << "\n";
}
}
