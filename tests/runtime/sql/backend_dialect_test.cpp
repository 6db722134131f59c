// Every statement reaches the backend in that backend's own dialect: the
// transaction and the DataWindow engine ask the backend to translate, so a
// second backend brings its own. The dialect here is SQLite's with one rule
// more, the module's table `ledger` stored as `bill`: a statement that skipped
// the backend's translation would find no such table.
#include <gtest/gtest.h>

#include "runtime/dw/datawindow.h"
#include "runtime/sql/sqlite_backend.h"
#include "runtime/sql/transaction.h"
#include "tests/seams/faulty_backend.h"

namespace rt::sql {
namespace {

// With no fault armed the fault-injecting backend only forwards, which makes
// it the base for a backend that differs in its dialect alone.
class LedgerDialect : public FaultyBackend {
 public:
  using FaultyBackend::FaultyBackend;
  std::string translate(const std::string& sql) override {
    std::string out = FaultyBackend::translate(sql);
    for (size_t at; (at = out.find("ledger")) != std::string::npos;) out.replace(at, 6, "bill");
    return out;
  }
};

class BackendDialect : public ::testing::Test {
 protected:
  void SetUp() override {
    DbError error;
    sqlca.attach(std::make_unique<LedgerDialect>(SqliteBackend::open(":memory:", &error)));
    ASSERT_EQ(sqlca.execute("create table bill (lsh varchar(10) primary key, qty integer)"), 0);
  }
  long stored(const char* lsh) {
    Value qty = Value::null(Type::Long);
    sqlca.select_into("select qty from bill where lsh = :lsh", {lsh}, {&qty});
    return qty.is_null() ? -1 : static_cast<long>(qty.as_long());
  }

  Transaction sqlca;
};

TEST_F(BackendDialect, TheTransactionSendsEveryStatementThroughTheBackendsTranslation) {
  ASSERT_EQ(sqlca.execute("insert into ledger values (:lsh, :qty)", {"0000000001", Value(2L)}), 0) << sqlca.sqlerrtext;
  ASSERT_EQ(sqlca.commit(), 0);
  EXPECT_EQ(stored("0000000001"), 2);
  Value qty = Value::null(Type::Long);
  EXPECT_EQ(sqlca.select_into("select qty + 1 from ledger where lsh = :lsh", {"0000000001"}, {&qty}), 0)
      << sqlca.sqlerrtext;
  EXPECT_EQ(qty.debug(), "3");
  Cursor rows(sqlca, "select lsh from ledger where qty = :qty", {Value(2L)});
  ASSERT_EQ(rows.open(), 0) << sqlca.sqlerrtext;
  Value lsh;
  EXPECT_EQ(rows.fetch({&lsh}), 0);
  EXPECT_EQ(lsh.debug(), "0000000001");
}

TEST_F(BackendDialect, TheDataWindowRetrievesAndWritesThroughTheBackendsTranslation) {
  dw::Definition ledger;
  ledger.name = "d_test_ledger";
  ledger.select = "SELECT ledger.lsh, ledger.qty FROM ledger WHERE ledger.lsh like :a1";
  ledger.arguments = {{"a1", Type::String}};
  ledger.columns = {{.name = "lsh", .dbname = "ledger.lsh", .updatable = true, .key = true},
                    {.name = "qty", .dbname = "ledger.qty", .type = Type::Long, .updatable = true}};
  ledger.update_table = "ledger";
  dw::DataWindow dw(ledger);
  dw.settransobject(sqlca);
  long row = dw.insertrow(0);
  dw.setitem(row, "lsh", "0000000002");
  dw.setitem(row, "qty", Value(5L));
  ASSERT_EQ(dw.update(), 1) << sqlca.sqlerrtext;
  ASSERT_EQ(sqlca.commit(), 0);
  EXPECT_EQ(stored("0000000002"), 5);
  ASSERT_EQ(dw.retrieve("%"), 1) << sqlca.sqlerrtext;
  dw.setitem(1, "qty", Value(6L));
  ASSERT_EQ(dw.update(), 1) << sqlca.sqlerrtext;
  ASSERT_EQ(sqlca.commit(), 0);
  EXPECT_EQ(stored("0000000002"), 6);
}

}  // namespace
}  // namespace rt::sql
