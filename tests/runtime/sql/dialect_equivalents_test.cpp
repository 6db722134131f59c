// The faster equivalents of the SQLite dialect: the exact text each rewrite
// gives and the near forms it leaves alone; then, on random tables of every
// affinity and collation holding mixed values, the statement as written and
// its rewrite read the same rows (in the same order where it keeps one) and
// leave the same table.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "runtime/sql/sqlite_catalogue.h"
#include "runtime/sql/sqlite_dialect.h"

namespace rt::sql {
namespace {

// Extremes split into one subselect each, every one with its own copy of the condition and an
// alias that keeps the column's written name. The guard added to an update skips rows that already
// hold the value: `IS` gives true or false even for a null, so null rows are still written,
// `typeof` keeps 1.0 from passing for 1, and `COLLATE BINARY` keeps 'ABC' from passing for 'abc'.
// The distinct form steps from each value to the next larger one, finds the first rowid of each,
// adds the nulls separately because the steps end at a null, and sorts by that rowid.
TEST(FasterEquivalents, RewriteTheirFormsExactly) {
  struct Case {
    const char* written;
    const char* sent;
  } cases[] = {
      {"SELECT Min ( rkrq ) , Max ( rkrq ) From cl_rk",
       "SELECT ( SELECT Min ( rkrq ) From cl_rk ) AS \"Min ( rkrq )\" , ( SELECT Max ( rkrq ) From cl_rk ) AS "
       "\"Max ( rkrq )\""},
      {"select max(t.a), min(b), max(b) from t where c = 'x'",
       "select ( select max(t.a) from t where c = 'x' ) AS \"max(t.a)\" , ( select min(b) from t where c = 'x' ) AS "
       "\"min(b)\" , ( select max(b) from t where c = 'x' ) AS \"max(b)\""},
      {"select distinct suppliercode , suppname from supplier where suppliercode in ( select gys from cl_rk )",
       "select distinct suppliercode , suppname from supplier where EXISTS ( SELECT 1 FROM ( SELECT gys AS "
       "rt_in_value FROM cl_rk ) WHERE suppliercode = rt_in_value )"},
      {"select a from t where b = 1 and t.c in (select distinct u.x from u) and d > 2",
       "select a from t where b = 1 and EXISTS ( SELECT 1 FROM ( SELECT u.x AS rt_in_value FROM u ) WHERE t.c = "
       "rt_in_value ) and d > 2"},
      {"update cgd Set zt =0 Where cgd.id not In ( SELECT sbillno_id From cl_rk )",
       "update cgd Set zt =0 Where NOT ( zt IS 0 AND typeof ( zt ) = 'integer' ) And ( cgd.id not In ( SELECT "
       "sbillno_id From cl_rk ) )"},
      {"update cgd Set ddzt ='新订单' Where lsh In ( SELECT distinct lsh From cgd Where zt =0 )",
       "update cgd Set ddzt ='新订单' Where NOT ( ddzt IS '新订单' COLLATE BINARY AND typeof ( ddzt ) = 'text' ) And "
       "( lsh In ( SELECT distinct lsh From cgd Where zt =0 ) )"},
      {"update t set a = 'x'", "update t set a = 'x' Where NOT ( a IS 'x' COLLATE BINARY AND typeof ( a ) = 'text' )"},
      {"select distinct ccr from ccd",
       "WITH RECURSIVE rt_value(v) AS ( SELECT min ( ccr ) FROM ccd UNION ALL SELECT ( SELECT min ( ccr ) FROM ccd "
       "WHERE ccr > rt_value.v ) FROM rt_value WHERE rt_value.v IS NOT NULL ), rt_first(at) AS ( SELECT ( SELECT min "
       "( rowid ) FROM ccd WHERE ccr = rt_value.v ) FROM rt_value WHERE rt_value.v IS NOT NULL UNION ALL SELECT min ( "
       "rowid ) FROM ccd WHERE ccr IS NULL ) SELECT ( SELECT ccr FROM ccd WHERE rowid = rt_first.at ) AS \"ccr\" FROM "
       "rt_first WHERE at IS NOT NULL ORDER BY at"},
      {"update t set a = 1 where b in (select c from u) -- the last",
       "update t set a = 1 Where NOT ( a IS 1 AND typeof ( a ) = 'integer' ) And ( EXISTS ( SELECT 1 FROM ( SELECT c "
       "AS rt_in_value FROM u ) WHERE b = rt_in_value ) )"},
  };
  // No catalogue is passed here. A subselect with its own condition then stays a list, as in the
  // `ddzt` case, while one without a condition becomes a probe.
  for (const auto& c : cases) EXPECT_EQ(translate_for_sqlite(c.written), c.sent) << c.written;
}

// Each text differs from a rewritten form in one respect that matters. `min(a, b)` is a scalar
// function, not an aggregate; the `and` of a `between` joins no conditions; `not in` over a list
// holding a null is never true, which a negated EXISTS would not reproduce; and an `in` in the
// select list can show a null where EXISTS shows 0. With `returning`, skipping unchanged rows
// would also drop them from the result.
TEST(FasterEquivalents, LeaveEveryOtherFormAsWritten) {
  const char* cases[] = {
      "SELECT Max ( lsh ) From cl_rk",
      "select min(a), max(a) from t where b = :b",
      "select min(a), max(a) from t group by b",
      "select min(a), count(a) from t",
      "select min(a, b), max(a) from t",
      "select min(a), max(a) from t union select 1, 2",
      "select a from t where b in (select c from u where d = 1)",
      "select a from t where b not in (select c from u)",
      "select a from t where b = 1 or b in (select c from u)",
      "select a from t where b between 1 and 2 and c in (select d from u)",
      "select a from t where b in (select c from u) = 0",
      "select a from t where b in (select c from u, v)",
      "select a from t where b in (select w.c from u)",
      "select a, b in (select c from u) from t",
      "update cl_rk SET sh = 0, shr = '', shsj = null Where lsh = :htbh",
      "update t set a = :a where b = 1",
      "update t set a = 1.5 where b = 1",
      "update t set a = -1",
      "update t set a = b where c = 1",
      "update t set a = 1 where b = 1 returning a",
      "select distinct a from t where b = 1",
      "select distinct a, b from t",
      "select distinct t.a from t",
  };
  // `sqlite_syntax` gives the plain translation, so equality with it means that no faster
  // equivalent was applied, not that the text is untouched.
  for (const char* c : cases) EXPECT_EQ(translate_for_sqlite(c), sqlite_syntax(c)) << c;
}

// A catalogue that knows the order lines by rowid, their received totals by
// order line, the affinities of the order-line columns, and finds each
// condition selecting `many` rows.
SqliteCatalogue orders_catalogue(bool many) {
  // The four functions are given by position: key of a relation, whether a table has rowids,
  // affinity of a column, and whether a condition selects many rows. An empty key means that none
  // is known, which keeps an aggregate over that relation a subquery.
  return {
      [](const std::string& r) { return same_name(r, "V_cgd_clrk") ? std::string("sbillno_id") : std::string(); },
      [](const std::string& t) { return same_name(t, "cgd"); },
      [](const std::string&, const std::string& c) {
        // The table name is ignored, so `zt` is an integer in the table `v` too, and `sl` falls to
        // Real.
        return c == "zt" ? Affinity::Integer : c == "ddzt" ? Affinity::Text : Affinity::Real;
      },
      [many](const std::string&, const std::string&) { return many; },
  };
}

// A known rowid moves the whole condition into a list of rowids. A known key turns a correlated
// aggregate into a LEFT JOIN, which keeps order lines without a total: their `rt_value` is null,
// the CASE yields NULL and `coalesce` makes it 0, as the written `IsNull` did. A total that is a
// text or a blob falls back to the written subquery. With many rows and a literal that fits the
// column's affinity, the guard becomes `IS NULL OR < OR >` in place of the `typeof` test.
TEST(FasterEquivalents, WhatTheCatalogueKnowsChoosesTheForm) {
  struct Case {
    bool many;
    const char* written;
    const char* sent;
  } cases[] = {
      {false, "update cgd Set zt =0 Where cgd.id not In ( SELECT sbillno_id From cl_rk )",
       "update cgd Set zt =0 Where rowid IN ( SELECT cgd.rowid FROM cgd WHERE NOT ( zt IS 0 AND typeof ( zt ) = "
       "'integer' ) And ( cgd.id not In ( SELECT sbillno_id From cl_rk ) ) )"},
      {true,
       "update cgd Set zt =1 Where sl <= ( SELECT IsNull ( sum ( sum_qty ) , 0 ) From V_cgd_clrk Where sbillno_id "
       "=cgd.id )",
       "update cgd Set zt =1 Where rowid IN ( SELECT cgd.rowid FROM cgd LEFT JOIN ( SELECT sbillno_id AS rt_key , "
       "sum_qty AS rt_value FROM V_cgd_clrk ) AS rt_agg0 ON rt_agg0.rt_key = cgd.id WHERE ( zt IS NULL OR zt < 1 OR "
       "zt > 1 ) And ( sl <= coalesce ( CASE typeof ( rt_agg0.rt_value ) WHEN 'integer' THEN rt_agg0.rt_value + 0 "
       "WHEN 'real' THEN rt_agg0.rt_value + 0.0 WHEN 'null' THEN NULL ELSE ( SELECT ifnull ( sum ( sum_qty ) , 0 ) "
       "From V_cgd_clrk Where sbillno_id =cgd.id ) END , 0 ) ) )"},
      {true, "update cgd set zt = 1 where sl > ( select max ( sum_pf ) from V_cgd_clrk where sbillno_id = cgd.id )",
       "update cgd set zt = 1 Where rowid IN ( SELECT cgd.rowid FROM cgd LEFT JOIN ( SELECT sbillno_id AS rt_key , "
       "sum_pf AS rt_value FROM V_cgd_clrk ) AS rt_agg0 ON rt_agg0.rt_key = cgd.id WHERE ( zt IS NULL OR zt < 1 OR "
       "zt > 1 ) And ( sl > CASE typeof ( rt_agg0.rt_value ) WHEN 'integer' THEN rt_agg0.rt_value + 0 WHEN 'real' "
       "THEN rt_agg0.rt_value * 1.0 WHEN 'null' THEN NULL ELSE ( select max ( sum_pf ) from V_cgd_clrk where "
       "sbillno_id = cgd.id ) END ) )"},
      {true,
       "update cgd Set ddzt ='已完成' Where lsh Not In ( SELECT distinct lsh From cgd Where zt =0 ) And lsh In ( "
       "SELECT lsh sbillno From cgd Where zt =1 )",
       "update cgd Set ddzt ='已完成' Where rowid IN ( SELECT cgd.rowid FROM cgd WHERE ( ddzt IS NULL OR ddzt < "
       "'已完成' COLLATE BINARY OR ddzt > '已完成' COLLATE BINARY ) And ( lsh Not In ( SELECT distinct lsh From cgd "
       "Where zt =0 ) ) And ( EXISTS ( SELECT 1 FROM ( SELECT lsh AS rt_in_value FROM cgd WHERE zt =1 ) WHERE lsh = "
       "rt_in_value ) ) )"},
      // Few rows: the list stays, and so does the scan.
      {false, "update cgd Set ddzt ='新订单' Where lsh In ( SELECT distinct lsh From cgd Where zt =0 )",
       "update cgd Set ddzt ='新订单' Where rowid IN ( SELECT cgd.rowid FROM cgd WHERE NOT ( ddzt IS '新订单' COLLATE "
       "BINARY AND typeof ( ddzt ) = 'text' ) And ( lsh In ( SELECT distinct lsh From cgd Where zt =0 ) ) )"},
      // A real column stores 1 as 1.0; a table without rowids is updated as written.
      {true, "update cgd set sl = 1 where zt in ( select a from u )",
       "update cgd set sl = 1 Where rowid IN ( SELECT cgd.rowid FROM cgd WHERE NOT ( sl IS 1 AND typeof ( sl ) = "
       "'integer' ) And ( EXISTS ( SELECT 1 FROM ( SELECT a AS rt_in_value FROM u ) WHERE zt = rt_in_value ) ) )"},
      {true, "update v set zt = 0 where a in ( select b from u where c = 1 )",
       "update v set zt = 0 Where ( zt IS NULL OR zt < 0 OR zt > 0 ) And ( EXISTS ( SELECT 1 FROM ( SELECT b AS "
       "rt_in_value FROM u WHERE c = 1 ) WHERE a = rt_in_value ) )"},
      // Correlated by a column that is not the key, or over a relation of no known key.
      {false,
       "update cgd set zt = 1 where sl <= ( select sum ( sum_qty ) from V_cgd_clrk where sum_pf = cgd.id ) and sl > "
       "( select sum ( x ) from w where k = cgd.id )",
       "update cgd set zt = 1 Where rowid IN ( SELECT cgd.rowid FROM cgd WHERE NOT ( zt IS 1 AND typeof ( zt ) = "
       "'integer' ) And ( sl <= ( select sum ( sum_qty ) from V_cgd_clrk where sum_pf = cgd.id ) ) And ( sl > ( "
       "select sum ( x ) from w where k = cgd.id ) ) )"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(translate_for_sqlite(c.written, orders_catalogue(c.many)), c.sent) << c.written;
  }
}

// Two tables with a column of every affinity, a case-blind one and some
// indexes, filled at random with values that compare alike in one affinity
// and apart in another.
class RandomTables : public ::testing::Test {
 protected:
  // Each test gets its own in-memory database, since the fixture is built anew for every test.
  void SetUp() override {
    ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
    exec(
        "create table t (id integer primary key, a text, b integer, c numeric, d real, e blob, f text collate nocase)");
    exec(
        "create table u (id integer primary key, a text, b integer, c numeric, d real, e blob, f text collate nocase)");
    // Some columns of `t` and `u` are indexed and others are not, so the statements compared meet
    // both indexed and plain columns.
    exec("create index t_a on t (a); create index u_b on u (b); create index u_f on u (f); create index t_e on t (e)");
    // Relations keyed by a number, seen through a view, and by a text.
    exec("create table w (k numeric primary key, a text, b integer, c numeric, d real, e blob, f text collate nocase)");
    // The view passes the key of `w` on under its own name, which lets the key be known through
    // it.
    exec("create view wv as select k, a, b, c, d, e, f from w");
    // A text key can hold '5', '05' and '5.0' as three rows. Compared with an integer column
    // holding 5 all three are equal, so a join would give three rows for one.
    exec("create table wt (k text primary key, a text, b integer, c numeric, d real, e blob, f text collate nocase)");
    exec("create index t_b on t (b)");
    catalogue_ = catalogue_of(db_);
  }
  void TearDown() override { sqlite3_close(db_); }

  // A failed ASSERT leaves only this helper; the failure is recorded, but the calling test runs
  // on.
  void exec(const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }

  // What a value becomes depends on the column: '5', '05' and '5.0' all turn into 5 in an integer
  // column and stay three texts in `a`. 'abc', 'ABC' and 'Abc' are equal only in `f`, the nocase
  // column. x'35' is the byte of the character 5 but remains a blob.
  void fill(std::mt19937& random) {
    static const char* kValues[] = {"NULL", "0",     "1",     "5",     "-3",    "5.0", "2.5",  "'5'",
                                    "'05'", "'5.0'", "'abc'", "'ABC'", "'Abc'", "''",  "' 5'", "x'35'"};
    exec("delete from t; delete from u; delete from w; delete from wt");
    for (const char* table : {"t", "u", "w", "wt"}) {
      // Zero is in the range, so empty tables come up as well.
      int rows = std::uniform_int_distribution<int>(0, 12)(random);
      // The first letter covers both `w` and `wt`, whose key `k` has to be drawn.
      bool keyed = table[0] == 'w';
      for (int r = 0; r < rows; ++r) {
        // For `t` and `u` the null goes into an integer primary key, which SQLite fills with the
        // next rowid.
        std::string values = keyed ? kValues[random() % std::size(kValues)] : "null";
        for (int c = 0; c < 6; ++c) values += std::string(", ") + kValues[random() % std::size(kValues)];
        // Drawn keys repeat, and `or ignore` drops the later row instead of failing, so a keyed
        // table may end with fewer rows than drawn. Null keys do not collide: SQLite allows
        // several of them in a primary key that is not an integer one.
        exec(std::string("insert or ignore into ") + table + (keyed ? " (k, " : " (id, ") +
             "a, b, c, d, e, f) values (" + values + ")");
      }
    }
  }

  // Every row the statement reads, each as its values' types and texts, in the order read.
  std::vector<std::string> ordered_rows_of(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    // EXPECT is used because ASSERT cannot return from a function with a result. After a failed
    // prepare `stmt` is null, the loop is skipped and the result is empty.
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK)
        << sql << ": " << sqlite3_errmsg(db_);
    // Only column 0 is read below, so this serves statements with a single result column.
    std::vector<std::string> rows;
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) rows.push_back(value_text(stmt, 0, false));
    sqlite3_finalize(stmt);
    return rows;
  }

