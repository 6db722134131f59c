// What the module relies on the schema for: defaults of the columns no
// handler sets, exact decimal sums in the views, canonical datetimes, and a
// demo whose stored states agree with one another.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/demo_db.h"

namespace {

using test_support::DemoDb;
using test_support::execute_and_commit;
using test_support::query_value;

// Dereferences the parse result unchecked, so the text must be a valid decimal.
rt::Value decimal(const char* text) { return *rt::Decimal::parse(text); }
rt::Value at(int day, int hour, int minute, int second, int microsecond = 0) {
  return rt::DateTime{{2026, 3, day}, {hour, minute, second, microsecond}};
}

// Reads any single whole number, not only a count: several tests pass a select of zt.
long long count(rt::sql::Transaction& tx, const std::string& sql, const std::vector<rt::Value>& params = {}) {
  return query_value(tx, sql, params, rt::Type::Long).as_long();
}

// Commits after every statement, so later reads see stored data. A failed assert leaves this
// helper alone; the test itself runs on.
void run(rt::sql::Transaction& tx, const std::string& sql, const std::vector<rt::Value>& params = {}) {
  ASSERT_EQ(execute_and_commit(tx, sql, params), 0) << sql << ": " << tx.sqlerrtext;
}

struct DefaultCase {
  const char* insert;
  // Joining makes nulls show: one null column would turn the whole text null, whereas "0||0|0"
  // proves that zt, sh and sbillno_id are 0 and that ck is an empty text.
  const char* read;  // the defaulted columns joined into one text
  const char* expected;
};

TEST(SchemaDefaults, ColumnsNoHandlerSetsGetTheirDefaults) {
  const DefaultCase cases[] = {
      {"insert into cl_rk (lsh, clbh, qty) values ('0000000001', 'Z0001', 1)",
       "select zt || '|' || ck || '|' || sh || '|' || sbillno_id from cl_rk", "0||0|0"},
      {"insert into cl_ck (lsh, clbh, qty) values ('0000000001', 'Z0001', 1)",
       "select zt || '|' || ck || '|' || sh from cl_ck", "0||0"},
      {"insert into ccd (lsh, ccr) values ('0000000001', '李建国')", "select zt from ccd", "0"},
  };
  // One database serves all cases because each writes to a different table, so each read finds a
  // single row.
  DemoDb db(host::DatabaseContents::Empty);
  for (const DefaultCase& c : cases) {
    run(db.sqlca(), c.insert);
    EXPECT_EQ(query_value(db.sqlca(), c.read).debug(), c.expected) << c.insert;
  }
  EXPECT_GT(count(db.sqlca(), "select min(id) from cl_rk"), 0);  // identities never 0
}

TEST(SchemaDefaults, ABillSavedWithoutStatusOrWarehouseIsListedBySearch) {
  DemoDb db(host::DatabaseContents::Empty);
  // The receipt search accepts only a djr found among the employees of a matching quyu, so without
  // this row nothing would be listed whatever the defaults are.
  run(db.sqlca(), "insert into empoyee (empcode, empname, quyu) values ('0101', '王强', '东区')");
  // zt and ck are left out on purpose. The search tests both with like, and null is not even like
  // '%', so a column without a default would hide the bill.
  run(db.sqlca(),
      "insert into cl_rk (lsh, rkrq, gys, djr, clbh, qty) values "
      "('0000000001', '2026-03-10 10:00:00', 'G004', '0101', 'F0001', 10)");
  run(db.sqlca(), "insert into ccd (lsh, ccr, sj) values ('0000000001', '李建国', '2026-03-10 08:00:00')");
  const char* direct_receipts =
      "select count(*) from (SELECT DISTINCT cl_rk.lsh, cl_rk.rkrq, cl_rk.zt, cl_rk.wfcode, cl_rk.gys, cl_rk.djr, "
      "cl_rk.ck, cl_rk.sh, cl_rk.shr, cl_rk.shsj FROM cl_rk WHERE ( cl_rk.lsh like :a1 ) AND ( cl_rk.rkrq >= :a2 ) "
      "AND ( cl_rk.rkrq <= :a3 ) AND ( cl_rk.zt like :a4 ) AND cl_rk.ck like :a5 AND gys like :a6 and djr in "
      "(select empcode from empoyee where quyu like :a7)) as listed";
  const char* slips =
      "select count(*) from (SELECT ccd.id, ccd.ccr, ccd.sj, ccd.bz, ccd.je, ccd.zdr, ccd.zdsj, ccd.lx, ccd.lsh, "
      "ccd.zt FROM ccd where lsh like :a1 and sj >=:a2 and sj <:a3 and ccr like :a4 and zt like :a5) as listed";
  EXPECT_EQ(count(db.sqlca(), direct_receipts, {"%", at(10, 0, 0, 0), at(10, 23, 59, 59), "%", "%", "%", "%"}), 1);
  EXPECT_EQ(count(db.sqlca(), slips, {"%", at(10, 0, 0, 0), at(10, 23, 59, 59), "%", "%"}), 1);
}

TEST(SchemaDefaults, DirectReceiptLinesLeaveTheOpenLineStatementWorking) {
  DemoDb db;
  run(db.sqlca(), "update cgd set zt = 1 where id = 8");  // an order line nothing was received on
  // This line names no order line and relies on the default of sbillno_id. With a null among the
  // selected values, NOT IN is never true, and the statement below would reopen nothing.
  run(db.sqlca(),
      "insert into cl_rk (lsh, rkrq, gys, djr, clbh, qty) values "
      "('0000000007', '2026-03-10 10:00:00', 'G004', '0101', 'F0001', 10)");
  run(db.sqlca(), "update cgd Set zt =0 Where cgd.id not In ( SELECT sbillno_id From cl_rk )");
  EXPECT_EQ(count(db.sqlca(), "select zt from cgd where id = 8"), 0);
}

struct ReceivedCase {
  std::vector<const char*> receipts;
  // The zt expected on an order line of 0.8: 1 when the receipts reach it, otherwise 0.
  long long complete;
};

TEST(SchemaViews, ReceivedTotalsCompareExactlyWithTheOrderedQuantity) {
  // Eight times 0.1, added in binary floating point, falls just short of 0.8, so the second case
  // would stay open with inexact sums. 0.7 + 0.099 is 0.799 and must not be rounded up to
  // completion. Without receipts the sum is null, ifnull makes it 0, and the line stays open.
  const ReceivedCase cases[] = {
      {{"0.7", "0.1"}, 1},
      {{"0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1"}, 1},
      {{"0.3", "0.3", "0.2"}, 1},
      {{"0.7", "0.099"}, 0},
      {{}, 0},
  };
  for (const ReceivedCase& c : cases) {
    DemoDb db(host::DatabaseContents::Empty);
    run(db.sqlca(),
        "insert into cgd (id, lsh, clbh, sl, khbh, shenghe_r) values (1, 'CG1', 'Z0005', 0.8, 'G005', '0001')");
    for (const char* qty : c.receipts)
      run(db.sqlca(), "insert into cl_rk (lsh, clbh, qty, sbillno_id) values ('0000000001', 'Z0005', :qty, 1)",
          {decimal(qty)});
    run(db.sqlca(),
        "update cgd set zt = 1 where sl <= (SELECT ifnull(sum(sum_qty),0) FROM V_cgd_clrk WHERE "
        "sbillno_id = cgd.id)");
    EXPECT_EQ(count(db.sqlca(), "select zt from cgd where id = 1"), c.complete) << c.receipts.size() << " receipts";
  }
}

// The kept totals against the sum over the lines, after every kind of write:
// lines added, removed, given another quantity, area or order line, and
// order lines that are empty, 0 or (on SQLite) not a number. Each backend
// lists the totals in its own words.
struct TotalsListing {
  // "2" and "2.0" are the same order line written in two ways and must end up in one total.
  std::vector<const char*> order_lines;
  const char* each;  // one total as text
  // %s marks where the text of one total goes; it has to occur once, since listing replaces the
  // first and only the first.
  const char* joined;
};

TEST(SchemaViews, ReceivedTotalsFollowEveryWriteOfTheLines) {
  const TotalsListing sqlite{{"NULL", "0", "1", "2", "3", "2.0", "'x'"},
                             "quote(sbillno_id) || ':' || quote(sum_qty) || ':' || quote(sum_pf)",
                             "group_concat(%s, ' ')"};
  const TotalsListing server{{"NULL", "0", "1", "2", "3", "2.0"},
                             "concat_ws(':', coalesce(sbillno_id::text, 'NULL'), coalesce(sum_qty::text, 'NULL'), "
                             "coalesce(sum_pf::text, 'NULL'))",
                             "string_agg(%s, ' ' ORDER BY sbillno_id)"};
  DemoDb db(host::DatabaseContents::Empty);
  const TotalsListing& words = db.on_server() ? server : sqlite;
  const char* amounts[] = {"NULL", "0", "0.7", "0.1", "12.345", "-1", "3"};
  // Folds all totals into a single text, so two sets of rows compare as two strings. Null and 0
  // are written differently, so a total that is null can't pass for one that is 0.
  auto listing = [&](const std::string& rows) {
    std::string joined = words.joined;
    joined.replace(joined.find("%s"), 2, words.each);
    return "SELECT " + joined + " FROM (" + rows + ") AS totals";
  };
  // The reference: the totals computed afresh from the lines, leaving out null and 0 order lines
  // and rounding quantity to 3 places and area to 2.
  const std::string plain = listing(
      "SELECT sbillno_id, ROUND(SUM(qty), 3) AS sum_qty, ROUND(SUM(pf), 2) AS sum_pf FROM cl_rk WHERE sbillno_id IS "
      "NOT NULL AND sbillno_id <> 0 GROUP BY sbillno_id ORDER BY sbillno_id");
  // The same listing over the view; it selects * and so depends on the view having the columns
  // sbillno_id, sum_qty and sum_pf.
  const std::string kept = listing("SELECT * FROM V_cgd_clrk ORDER BY sbillno_id");
  // The seed is fixed, so a failing run can be repeated on the same backend.
  std::mt19937 random(5);
  auto any = [&](const auto& values) { return std::string(values[random() % std::size(values)]); };
  for (int step = 0; step < 300; ++step) {
    std::string write;
    // Two of the five outcomes insert, which keeps rows coming in against the deletions. The
    // modulo conditions on id make updates and deletes hit several lines at once, or sometimes
    // none.
    switch (random() % 5) {
      case 0:
      case 1:
        write = "INSERT INTO cl_rk (lsh, qty, pf, sbillno_id) VALUES ('0000000001', " + any(amounts) + ", " +
                any(amounts) + ", " + any(words.order_lines) + ")";
        break;
      case 2:
        write = "UPDATE cl_rk SET qty = " + any(amounts) + ", pf = " + any(amounts) +
                " WHERE id % 3 = " + std::to_string(random() % 3);
        break;
      case 3:
        write = "UPDATE cl_rk SET sbillno_id = " + any(words.order_lines) +
                " WHERE id % 4 = " + std::to_string(random() % 4);
        break;
      default:
        write = "DELETE FROM cl_rk WHERE id % 5 = " + std::to_string(random() % 5);
    }
    run(db.sqlca(), write);
    // Compared after each write and stopped at the first difference, so the statement printed is
    // the one after which the totals parted.
    ASSERT_EQ(query_value(db.sqlca(), kept).debug(), query_value(db.sqlca(), plain).debug()) << write;
  }
}

TEST(SchemaViews, StockIsReceiptsLessIssuesAsAnExactDecimal) {
  DemoDb db(host::DatabaseContents::Empty);
  for (const char* qty : {"0.7", "0.1"})
    run(db.sqlca(), "insert into cl_rk (lsh, clbh, qty) values ('0000000001', 'Z0005', :qty)", {decimal(qty)});
  run(db.sqlca(), "insert into cl_ck (lsh, clbh, qty) values ('0000000001', 'Z0005', :qty)", {decimal("0.3")});
  // The view lists issues with a negative quantity, so one sum over it gives the stock: 0.7 + 0.1
  // - 0.3 = 0.5.
  rt::Value stock =
      query_value(db.sqlca(), "select sum(qty) from V_cljcmx_kc where clbh = :clbh", {"Z0005"}, rt::Type::Decimal);
  EXPECT_EQ(stock, decimal("0.5")) << stock.debug();
  // A material without any movement gives null, not 0, and whoever reads the stock has to expect
  // that.
  EXPECT_TRUE(query_value(db.sqlca(), "select sum(qty) from V_cljcmx_kc where clbh = 'B0001'").is_null());
}

// The steps of a statement's plan that read a table whose name starts with
// `tables`, one a line. Each backend words its plan its own way.
struct Plan {
  const char* explain;
  // Counted from 0: SQLite's plan rows are id, parent, an unused column and the detail text, so
  // the text is column 3; the server's plan has a single column.
  int step_column;
  // What stands before a table name in a step, such as " " in "SEARCH cl_rk" or " on " in "Index
  // Only Scan using cl_rk_clbh on cl_rk".
  std::string reads_a_table;
};
const Plan kSqlitePlan{"EXPLAIN QUERY PLAN", 3, " "};
const Plan kServerPlan{"EXPLAIN", 0, " on "};

std::string table_reads(DemoDb& db, const std::string& tables, const std::string& sql,
                        const std::vector<rt::Value>& params) {
  const Plan& p = db.on_server() ? kServerPlan : kSqlitePlan;
  rt::sql::Query plan = db.sqlca().query(std::string(p.explain) + " " + sql, params);
  EXPECT_TRUE(plan.ok()) << db.sqlca().sqlerrtext;
  std::string reads;
  // The EXPECT above doesn't stop the function, so the loop tests ok again before it touches a
  // plan that failed.
  while (plan.ok() && plan.next() == rt::sql::StepResult::Row) {
    std::string step = plan.get(p.step_column, rt::Type::String).as_string();
    if (step.find(p.reads_a_table + tables) == std::string::npos) continue;
    // The server's node without its indent, its arrow and its costs.
    step = step.substr(step.find_first_not_of(" ->"));
    // Cuts at the two spaces and bracket that open the server's costs. SQLite's steps have none;
    // find then gives npos and the whole step is kept.
    reads += step.substr(0, step.find("  (")) + "\n";
  }
  return reads;
}

// The lookup runs on every keystroke: both tables read by index, never scanned.
TEST(SchemaViews, TheStockOfOneMaterialIsReadFromTheCoveringIndexesOnly) {
  DemoDb db(host::DatabaseContents::Empty);
  // The prefix "cl_" catches the reads of both receipts and issues. The expected text leaves no
  // room for further steps, so an additional scan of either table fails too. A covering index
  // holds all the columns needed, so the rows themselves are not visited.
  EXPECT_EQ(table_reads(db, "cl_", "select sum(qty) from V_cljcmx_kc where clbh = :clbh", {"Z0005"}),
            db.on_server() ? "Index Only Scan using cl_rk_clbh on cl_rk\n"
                             "Index Only Scan using cl_ck_clbh on cl_ck\n"
                           : "SEARCH cl_rk USING COVERING INDEX cl_rk_clbh (clbh=?)\n"
                             "SEARCH cl_ck USING COVERING INDEX cl_ck_clbh (clbh=?)\n");
}

// The picker and the upkeep read one order line's totals per line they list.
TEST(SchemaViews, TheTotalsOfOneOrderLineAreReadFromTheKeyAlone) {
  DemoDb db(host::DatabaseContents::Empty);
  // On SQLite the view reads the table cgd_received; the server knows the relation under its own
  // name, in lower case because it folds unquoted names.
  EXPECT_EQ(table_reads(db, db.on_server() ? "v_cgd_clrk" : "cgd_received",
                        "select sum_qty, sum_pf from V_cgd_clrk where sbillno_id = :id", {rt::Value(7LL)}),
            db.on_server() ? "Index Only Scan using v_cgd_clrk_pkey on v_cgd_clrk\n"
                           : "SEARCH cgd_received USING PRIMARY KEY (sbillno_id=?)\n");
}

// The picker matches the supplier whatever its case; an index must be able to
// narrow that match (the server is told to avoid scans to show that one can).
TEST(SchemaViews, TheOrderLinesOfASupplierAreFoundByAnIndexWhateverTheCase) {
  DemoDb db(host::DatabaseContents::Empty);
  if (db.on_server()) run(db.sqlca(), "SET enable_seqscan TO off");
  // SQLite turns the like into a range on the index, which it can do only if the index compares
  // without regard to case. On the server the index step is listed as well, because the index name
  // cgd_khbh also starts with "cgd".
  EXPECT_EQ(table_reads(db, "cgd", "select lsh from cgd where khbh like 'g001'", {}),
            db.on_server() ? "Bitmap Heap Scan on cgd\nBitmap Index Scan on cgd_khbh\n"
                           : "SEARCH cgd USING INDEX cgd_khbh (khbh>? AND khbh<?)\n");
}

TEST(SchemaDatetimes, OnlyTheCanonicalTextIsStored) {
  if (test_support::on_postgres())
    GTEST_SKIP() << "a TIMESTAMP holds a time, not a text: any form reads back canonical";
  // A fraction is either absent or six digits that are not all zero: .000001 is stored, while .5
  // and .000000 are refused. So each moment has one text only, which comparisons by text depend
  // on. The 30th of February and hour 24 have the right shape but are no real times.
  const std::pair<const char*, bool> cases[] = {
      {"2026-03-01 10:00:00", true},        {"2026-03-01 23:59:59.500000", true},  {"2026-03-01", false},
      {"2026-03-01T10:00:00", false},       {"2026-03-01 10:00:00.000000", false}, {"2026-03-01 10:00:00.5", false},
      {"2026-3-1 10:00:00", false},         {"2026-02-30 10:00:00", false},        {"2026-03-01 24:00:00", false},
      {"2026-03-01 10:00:00.000001", true},
  };
  DemoDb db(host::DatabaseContents::Empty);
  for (const auto& [text, stored] : cases)
    EXPECT_EQ(execute_and_commit(db.sqlca(), "insert into cl_rk (lsh, rkrq) values ('0000000001', :rkrq)", {text}) == 0,
              stored)
        << text;
}

TEST(SchemaDatetimes, BoundDatetimesAreStoredCanonically) {
  DemoDb db(host::DatabaseContents::Empty);
  // The half second is bound as 500000 microseconds and must come back with all six digits; the
  // whole second below must come back with none.
  run(db.sqlca(), "insert into ccd (lsh, sj) values ('0000000001', :sj)", {at(1, 23, 59, 59, 500000)});
  run(db.sqlca(), "insert into ccd (lsh, sj) values ('0000000002', :sj)", {at(1, 8, 0, 0)});
  EXPECT_EQ(query_value(db.sqlca(), "select sj from ccd where lsh = '0000000001'").debug(),
            "2026-03-01 23:59:59.500000");
  EXPECT_EQ(query_value(db.sqlca(), "select sj from ccd where lsh = '0000000002'").debug(), "2026-03-01 08:00:00");
}

TEST(SchemaDatetimes, TextOrderIsTimeOrder) {
  DemoDb db(host::DatabaseContents::Empty);
  // Inserted out of order, so that the sorted result can't come from the order of insertion.
  for (const char* sj :
       {"2026-03-02 00:00:00", "2026-03-01 23:59:59.500000", "2026-03-01 23:59:59", "2026-03-01 10:00:00"})
    run(db.sqlca(), "insert into ccd (lsh, sj) values ('0000000001', :sj)", {sj});
  // 23:59:59 is the beginning of 23:59:59.500000, and the shorter text sorts first, which is also
  // the order in time.
  EXPECT_EQ(test_support::rows_text(db.sqlca(), "select sj from ccd order by sj", "", " < "),
            "2026-03-01 10:00:00 < 2026-03-01 23:59:59 < 2026-03-01 23:59:59.500000 < 2026-03-02 00:00:00");
  // Day bounds, typed as literals and bound as values alike.
  EXPECT_EQ(
      count(db.sqlca(), "select count(*) from ccd where sj >= '2026-03-01 00:00:00' and sj <= '2026-03-01 23:59:59'"),
      2);
  // The bound is exclusive here, so 23:59:59 itself drops out and only 10:00:00 is left; the
  // inclusive literal bound above also keeps 23:59:59 and gives 2.
  EXPECT_EQ(
      count(db.sqlca(), "select count(*) from ccd where sj >= :a and sj < :b", {at(1, 0, 0, 0), at(1, 23, 59, 59)}), 1);
}

TEST(DemoData, OrderLineStatesAgreeWithTheReceipts) {
  DemoDb db;
  // Counts the order lines whose zt contradicts the receipts. ifnull is needed for lines never
  // received: their sum is null, and comparing with it would decide nothing.
  EXPECT_EQ(count(db.sqlca(),
                  "select count(*) from cgd where zt <> (case when sl <= (select ifnull(sum(sum_qty), 0) "
                  "from V_cgd_clrk where sbillno_id = cgd.id) then 1 else 0 end)"),
            0);
  // An order counts as new while one of its lines has zt 0, otherwise as complete. Lines whose
  // ddzt is '1', '2' or '3' are left out, as the receipts don't determine those states.
  EXPECT_EQ(count(db.sqlca(),
                  "select count(*) from cgd o where ddzt not in ('1', '2', '3') and ddzt <> (case when "
                  "exists (select 1 from cgd l where l.lsh = o.lsh and l.zt = 0) then '新订单' else '已完成' end)"),
            0);
}

TEST(DemoData, SettlementStatusesAgreeWithTheSettlementRecords) {
  DemoDb db;
  // Refers to the outer table as b, so each query that uses it must give its table that alias.
  // Only records with lb '0' count as settlement, as in the settlement guard.
  const char* has_records = "exists (select 1 from yfk_gys where lb = '0' and yfk_gys.lsh = b.lsh)";
  for (const char* table : {"cl_rk", "cl_ck"})
    EXPECT_EQ(count(db.sqlca(), std::string("select count(*) from ") + table + " b where (zt = '0' and " + has_records +
                                    ") or (zt in ('1', '2') and not " + has_records + ")"),
              0)
        << table;
  // Compares two truth values. They are equal just when a slip contradicts itself: zt '0' with a
  // record, or another status without one. Unlike the check above, this one also demands a record
  // for statuses other than '1' and '2'.
  EXPECT_EQ(count(db.sqlca(), std::string("select count(*) from ccd b where (zt = '0') = ") + has_records), 0);
}

}  // namespace
