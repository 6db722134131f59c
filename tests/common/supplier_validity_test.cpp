/*
 * Checks SupplierValidity::is_valid, which runs the count statement handed to it and accepts a
 * code when exactly one supplier row carries it. The first test stores one row for G001 and two
 * for G002, then asks about each code, about an unknown, an empty and a null one, in both
 * wordings. The second gives it a connection on which the statement cannot succeed.
 */
#include "common/supplier_validity.h"

#include <gtest/gtest.h>

#include "runtime/sql/sqlite_backend.h"
#include "tests/support/demo_db.h"

namespace {

using common::SupplierValidity;
using test_support::DemoDb;
using test_support::execute_and_commit;

// The two receipt windows word the count differently.
constexpr const char* kPurchaseWording = "select count ( *) from supplier where suppliercode =:gys";
constexpr const char* kDirectWording = "SELECT count ( *) From supplier Where suppliercode =:gys";

struct SupplierCase {
  rt::Value code;
  bool valid;
};

TEST(SupplierValidity, ExactlyOneSupplierRowMakesACodeValid) {
  DemoDb db(host::DatabaseContents::Empty);
  for (const char* row :
       {"('G001', '上海晨光纸业有限公司')", "('G002', '杭州华美油墨有限公司')", "('G002', '杭州华美油墨厂')"})
    ASSERT_EQ(
        execute_and_commit(db.sqlca(), std::string("insert into supplier (suppliercode, suppname) values ") + row), 0)
        << db.sqlca().sqlerrtext;
  const SupplierCase cases[] = {
      {"G001", true},  {"G002", false},  // two rows carry it
      {"G999", false}, {"", false},     {rt::Value::null(rt::Type::String), false},
  };
  for (const char* statement : {kPurchaseWording, kDirectWording})
    for (const SupplierCase& c : cases)
      EXPECT_EQ(SupplierValidity::is_valid(db.sqlca(), c.code, statement), c.valid)
          << statement << " " << c.code.debug();
}

TEST(SupplierValidity, ACountThatFailsRefusesTheCode) {
  // This database gets no schema, so the count fails for want of a supplier table, and the failure
  // must read as a refusal.
  rt::sql::Transaction no_tables;
  ASSERT_TRUE(rt::sql::connect_sqlite(no_tables, ":memory:"));
  EXPECT_FALSE(SupplierValidity::is_valid(no_tables, "G001", kPurchaseWording));
}

}  // namespace
