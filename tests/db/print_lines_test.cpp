// The prints of the bill windows over a database whose every supplier code
// is carried by two supplier rows: each stored line prints once.
#include <gtest/gtest.h>

#include "direct_issues/d_zemo_print.h"
#include "direct_receipts/d_clrkyb_print.h"
#include "dispatch_slips/d_ccd1.h"
#include "purchase_receipts/d_clrk_print.h"
#include "runtime/dw/datawindow.h"
#include "tests/support/demo_db.h"

namespace {

using test_support::DemoDb;
using test_support::query_value;

TEST(PrintLines, EveryStoredLinePrintsOnceWhateverTheSupplierCodesAreCarriedBy) {
  DemoDb db;
  ASSERT_EQ(db.sqlca().execute("INSERT INTO supplier (suppliercode, suppname, jc) "
                               "SELECT suppliercode, suppname || '（旧）', jc FROM supplier"),
            0)
      << db.sqlca().sqlerrtext;
  ASSERT_EQ(db.sqlca().commit(), 0);
  struct Case {
    const rt::dw::Definition& print;
    const char* bill;
    const char* lines;  // the bill's stored lines
    const char* total;  // the print's 合计 and the sum it must show; "" for none
    const char* stored_total;
  } cases[] = {
      {purchase_receipts::d_clrk_print(), "0000000002", "SELECT count(*) FROM cl_rk WHERE lsh = :lsh", "", ""},
      {direct_receipts::d_clrkyb_print(), "0000000004", "SELECT count(*) FROM cl_rk WHERE lsh = :lsh", "compute_2",
       "SELECT sum(je) FROM cl_rk WHERE lsh = :lsh"},
      {direct_issues::d_zemo_print(), "0000000001", "SELECT count(*) FROM cl_ck WHERE lsh = :lsh", "compute_2",
       "SELECT sum(je) FROM cl_ck WHERE lsh = :lsh"},
      {dispatch_slips::d_ccd1(), "0000000001", "SELECT count(*) FROM ccd WHERE lsh = :lsh", "", ""},
  };
  for (const Case& c : cases) {
    rt::dw::DataWindow print(c.print);
    print.settransobject(db.sqlca());
    long stored = query_value(db.sqlca(), c.lines, {rt::Value(c.bill)}, rt::Type::Long).as_long();
    ASSERT_GT(stored, 0) << c.print.name;
    ASSERT_EQ(print.retrieve(rt::Value(c.bill)), stored) << c.print.name;
    if (*c.total == '\0') continue;
    rt::Value sum = query_value(db.sqlca(), c.stored_total, {rt::Value(c.bill)}, rt::Type::Decimal);
    EXPECT_EQ(print.getitemdecimal(1, c.total).debug(), sum.debug()) << c.print.name;
  }
}

}  // namespace
