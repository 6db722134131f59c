// The equivalent forms of the PostgreSQL dialect: the exact text each rewrite
// gives and the near forms it leaves alone; then, on the server, on random
// tables of several types holding nulls and values that look alike in one
// type and not in another, the statement as written and its rewrite read the
// same rows and leave the same table, the guarded write touching only the
// rows whose value changes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "runtime/sql/postgres_dialect.h"
#include "runtime/sql/sqlite_dialect.h"
#include "temp_database.h"

namespace rt::sql {
namespace {

// A statement as the module writes it and as the server is sent it.
struct Rewrite {
  const char* written;
  const char* sent;
};

TEST(ServerEquivalents, RewriteTheirFormsExactly) {
  const Rewrite cases[] = {
      {"select a from t where b = 1 and x not in ( select y from u )",
       "select a from t where b = 1 and NOT EXISTS ( SELECT 1 FROM ( SELECT y AS rt_in_value FROM u ) AS rt_in WHERE "
       "rt_in.rt_in_value = x ) AND NOT EXISTS ( SELECT 1 FROM ( SELECT y AS rt_in_value FROM u ) AS rt_in WHERE "
       "rt_in.rt_in_value IS NULL ) AND ( x IS NOT NULL OR NOT EXISTS ( SELECT 1 FROM ( SELECT y AS rt_in_value FROM "
       "u ) AS rt_in ) )"},
      {"update cgd Set ddzt ='已完成' Where ddzt <> '3' And lsh Not In ( SELECT distinct lsh From cgd Where zt =0 )",
       "update cgd Set ddzt ='已完成' Where ( ddzt < '已完成' OR ddzt > '已完成' OR ddzt IS NULL ) And ( ddzt <> '3' "
       "And NOT EXISTS ( SELECT 1 FROM ( SELECT lsh AS rt_in_value FROM cgd WHERE zt =0 ) AS rt_in WHERE "
       "rt_in.rt_in_value = lsh ) AND NOT "
       "EXISTS ( SELECT 1 FROM ( SELECT lsh AS rt_in_value FROM cgd WHERE zt =0 ) AS rt_in WHERE rt_in.rt_in_value "
       "IS NULL ) AND ( lsh IS NOT NULL OR NOT EXISTS ( SELECT 1 FROM ( SELECT lsh AS rt_in_value FROM cgd WHERE zt "
       "=0 ) AS rt_in ) ) )"},
      {"update cgd Set zt =1 Where cgd.id In ( SELECT sbillno_id From cl_rk Where lsh =:lsh )",
       "update cgd Set zt =1 Where ( zt < '1' OR zt > '1' OR zt IS NULL ) And ( cgd.id In ( SELECT sbillno_id From "
       "cl_rk Where lsh =$1 ) )"},
      {"update t set a = 007", "update t set a = 007 Where ( a < '7' OR a > '7' OR a IS NULL )"},
      {"update t set a = 0 where b = :b",
       "update t set a = 0 Where ( a < '0' OR a > '0' OR a IS NULL ) And ( b = $1 )"},
  };
  for (const auto& c : cases) EXPECT_EQ(translate_for_postgres(c.written), c.sent) << c.written;
}

// The keys of the tables the cases update and read.
std::string key_of(const std::string& table) {
  if (table == "V_cgd_clrk") return "sbillno_id";
  return table == "cgd" || table == "u" ? "id" : "";
}

TEST(ServerEquivalents, UpdateByKeyWhereTheConditionHoldsASubquery) {
  const Rewrite cases[] = {
      {"update cgd Set zt =0 Where cgd.id not In ( SELECT sbillno_id From cl_rk )",
       "update cgd Set zt =0 Where id = ANY ( ARRAY ( SELECT cgd.id FROM cgd WHERE ( zt < '0' OR zt > '0' OR zt IS "
       "NULL ) And ( NOT EXISTS ( SELECT 1 FROM ( SELECT sbillno_id AS rt_in_value FROM cl_rk ) AS rt_in WHERE "
       "rt_in.rt_in_value = cgd.id ) ) And ( NOT EXISTS ( SELECT 1 FROM ( SELECT sbillno_id AS rt_in_value FROM cl_rk "
       ") AS rt_in WHERE rt_in.rt_in_value IS NULL ) ) And ( ( cgd.id IS NOT NULL OR NOT EXISTS ( SELECT 1 FROM ( "
       "SELECT sbillno_id AS rt_in_value FROM cl_rk ) AS rt_in ) ) ) ) )"},
      // The totals are keyed by order line: one row or none, joined.
      {"update cgd Set zt =0 Where sl > ( SELECT IsNull ( sum ( sum_qty ) , 0 ) From V_cgd_clrk Where sbillno_id "
       "=cgd.id ) And cgd.id In ( SELECT sbillno_id From cl_rk Where lsh =:lsh )",
       "update cgd Set zt =0 Where id = ANY ( ARRAY ( SELECT cgd.id FROM cgd LEFT JOIN ( SELECT sbillno_id AS rt_key "
       ", sum_qty AS rt_value FROM V_cgd_clrk ) AS rt_agg0 ON rt_agg0.rt_key = cgd.id WHERE ( zt < '0' OR zt > '0' OR "
       "zt IS NULL ) And ( sl > coalesce ( rt_agg0.rt_value , 0 ) ) And ( cgd.id In ( SELECT sbillno_id From cl_rk "
       "Where lsh =$1 ) ) ) )"},
      // Correlated by a column that is not the key: the subquery stays.
      {"update u set a = 1 where b > ( select max ( c ) from cgd where lsh = u.d )",
       "update u set a = 1 Where id = ANY ( ARRAY ( SELECT u.id FROM u WHERE ( a < '1' OR a > '1' OR a IS NULL ) And "
       "( b > ( select max ( c ) from cgd where lsh = u.d ) ) ) )"},
      // A table without a key is only guarded.
      {"update t set a = 1 where b in ( select c from u )",
       "update t set a = 1 Where ( a < '1' OR a > '1' OR a IS NULL ) And ( b in ( select c from u ) )"},
  };
  for (const auto& c : cases) EXPECT_EQ(translate_for_postgres(c.written, key_of), c.sent) << c.written;
}

TEST(ServerEquivalents, LeaveEveryOtherFormAsWritten) {
  const char* cases[] = {
      "select a from t where b not in (select c from u where d = :d)",
      "select a from t where b = 1 or b not in (select c from u)",
      "select a from t where b not in (select c from u) = false",
      "select a from t where b not in (select c from u order by c)",
      "select a from t where b not in (select c from u, v)",
      "select a from t where b not in (select w.c from u)",
      "select a from t where b not in (1, 2)",
      "select a, b not in (select c from u) from t",
      "update t set a = :a where b = 1",
      "update t set a = 1.5 where b = 1",
      "update t set a = b where c = 1",
      "update t set a = 1, b = 2",
  };
  for (const char* c : cases) {
    EXPECT_EQ(translate_for_postgres(c), postgres_syntax(c)) << c;
  }
}

// Two tables of a text, an integer, a numeric, a varchar and a bigint
// column, filled at random with nulls and values that compare alike as
// numbers and apart as texts.
class ServerRandomTables : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!db_.on_server()) GTEST_SKIP() << "the PostgreSQL pass runs this";
    sqlca_ = db_.connect();
    for (const char* table : {"t", "u"}) {
      exec(std::string("create table ") + table +
           " (id integer primary key, a text, b integer, c numeric(18, 3), d varchar(5), e bigint)");
    }
  }

  Backend& backend() { return *sqlca_->backend(); }

  void exec(const std::string& sql) { ASSERT_TRUE(backend().exec(sql)) << sql << ": " << backend().last_error().text; }

  void fill(std::mt19937& random) {
    const char* texts[] = {"NULL", "'5'", "'05'", "'5.0'", "'abc'", "'ABC'", "''", "' 5'"};
    const char* numbers[] = {"NULL", "0", "1", "5", "-3", "7"};
    exec("delete from t; delete from u");
    for (const char* table : {"t", "u"}) {
      int rows = std::uniform_int_distribution<int>(0, 10)(random);
      for (int r = 1; r <= rows; ++r) {
        auto text = [&] { return std::string(texts[random() % std::size(texts)]); };
        auto number = [&] { return std::string(numbers[random() % std::size(numbers)]); };
        exec(std::string("insert into ") + table + " values (" + std::to_string(r) + ", " + text() + ", " + number() +
             ", " + number() + ", " + text() + ", " + number() + ")");
      }
    }
  }

  // Every row the statement reads, each as its values' texts, in order.
  std::vector<std::string> rows_of(const std::string& sql) {
    auto stmt = backend().prepare(sql);
    EXPECT_TRUE(stmt) << sql << ": " << backend().last_error().text;
    std::vector<std::string> rows;
    while (stmt && stmt->step() == StepResult::Row) {
      std::string row;
      for (int i = 0; i < stmt->column_count(); ++i) row += stmt->column(i, Type::String).debug() + "|";
      rows.push_back(row);
    }
    return rows;
  }

  struct Outcome {
    std::vector<std::string> table;
    long long changed;
  };
  // The table as a write left it, and the rows it counted as changed.
  Outcome after(const std::string& write) {
    exec("begin");
    exec(write);
    long long changed = backend().changes();
    Outcome out{rows_of("select id, a, b, c, d, e from t order by id"), changed};
    exec("rollback");
    return out;
  }

  // How many rows of t differ in `table` from t as it is.
  long long rows_changed_in(const std::vector<std::string>& table) {
    std::vector<std::string> before = rows_of("select id, a, b, c, d, e from t order by id");
    long long differing = 0;
    for (size_t r = 0; r < before.size(); ++r) differing += before[r] != table[r];
    return differing;
  }

  testing::TempDatabase db_;
  std::unique_ptr<Transaction> sqlca_;
};

