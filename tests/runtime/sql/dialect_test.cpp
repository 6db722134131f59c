/*
 * Compares SQL text before and after translation as exact strings, so no database is opened. Two
 * case tables feed one server-style statement at a time to the SQLite or the PostgreSQL
 * translator, and a last test checks the host variable names found in a statement. Spacing and
 * letter case count, since the outputs must match to the character.
 */
#include <gtest/gtest.h>

#include "runtime/sql/postgres_dialect.h"
#include "runtime/sql/sqlite_dialect.h"
#include "runtime/sql/transaction.h"

namespace rt::sql {
namespace {

// A plus sign turns into || only where its chain of operands holds a string literal: in "(a) + b +
// 'x', c + 1" both signs before the comma change and "c + 1" stays arithmetic. Likewise isnull
// becomes ifnull only with two arguments.
TEST(TranslateForSqlite, RewritesTheServerFormsAndNothingElse) {
  struct Case {
    const char* server;
    const char* sqlite;
  } cases[] = {
      {"select a from t where b = :lsh and c = :gs_userid", "select a from t where b = ? and c = ?"},
      {"select ':lsh', \":x\" from t where a=:a1", "select ':lsh', \":x\" from t where a=?"},
      {"SELECT IsNull ( sum ( sum_qty ) , 0 ) From v", "SELECT ifnull ( sum ( sum_qty ) , 0 ) From v"},
      {"select sum(isnull(sum_qty,0.0000)), ISNULL(f(a, b), g(c)) from v",
       "select sum(ifnull(sum_qty,0.0000)), ifnull(f(a, b), g(c)) from v"},
      {"select isnull(a) from t", "select isnull(a) from t"},
      {"values ( :u , '编号：' + :lsh + '新增。' )", "values ( ? , '编号：' || ? || '新增。' )"},
      {"select a + 'x' + t.b + f(c) from t", "select a || 'x' || t.b || f(c) from t"},
      {"select (a) + b + 'x', c + 1 from t", "select (a) || b || 'x', c + 1 from t"},
      {"select qty + 1, :a + :b from t", "select qty + 1, ? + ? from t"},
      {"select 'it''s + ok' + a from t", "select 'it''s + ok' || a from t"},
      {"select count ( *) from t where x not In ( SELECT a From u ) and y left OUTER join",
       "select count ( *) from t where x not In ( SELECT a From u ) and y left OUTER join"},
      {"select a from t -- :not_a_variable + 'x'\nwhere b = :b",
       "select a from t -- :not_a_variable + 'x'\nwhere b = ?"},
  };
  for (const auto& c : cases) EXPECT_EQ(translate_for_sqlite(c.server), c.sqlite) << c.server;
}

// Numbers go by occurrence, not by name: :lsh used twice takes $1 and $3. A parameter tested with
// IS NULL gains a cast to text, as nothing else there gives the server its type.
TEST(TranslateForPostgres, NumbersTheParametersAndSpeaksTheServersSql) {
  struct Case {
    const char* server;
    const char* postgres;
  } cases[] = {
      {"select a from t where b = :lsh and c = :gs_userid and d = :lsh",
       "select a from t where b = $1 and c = $2 and d = $3"},
      {"UPDATE t SET a = ? WHERE id = ? AND ( a = ? OR ( a IS NULL AND ? IS NULL ) )",
       "UPDATE t SET a = $1 WHERE id = $2 AND ( a = $3 OR ( a IS NULL AND CAST($4 AS text) IS NULL ) )"},
      {"select sum(isnull(sum_qty,0.0000)), IsNull ( a , 0 ), isnull(a) from v",
       "select sum(coalesce(sum_qty,0.0000)), coalesce ( a , 0 ), isnull(a) from v"},
      {"values ( :u , '编号：' + :lsh + '新增。' )", "values ( $1 , '编号：' || $2 || '新增。' )"},
      {"select qty + 1 from t where lsh like :a1 and gys not LIKE 'g%'",
       "select qty + 1 from t where lsh ILIKE $1 and gys not ILIKE 'g%'"},
      {"select 'like ? :x', \"like\" from t", "select 'like ? :x', \"like\" from t"},
  };
  for (const auto& c : cases) EXPECT_EQ(translate_for_postgres(c.server), c.postgres) << c.server;
}

// A repeated name is listed again, matching one value to each placeholder; ':x' inside quotes is
// text and is skipped.
TEST(HostVariableNames, ListsTheNamesInOrderOfAppearance) {
  EXPECT_EQ(host_variable_names("select a from t where b like :a1 and c >= :a2 and d = ':x' and e = :a1"),
            (std::vector<std::string>{"a1", "a2", "a1"}));
  EXPECT_TRUE(host_variable_names("select count ( *) from t").empty());
}

}  // namespace
}  // namespace rt::sql
