// The order states the module keeps through the received totals of the
// schema (kept by triggers), its indexes and the faster forms of the SQLite
// dialect are the states the upkeep's statements give over the plain
// definitions: the received totals summed from cl_rk by an aggregate view,
// the original indexes, and the statements sent in SQLite's syntax alone.
// A user saves, edits and deletes a random mix of receipts in the window —
// partial, over- and split receipts, removed and pruned lines, several
// suppliers, over orders whose states start out stale — and after each step
// the same lines, with the same upkeep run over the plain definitions, must
// give the same state to every order line, and the picker the same rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "purchase_receipts/d_gys_order_xz.h"
#include "purchase_receipts/order_status_upkeep.h"
#include "runtime/sql/sqlite_dialect.h"
#include "tests/purchase_receipts/w_clrk_bills_fixture.h"
#include "tests/support/test_server.h"

namespace purchase_receipts_test {
namespace {

using purchase_receipts::OrderStatusUpkeep;
using purchase_receipts::w_clrk;

const char* kSuppliers[] = {"G001", "G002", "G003"};

// The statements as written, in SQLite's syntax, without the faster forms.
class PlainDialect : public rt::sql::FaultyBackend {
 public:
  using FaultyBackend::FaultyBackend;
  std::string translate(const std::string& sql) override { return rt::sql::sqlite_syntax(sql); }
};

// The same database with the plain definitions, reached through the plain dialect.
class PlainDefinitions {
 public:
  PlainDefinitions() {
    rt::sql::DbError error;
    sqlca.attach(std::make_unique<PlainDialect>(rt::sql::SqliteBackend::open(db_.path(), &error)));
    std::vector<std::string> steps = {
        "DROP VIEW V_cgd_clrk",
        "CREATE VIEW V_cgd_clrk AS SELECT sbillno_id, ROUND(SUM(qty), 3) AS sum_qty, ROUND(SUM(pf), 2) AS sum_pf "
        "FROM cl_rk WHERE sbillno_id IS NOT NULL AND sbillno_id <> 0 GROUP BY sbillno_id",
    };
    for (const char* kind : {"index", "trigger"}) {
      const std::string names = test_support::query_value(sqlca, std::string("SELECT group_concat(name) FROM "
                                                                             "sqlite_master WHERE sql IS NOT NULL AND "
                                                                             "type = '") +
                                                                     kind + "' AND tbl_name IN ('cgd', 'cl_rk')")
                                    .debug();
      for (size_t at = 0; at < names.size();) {
        size_t comma = std::min(names.find(',', at), names.size());
        steps.push_back(std::string("DROP ") + kind + " " + names.substr(at, comma - at));
        at = comma + 1;
      }
    }
    for (const char* index :
         {"cl_rk_lsh ON cl_rk (lsh)", "cl_rk_rkrq ON cl_rk (rkrq)", "cl_rk_sbillno_id ON cl_rk (sbillno_id)",
          "cl_rk_gys ON cl_rk (gys)", "cgd_lsh ON cgd (lsh)", "cgd_khbh ON cgd (khbh)"})
      steps.push_back(std::string("CREATE INDEX ") + index);
    for (const std::string& step : steps) run(step);
  }

  void run(const std::string& sql) {
    ASSERT_EQ(test_support::execute_and_commit(sqlca, sql), 0) << sql << ": " << sqlca.sqlerrtext;
  }

  test_support::DemoDb db_{host::DatabaseContents::Empty};
  rt::sql::Transaction sqlca;
};

class OrderStatesEquivalence : public WClrkBills {
 protected:
  // What is proven is SQLite's faster forms against its plain ones.
  void SetUp() override {
    if (test_support::on_postgres()) GTEST_SKIP() << "the server runs the statements as written";
    WClrkBills::SetUp();
    plain = std::make_unique<PlainDefinitions>();
  }

  // Both databases receive the same statement.
  void both(const std::string& statement) {
    sql(statement);
    plain->run(statement);
  }