  // Every row the statement reads, each as its values' types and texts, sorted.
  // An integer and a real that are equal may both be the extreme of a column:
  // either is right, and which one SQLite gives depends on how it reads the
  // column, so `numbers_by_value` shows both alike.
  std::vector<std::string> rows_of(const std::string& sql, bool numbers_by_value = false) {
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK)
        << sql << ": " << sqlite3_errmsg(db_);
    std::vector<std::string> rows;
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
      std::string row;
      for (int i = 0; i < sqlite3_column_count(stmt); ++i) row += value_text(stmt, i, numbers_by_value) + "|";
      rows.push_back(row);
    }
    sqlite3_finalize(stmt);
    // Sorting removes the read order but keeps duplicates, so a rewrite that returned a row twice
    // would still differ.
    std::sort(rows.begin(), rows.end());
    return rows;
  }

  // The number before the colon is SQLite's storage class: the integer 5 gives "1:5", the text '5'
  // gives "3:5", and a null gives "5:" where an empty text gives "3:". By value, 5 and 5.0 both
  // give "number:5.000000".
  static std::string value_text(sqlite3_stmt* stmt, int i, bool numbers_by_value) {
    // The type has to be read before `sqlite3_column_text`, which may convert the value and leave
    // its type undefined.
    int type = sqlite3_column_type(stmt, i);
    if (numbers_by_value && (type == SQLITE_INTEGER || type == SQLITE_FLOAT)) {
      return "number:" + std::to_string(sqlite3_column_double(stmt, i));
    }
    auto* text = sqlite3_column_text(stmt, i);
    return std::to_string(type) + ":" + (text ? reinterpret_cast<const char*>(text) : "");
  }

  // The table exactly as a write left it, storage classes included.
  std::vector<std::string> table_after(const std::string& write) {
    // The write is made inside a savepoint and undone once the rows are read, so two calls in one
    // comparison start from the same table.
    exec("savepoint probe");
    exec(write);
    auto rows = rows_of(
        "select id, typeof(a), quote(a), typeof(b), quote(b), typeof(c), quote(c), typeof(d), "
        "quote(d), typeof(e), quote(e), typeof(f), quote(f) from t");
    // `rollback to` undoes the write but leaves the savepoint open; without the release, each call
    // would nest one level deeper.
    exec("rollback to probe; release probe");
    return rows;
  }

  // The database's own catalogue, or one that finds every condition selecting `many` rows.
  SqliteCatalogue finding_many(bool many) const {
    // Only the answer about row counts is replaced in this copy; keys, rowids and affinities still
    // come from the database.
    SqliteCatalogue c = catalogue_;
    c.lists_many = [many](const std::string&, const std::string&) { return many; };
    return c;
  }
  std::vector<SqliteCatalogue> catalogues() const { return {catalogue_, finding_many(true), finding_many(false)}; }

  // Opened in SetUp and closed in TearDown; the fixture owns the connection.
  sqlite3* db_ = nullptr;
  SqliteCatalogue catalogue_;
};