// Columns whose values compare with each other on the server.
const std::vector<std::vector<const char*>> kComparable = {{"a", "d"}, {"b", "c", "e"}};

TEST_F(ServerRandomTables, AnAntiJoinReadsAndWritesTheRowsNotInDid) {
  std::mt19937 random(24);
  for (int round = 0; round < 40; ++round) {
    fill(random);
    for (const auto& kind : kComparable) {
      for (const char* outer : kind) {
        for (const char* inner : kind) {
          for (const char* where : {"", " where u.id % 2 = 1"}) {
            std::string list = std::string(outer) + " not in ( select " + inner + " from u" + where + " )";
            std::string read = "select id, a from t where id > 0 and " + list + " order by id";
            ASSERT_NE(translate_for_postgres(read), sqlite_syntax(read)) << read;
            EXPECT_EQ(rows_of(translate_for_postgres(read)), rows_of(sqlite_syntax(read))) << read << " " << round;
            std::string write = "update t set e = 9 where " + list;
            EXPECT_EQ(after(translate_for_postgres(write)).table, after(sqlite_syntax(write)).table)
                << write << " " << round;
          }
        }
      }
    }
  }
}

TEST_F(ServerRandomTables, AGuardedWriteLeavesTheSameTableTouchingOnlyWhatChanges) {
  struct Literal {
    const char* column;
    const char* value;
  } literals[] = {{"a", "'5'"}, {"a", "5"}, {"a", "05"},      {"a", "''"},    {"b", "5"}, {"b", "'05'"},
                  {"b", "0"},   {"c", "7"}, {"c", "'7.000'"}, {"d", "'abc'"}, {"d", "5"}, {"e", "1"}};
  std::mt19937 random(25);
  for (int round = 0; round < 40; ++round) {
    fill(random);
    for (const Literal& l : literals) {
      for (const char* where : {"", " where id % 2 = 0 and b in ( select b from u )"}) {
        std::string write = std::string("update t set ") + l.column + " = " + l.value + where;
        ASSERT_NE(translate_for_postgres(write), sqlite_syntax(write)) << write;
        Outcome plain = after(sqlite_syntax(write)), guarded = after(translate_for_postgres(write));
        EXPECT_EQ(guarded.table, plain.table) << write << " " << round;
        EXPECT_EQ(guarded.changed, rows_changed_in(plain.table)) << write << " " << round;
      }
    }
  }
}