  // Suppliers, materials, and orders of random lines in random stale states;
  // with `unlinked`, a receipt line whose order line is empty, which keeps
  // "not In" from ever holding.
  void make_orders(std::mt19937& random, bool unlinked) {
    for (const char* table : {"cl_rk", "cgd", "supplier", "dzyj"}) both(std::string("DELETE FROM ") + table);
    for (const char* code : kSuppliers)
      both(std::string("INSERT INTO supplier (suppliercode, suppname) VALUES ('") + code + "', '供应商" + code + "')");
    both("INSERT INTO dzyj (bh, name, dw) VALUES ('Z0001', '铜版纸', '令'), ('Z0002', '胶版纸', '令')");
    const char* quantities[] = {"0", "1", "2.5", "10", "100", "NULL", "0.8"};
    const char* states[] = {"'新订单'", "'已完成'", "'1'", "'2'", "'3'", "NULL"};
    for (int line = 1; line <= 24; ++line) {
      both("INSERT INTO cgd (id, lsh, clbh, sl, zs, dj, khbh, shenghe_r, ddzt, zt) VALUES (" + std::to_string(line) +
           ", 'CG" + std::to_string(line / 3) + "', 'Z000" + std::to_string(1 + line % 2) + "', " +
           quantities[random() % std::size(quantities)] + ", 50, 2.5, '" + kSuppliers[(line / 3) % 3] + "', '" +
           (random() % 10 ? "0001" : "") + "', " + states[random() % std::size(states)] + ", " +
           std::to_string(random() % 2) + ")");
    }
    // A direct receipt, whose lines refer to no order line.
    both(
        "INSERT INTO cl_rk (lsh, rkrq, gys, clbh, qty, je, sbillno_id) VALUES ('0000000001', "
        "'2026-03-01 10:00:00', 'G002', 'Z0001', 5, 10, 0)");
    if (unlinked) both("UPDATE cl_rk SET sbillno_id = NULL");
  }

  // One random quantity for a line the picker appended.
  void choose_quantity(w_clrk& w, long line, std::mt19937& random) {
    switch (random() % 5) {
      case 0:
        return;  // the open quantity as offered
      case 1:
        EXPECT_TRUE(user.cell_type(w.dw_2, line, "cl_rk_qty", "0"));
        EXPECT_TRUE(user.cell_type(w.dw_2, line, "cl_rk_pf", "0"));  // pruned by the save
        return;
      default:
        EXPECT_TRUE(user.cell_type(w.dw_2, line, "cl_rk_qty", std::to_string(random() % 7) + ".5"));
    }
  }

  // A new receipt of random order lines of a random supplier; whether it was saved.
  bool new_bill(std::mt19937& random) {
    w_clrk& w = new_receipt(kSuppliers[random() % 3]);
    EXPECT_TRUE(user.cell_dblclick(w.dw_2, 0, ""));
    auto* picker = dynamic_cast<purchase_receipts::w_clrk_xz*>(app.find_open("w_clrk_xz"));
    if (picker == nullptr || picker->dw_1.rowcount() == 0) {
      if (picker) user.close(*picker);
      user.close(w);
      return false;
    }
    for (long row = 1; row <= picker->dw_1.rowcount(); ++row) {
      if (random() % 3 == 0) {
        EXPECT_TRUE(user.cell_tick(picker->dw_1, row, "xz"));
      }
    }
    EXPECT_TRUE(user.cell_tick(picker->dw_1, 1 + random() % picker->dw_1.rowcount(), "xz"));
    EXPECT_TRUE(user.click(picker->cb_1));
    for (long line = 1; line <= w.dw_2.rowcount(); ++line) choose_quantity(w, line, random);
    return save(w);
  }

  // A stored bill, its lines changed or removed at random.
  bool edited_bill(const std::string& lsh, std::mt19937& random) {
    w_clrk& w = loaded(lsh);
    for (long line = w.dw_2.rowcount(); line >= 1; --line) {
      if (random() % 4 == 0) {
        dialogs.queue_answer(1);  // removes the line
        EXPECT_TRUE(user.cell_click(w.dw_2, line, "compute_1"));
      } else if (random() % 2) {
        choose_quantity(w, line, random);
      }
    }
    return save(w);
  }

  // Whether the last notice says the lines were stored (the questions before it answered yes).
  bool went_through() {
    std::vector<std::string> said = told();
    return !said.empty() && said.back() == "信息提示 / 存盘成功！";
  }

  // Saves and closes the window; whether the save went through.
  bool save(w_clrk& w) {
    EXPECT_TRUE(user.click(w.cb_4));
    bool saved = went_through();
    saved_bill_ = w.lsh.debug();
    user.close(w);
    return saved;
  }

  bool deleted_bill(const std::string& lsh) {
    w_clrk& w = loaded(lsh);
    dialogs.queue_answer(1);
    EXPECT_TRUE(user.click(w.cb_3));
    bool deleted = went_through();
    user.close(w);
    return deleted;
  }

  std::vector<std::string> stored_bills() {
    std::vector<std::string> bills;
    rt::sql::Query q = db.sqlca().query("SELECT DISTINCT lsh FROM cl_rk WHERE gys IS NOT NULL ORDER BY lsh", {});
    while (q.next() == rt::sql::StepResult::Row) bills.push_back(q.get(0, rt::Type::String).as_string());
    return bills;
  }

  // The order lines of the stored lines of `lsh` that are no longer stored.
  std::set<long long> order_lines_gone(const std::string& lines_before) {
    std::set<long long> gone;
    rt::sql::Query q = db.sqlca().query("SELECT DISTINCT sbillno_id FROM (" + lines_before +
                                            ") WHERE sbillno_id <> 0 AND id NOT IN (SELECT id FROM cl_rk)",
                                        {});
    while (q.next() == rt::sql::StepResult::Row) gone.insert(q.get(0, rt::Type::Long).as_long());
    return gone;
  }