// These names must match the columns of the fixture's tables. In order they are text, integer,
// numeric, real, blob and nocase text, so a loop over them meets every affinity.
const char* kColumns[] = {"a", "b", "c", "d", "e", "f"};

// The second statement adds a qualified name, a third aggregate and an `or`, which must stay whole
// in each copied condition. The fixed seed makes a failing round repeatable.
TEST_F(RandomTables, ExtremesAloneReadWhatTheyReadTogether) {
  std::mt19937 random(20);
  for (int round = 0; round < 150; ++round) {
    fill(random);
    for (const char* col : kColumns) {
      std::string c = col;
      for (const std::string& sql :
           {"select Min ( " + c + " ) , Max ( " + c + " ) from t",
            "select max(t." + c + "), min(b), max(" + c + ") from t where c > 0 or " + c + " = '5'"}) {
        // If the translation changed nothing, the next check would compare a statement with itself
        // and prove nothing.
        ASSERT_NE(translate_for_sqlite(sql), sqlite_syntax(sql)) << sql;
        // Numbers are compared by value because a column such as `e` can hold both 5 and 5.0, and
        // either may be returned as its extreme.
        EXPECT_EQ(rows_of(translate_for_sqlite(sql), true), rows_of(sqlite_syntax(sql), true))
            << sql << " round " << round;
      }
    }
  }
}