// Both tables are keyed by id.
std::string keyed_by_id(const std::string&) { return "id"; }

TEST_F(ServerRandomTables, AnUpdateByKeyLeavesTheTableTheWrittenUpdateLeaves) {
  const char* writes[] = {
      "update t set e = 9 where b in ( select b from u )",
      "update t set e = 9 where a not in ( select d from u ) and b > 0",
      "update t set b = 1 where c > ( select ifnull ( sum ( c ) , 0 ) from u where id = t.b )",
      "update t set b = 1 where c <= ( select sum ( c ) from u where u.id = t.e ) or b is null",
      "update t set d = 'abc' where e < ( select max ( b ) from u where id = t.b ) and a in ( select a from u where "
      "b > 0 )",
      "update t set e = 0 where d = ( select ifnull ( min ( a ) , '5' ) from u where id = t.c )",
      "update t set e = 1 where c > ( select sum ( c ) from u where b = t.b )",
  };
  std::mt19937 random(26);
  for (int round = 0; round < 40; ++round) {
    fill(random);
    for (const char* write : writes) {
      std::string sent = translate_for_postgres(write, keyed_by_id);
      ASSERT_NE(sent.find("= ANY ( ARRAY ( SELECT t.id FROM t"), std::string::npos) << sent;
      Outcome plain = after(postgres_syntax(write)), by_key = after(sent);
      EXPECT_EQ(by_key.table, plain.table) << write << " " << round;
      EXPECT_EQ(by_key.changed, rows_changed_in(plain.table)) << write << " " << round;
    }
  }
}

