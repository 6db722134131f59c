// The issue line grid's stock lookup, which runs on every keystroke in the
// material cell, over a works' full history: 500 000 receipt lines and
// 500 000 issue lines of 2 000 materials, scattered through both tables as
// years of bills scatter them. The lookup as the window sends it (the view,
// through sqlca) against the same sum run by hand over the two tables. The
// database is made from db/schema.sql once into the build folder and made
// again only when the schema changes.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "runtime/sql/sqlite_backend.h"
#include "runtime/sql/transaction.h"

namespace {

constexpr int kLinesPerTable = 500000;
constexpr int kMaterials = 2000;
constexpr const char* kStock = "select sum(qty) from V_cljcmx_kc where clbh = :clbh";

std::string schema_text() {
  std::ifstream in(std::string(MATERIALS_DB_DIR) + "/schema.sql");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string material(long long i) {
  char code[16];
  snprintf(code, sizeof code, "M%05lld", i % kMaterials);
  return code;
}

void exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string text = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error(text + ": " + sql.substr(0, 80));
  }
}

// Line i of a table: a material picked by a stride, so that one material's
// lines lie far apart, and a quantity of three places.
void insert_lines(sqlite3* db, const char* table) {
  std::string sql = std::string("INSERT INTO ") + table +
                    " (lsh, rkrq, djr, clbh, qty) VALUES (printf('%010d', ?1 / 6 + 1), '2024-05-01 08:00:00', "
                    "'0101', ?2, ?3)";
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
  for (int i = 0; i < kLinesPerTable; ++i) {
    std::string code = material(7919LL * i);
    sqlite3_bind_int(s, 1, i);
    sqlite3_bind_text(s, 2, code.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(s, 3, 1 + (i % 4000) / 1000.0);
    if (sqlite3_step(s) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
}

bool made_from(const std::string& path, const std::string& schema) {
  if (!std::filesystem::exists(path)) return false;
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  bool same = sqlite3_prepare_v2(db, "SELECT schema FROM bench_source", -1, &s, nullptr) == SQLITE_OK &&
              sqlite3_step(s) == SQLITE_ROW && schema == reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
  sqlite3_finalize(s);
  sqlite3_close(db);
  return same;
}

void make(const std::string& path, const std::string& schema) {
  std::filesystem::remove(path);
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  exec(db, schema);
  exec(db, "BEGIN");
  insert_lines(db, "cl_rk");
  insert_lines(db, "cl_ck");
  exec(db, "CREATE TABLE bench_source (schema TEXT)");
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO bench_source VALUES (?)", -1, &s, nullptr);
  sqlite3_bind_text(s, 1, schema.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_step(s);
  sqlite3_finalize(s);
  exec(db, "COMMIT");
  exec(db, "ANALYZE");
  sqlite3_close(db);
}

const std::string& history_db() {
  static const std::string path = [] {
    std::string file = std::string(BENCH_DATA_DIR) + "/stock_lookup.db";
    std::string schema = schema_text();
    if (!made_from(file, schema)) make(file, schema);
    return file;
  }();
  return path;
}

void BM_StockLookupThroughTheView(benchmark::State& state) {
  rt::sql::Transaction sqlca;
  rt::sql::connect_sqlite(sqlca, history_db());
  int i = 0;
  for (auto _ : state) {
    rt::Value kc = rt::Value::null(rt::Type::Decimal);
    sqlca.select_into(kStock, {material(i++)}, {&kc});
    benchmark::DoNotOptimize(kc);
  }
  if (sqlca.sqlresult != 0) state.SkipWithError(sqlca.sqlerrtext.c_str());
  state.counters["lines_per_material"] = 2.0 * kLinesPerTable / kMaterials;
}
BENCHMARK(BM_StockLookupThroughTheView)->Unit(benchmark::kMicrosecond);

// The floors: a sum per table, the issues taken from the receipts, either
// prepared for every lookup as a keystroke's handler written by hand would,
// or prepared once for the whole run.
double sum_of(sqlite3_stmt* s, const std::string& code) {
  sqlite3_bind_text(s, 1, code.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_step(s);
  double v = sqlite3_column_double(s, 0);
  sqlite3_reset(s);
  return v;
}

constexpr const char* kReceived = "SELECT sum(qty) FROM cl_rk WHERE clbh = ?";
constexpr const char* kIssued = "SELECT sum(qty) FROM cl_ck WHERE clbh = ?";

double stock_by_hand(sqlite3* db, const std::string& code) {
  sqlite3_stmt* received = nullptr;
  sqlite3_stmt* issued = nullptr;
  sqlite3_prepare_v2(db, kReceived, -1, &received, nullptr);
  sqlite3_prepare_v2(db, kIssued, -1, &issued, nullptr);
  double stock = sum_of(received, code) - sum_of(issued, code);
  sqlite3_finalize(received);
  sqlite3_finalize(issued);
  return stock;
}

sqlite3* open_history() {
  sqlite3* db = nullptr;
  sqlite3_open_v2(history_db().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  return db;
}

void BM_StockSumByHandOverBothTables(benchmark::State& state) {
  sqlite3* db = open_history();
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(stock_by_hand(db, material(i++)));
  sqlite3_close(db);
}
BENCHMARK(BM_StockSumByHandOverBothTables)->Unit(benchmark::kMicrosecond);

void BM_StockSumByHandPreparedOnce(benchmark::State& state) {
  sqlite3* db = open_history();
  sqlite3_stmt* received = nullptr;
  sqlite3_stmt* issued = nullptr;
  sqlite3_prepare_v2(db, kReceived, -1, &received, nullptr);
  sqlite3_prepare_v2(db, kIssued, -1, &issued, nullptr);
  int i = 0;
  for (auto _ : state) {
    std::string code = material(i++);
    benchmark::DoNotOptimize(sum_of(received, code) - sum_of(issued, code));
  }
  sqlite3_finalize(received);
  sqlite3_finalize(issued);
  sqlite3_close(db);
}
BENCHMARK(BM_StockSumByHandPreparedOnce)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