// All 36 pairs of outer and inner column are tried, because the affinity and collation of both
// sides decide whether two values are equal. The probe has to reach the same verdict for each pair
// as the list did.
TEST_F(RandomTables, AProbeReadsTheRowsTheListDid) {
  std::mt19937 random(21);
  for (int round = 0; round < 150; ++round) {
    fill(random);
    for (const char* outer : kColumns) {
      for (const char* inner : kColumns) {
        for (const char* condition : {"", " where c > 0 or "}) {
          // With a condition and the inner column `b` this builds `b from u where c > 0 or b =
          // '5'`; with an empty condition it stops after `from u`.
          std::string list =
              std::string(inner) + " from u" + condition + (*condition ? std::string(inner) + " = '5'" : "");
          std::string sql =
              std::string("select id, a from t where id > 0 and ") + outer + " in ( select " + list + " )";
          // The list with its own condition is turned into a probe only when it is said to select
          // many rows, so the catalogue is forced to say so.
          std::string sent = translate_for_sqlite(sql, finding_many(true));
          ASSERT_NE(sent, sqlite_syntax(sql)) << sql;
          EXPECT_EQ(rows_of(sent), rows_of(sqlite_syntax(sql))) << sql << " round " << round;
        }
      }
    }
  }
}

// The order is the one a scan of the table gives, whatever index the column has.
TEST_F(RandomTables, SteppedDistinctValuesAreTheScansValuesInItsOrder) {
  // In the nocase column `f`, 'ABC' in row 1 and 'abc' in row 2 are one distinct value, and a scan
  // shows the spelling it meets first. The rewrite has to give that spelling too, which is why it
  // reads the column again at the lowest rowid of each value.
  std::mt19937 random(23);
  for (int round = 0; round < 150; ++round) {
    fill(random);
    for (const char* col : kColumns) {
      std::string sql = std::string("select distinct ") + col + " from t";
      ASSERT_NE(translate_for_sqlite(sql), sqlite_syntax(sql)) << sql;
      // `NOT INDEXED` forces a table scan on the expected side; otherwise SQLite could read an
      // index and return the values in that index's order.
      EXPECT_EQ(ordered_rows_of(translate_for_sqlite(sql)), ordered_rows_of(sql + " NOT INDEXED"))
          << sql << " round " << round;
    }
  }
}