// The backend reads a table's key from the server the first time an update
// of it needs one; a table made later is found then.
TEST_F(ServerRandomTables, TheBackendUpdatesByTheKeyTheServerNames) {
  const std::string write = "update k set b = 1 where a in ( select a from u )";
  EXPECT_EQ(backend().translate(write), translate_for_postgres(write));
  exec("create table k (code integer primary key, a text, b integer)");
  EXPECT_NE(backend().translate(write).find("Where code = ANY ( ARRAY ( SELECT k.code FROM k "), std::string::npos)
      << backend().translate(write);
  exec("create view w as select * from k");
  EXPECT_EQ(backend().translate("update w set b = 1 where a in ( select a from u )"),
            translate_for_postgres("update w set b = 1 where a in ( select a from u )"));
}

// A whole-table write that changes a few rows of many reads only those
// few through the column's index, however the table is filled.
TEST_F(ServerRandomTables, AGuardedWriteFindsTheRowsToChangeByTheColumnsIndex) {
  exec("insert into t (id, b) select n, case when n % 500 = 0 then 0 else 1 end from generate_series(1, 20000) n");
  exec("create index t_b on t (b)");
  exec("analyze t");
  std::string plan;
  for (const std::string& line : rows_of("explain " + translate_for_postgres("update t set b = 1"))) plan += line;
  EXPECT_NE(plan.find("Index Scan on t_b"), std::string::npos) << plan;
  EXPECT_EQ(plan.find("Seq Scan"), std::string::npos) << plan;
  EXPECT_EQ(after(translate_for_postgres("update t set b = 1")).changed, 40);
}

}  // namespace
}  // namespace rt::sql