  // The plain database receives the lines as stored, then the same upkeep.
  void mirror_lines() {
    plain->run("DELETE FROM cl_rk");
    rt::sql::Query rows = db.sqlca().query(
        "SELECT 'INSERT INTO cl_rk (id, lsh, gys, clbh, qty, pf, sbillno_id) VALUES (' || id || ', ' || quote(lsh) || "
        "', ' || quote(gys) || ', ' || quote(clbh) || ', ' || quote(qty) || ', ' || quote(pf) || ', ' || "
        "quote(sbillno_id) || ')' FROM cl_rk",
        {});
    std::vector<std::string> inserts;
    while (rows.next() == rt::sql::StepResult::Row) inserts.push_back(rows.get(0, rt::Type::String).as_string());
    for (const std::string& insert : inserts) plain->run(insert);
  }

  void upkeep_after_save(const std::string& lsh, const std::set<long long>& gone) {
    mirror_lines();
    std::vector<rt::Value> removed(gone.begin(), gone.end());
    EXPECT_EQ(OrderStatusUpkeep::after_save(plain->sqlca, rt::Value(lsh), removed), std::nullopt);
    EXPECT_EQ(plain->sqlca.commit(), 0);
  }

  void upkeep_after_delete() {
    mirror_lines();
    EXPECT_EQ(OrderStatusUpkeep::after_delete(plain->sqlca), std::nullopt);
    EXPECT_EQ(plain->sqlca.commit(), 0);
  }

  static std::string order_states(rt::sql::Transaction& tx) {
    return test_support::query_value(tx,
                                     "SELECT group_concat(id || ':' || quote(zt) || ':' || quote(ddzt), ' ') FROM "
                                     "(SELECT * FROM cgd ORDER BY id)")
        .debug();
  }

  // The picker's list for a supplier: each line's received quantity and area, stored classes included.
  static std::vector<std::string> picker_rows(rt::sql::Transaction& tx, const char* supplier) {
    std::vector<std::string> rows;
    rt::sql::Query q = tx.query("SELECT id || ':' || quote(rk_sl) || ':' || quote(rk_pf) FROM (" +
                                    purchase_receipts::d_gys_order_xz().select + ")",
                                {supplier});
    while (q.next() == rt::sql::StepResult::Row) rows.push_back(q.get(0, rt::Type::String).as_string());
    std::sort(rows.begin(), rows.end());
    return rows;
  }

  // One random step of the user, mirrored over the plain definitions; what it did.
  std::string step(std::mt19937& random) {
    std::vector<std::string> bills = stored_bills();
    int kind = bills.empty() ? 0 : random() % 10;
    if (kind < 5) {
      bool saved = new_bill(random);
      if (saved) upkeep_after_save(saved_bill_, {});
      return saved ? "new bill " + saved_bill_ : "new bill, nothing saved";
    }
    const std::string lsh = bills[random() % bills.size()];
    if (kind < 8) {
      const std::string lines_before = stored_lines_of(lsh);
      bool saved = edited_bill(lsh, random);
      if (saved) upkeep_after_save(lsh, order_lines_gone(lines_before));
      return "edited " + lsh + (saved ? "" : ", nothing saved");
    }
    if (deleted_bill(lsh)) upkeep_after_delete();
    return "deleted " + lsh;
  }

  // The stored lines of a bill, as a query of their ids and order lines.
  std::string stored_lines_of(const std::string& lsh) {
    std::string values = test_support::query_value(db.sqlca(),
                                                   "SELECT group_concat('(' || id || ', ' || quote(sbillno_id) || "
                                                   "')', ', ') FROM cl_rk WHERE lsh = :lsh",
                                                   {lsh})
                             .debug();
    return "SELECT column1 AS id, column2 AS sbillno_id FROM (VALUES " + values + ")";
  }

  std::string saved_bill_;
  std::unique_ptr<PlainDefinitions> plain;
};

TEST_F(OrderStatesEquivalence, EveryStepGivesTheStatesOfThePlainDefinitions) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    make_orders(random, seed == 3);
    for (int n = 1; n <= 30; ++n) {
      std::string did = step(random);
      ASSERT_EQ(order_states(db.sqlca()), order_states(plain->sqlca)) << "step " << n << ": " << did;
      for (const char* supplier : kSuppliers)
        ASSERT_EQ(picker_rows(db.sqlca(), supplier), picker_rows(plain->sqlca, supplier))
            << "step " << n << ": " << did;
    }
  }
  EXPECT_TRUE(app.runtime_errors().empty());
}

}  // namespace
}  // namespace purchase_receipts_test