// The literals are chosen to equal stored values without being identical to them. Setting `f` to
// 'ABC' must still change a row holding 'abc', though the column calls them equal, and '5' set on
// an integer column is stored as the number 5.
TEST_F(RandomTables, AWriteThatLeavesUnchangedRowsAloneLeavesTheSameTable) {
  const char* kLiterals[] = {"0", "5", "'5'", "'05'", "'abc'", "'ABC'", "''"};
  std::mt19937 random(22);
  for (int round = 0; round < 60; ++round) {
    fill(random);
    for (const char* col : kColumns) {
      for (const char* literal : kLiterals) {
        for (const char* where :
             {"", " where id % 2 = 0 and b in ( select b from u )", " where f in ( select a from u where c >= 1 )"}) {
          std::string sql = std::string("update t set ") + col + " = " + literal + where;
          // The last condition has a filtered subselect, whose form depends on the row count, so
          // each statement runs under the real answer and under both forced ones.
          for (const SqliteCatalogue& catalogue : catalogues()) {
            std::string sent = translate_for_sqlite(sql, catalogue);
            ASSERT_NE(sent, sqlite_syntax(sql)) << sql;
            EXPECT_EQ(table_after(sent), table_after(sqlite_syntax(sql))) << sent << " round " << round;
          }
        }
      }
    }
  }
}

// Over a relation keyed by a number (or a view of one), an aggregate of the
// correlated row is read through a join; over one keyed by a text, whose
// distinct keys may equal one number alike, it stays a subquery.
TEST_F(RandomTables, AnAggregateJoinedByKeyComparesAsItsSubqueryDid) {
  // The `sent` text is checked for the join as well as for its effect, so the test cannot pass on
  // a statement that was left alone.
  std::mt19937 random(24);
  for (int round = 0; round < 25; ++round) {
    fill(random);
    for (const char* relation : {"w", "wv", "wt"}) {
      for (const char* aggregate : {"sum ( ", "ifnull ( sum ( ", "min ( ", "ifnull ( max ( "}) {
        for (const char* value : kColumns) {
          for (const char* outer : {"a", "b", "c"}) {
            // The `ifnull` forms need a closing `, 0 )`: `ifnull ( sum ( a ) , 0 )` against plain
            // `sum ( a )`.
            bool fallback = aggregate[0] == 'i';
            // The left side changes with the round, so 25 rounds use each of the six columns at
            // least four times.
            std::string sql = std::string("update t set b = 7 where id > 1 and ") + kColumns[round % 6] +
                              " <= ( select " + aggregate + value + " )" + (fallback ? " , 0 )" : "") + " from " +
                              relation + " where k = t." + outer + " )";
            std::string sent = translate_for_sqlite(sql, catalogue_);
            // The second character tells the relations apart: for "w" it is the terminating zero,
            // for "wv" it is 'v', and only "wt" has 't' and must keep its subquery.
            EXPECT_EQ(sent.find("LEFT JOIN") != std::string::npos, relation[1] != 't') << sent;
            EXPECT_EQ(table_after(sent), table_after(sqlite_syntax(sql))) << sent << " round " << round;
          }
        }
      }
    }
  }
}

TEST(SqliteCatalogue, ReadsKeysRowidsAffinitiesAndHowManyRowsAConditionSelects) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  // `n` gets ids 1 to 80 with qty as the remainder by 9. That makes 8 rows with qty 0 and 9 rows
  // with qty 1, numbers the row-count checks below depend on.
  const char* schema =
      "create table n (id integer primary key, name varchar(10), qty numeric(18, 3), price double, raw, big bigint);"
      "create table pair (a int, b int, primary key (a, b));"
      "create table texts (code text primary key, n int);"
      "create table bare (rowid text, n int);"
      "create table keyed (k numeric not null primary key, v) without rowid;"
      "create view listing as select k, v from keyed;"
      "create view renaming as select k as key, v from keyed;"
      "create view narrowing as select k, v from keyed where v > 0;"
      "with recursive s(i) as (select 1 union all select i + 1 from s where i < 80) "
      "insert into n (id, qty) select i, i % 9 from s;";
  ASSERT_EQ(sqlite3_exec(db, schema, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  SqliteCatalogue c = catalogue_of(db);

  // An empty text means no usable key. That is expected for a key of two columns, for a text key,
  // and for a view that renames the key or filters rows; a view that merely selects the key keeps
  // it.
  const std::pair<const char*, const char*> keys[] = {
      {"n", "id"},      {"pair", ""},     {"texts", ""},     {"keyed", "k"},
      {"listing", "k"}, {"renaming", ""}, {"narrowing", ""}, {"missing", ""},
  };
  for (auto [relation, key] : keys) EXPECT_EQ(c.key_of(relation), key) << relation;

  // `bare` is an ordinary table, but its own column named rowid hides the real one, so it must
  // count as having none. A key of two columns, as in `pair`, does not take the rowids away.
  for (auto [table, rowids] : {std::pair{"n", true},
                               {"pair", true},
                               {"bare", false},
                               {"keyed", false},
                               {"listing", false},
                               {"missing", false}})
    EXPECT_EQ(c.has_rowids(table), rowids) << table;

  // SQLite derives the affinity from the declared type name: `bigint` contains INT, `varchar`
  // contains CHAR, `double` contains DOUB, and a column without a type is Blob. A column that does
  // not exist gives Unknown.
  const std::pair<const char*, Affinity> affinities[] = {
      {"id", Affinity::Integer}, {"name", Affinity::Text},   {"qty", Affinity::Numeric},  {"price", Affinity::Real},
      {"raw", Affinity::Blob},   {"big", Affinity::Integer}, {"none", Affinity::Unknown},
  };
  for (auto [column, affinity] : affinities) EXPECT_EQ(c.affinity_of("n", column), affinity) << column;

  // 80 rows: more than 10 are many.
  for (auto [condition, many] : {std::pair{"qty = 0", false},
                                 {"qty < 2", true},
                                 {"id <= 10", false},
                                 {"id <= 11", true},
                                 {"no_such_column = 1", false}})
    EXPECT_EQ(c.lists_many("n", condition), many) << condition;
  EXPECT_FALSE(c.lists_many("keyed", "1 = 1")) << "a table without rowids is never counted";
  // An answer is kept while the table's rowids span about as much, and
  // counted again once they span an eighth more.
  ASSERT_EQ(sqlite3_exec(db, "delete from n where qty < 2 and id between 2 and 79", nullptr, nullptr, nullptr),
            SQLITE_OK);
  // Only id 1 still matches, but id 80 is still there, so the rowids span as much as before and
  // the earlier answer is repeated.
  EXPECT_TRUE(c.lists_many("n", "qty < 2"));
  ASSERT_EQ(sqlite3_exec(db, "insert into n (id, qty) values (100, 5)", nullptr, nullptr, nullptr), SQLITE_OK);
  // Id 100 takes the span from 80 past 90, an eighth more, so the rows are counted again and the
  // single match is no longer many.
  EXPECT_FALSE(c.lists_many("n", "qty < 2"));
  sqlite3_close(db);
}

}  // namespace
}  // namespace rt::sql
