// The engine against hand-written SQLite loops on a table shaped like the
// receipt lines: retrieving 100 000 rows into a control versus stepping them
// into plain structs, updating 10 000 new rows versus prepared INSERTs in one
// transaction, and a retrieve sorted on two columns versus a raw loop and a
// stable sort. Each pair shares one database file. The plain structs hold
// numbers as doubles and times as text; the engine keeps exact decimals and
// parsed datetimes, which is most of the difference.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/dw/datawindow.h"
#include "runtime/sql/sqlite_backend.h"
#include "runtime/sql/transaction.h"
#include "tests/bench/receipt_lines.h"

namespace {

using bench::kRetrieveRows;
using bench::kUpdateRows;
using bench::lines_object;
using bench::plain_lines;
using bench::PlainLine;
using bench::read_plain;
using bench::set_line;
using rt::Decimal;
using rt::Type;
using rt::Value;
using rt::dw::DataWindow;

// A database file of `rows` lines, removed at exit.
class BenchDb {
 public:
  // mkdtemp writes the directory's final name over the X's, so the pattern must be a mutable
  // string. The raw handle is opened last, as a second connection to a file whose table and rows
  // are already there.
  explicit BenchDb(int rows) {
    std::string pattern = (std::filesystem::temp_directory_path() / "dwbench-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    path_ = dir_ + "/bench.db";
    rt::sql::connect_sqlite(sqlca, path_);
    sqlca.execute(
        "CREATE TABLE cl_rk (id integer primary key, gys varchar(10), qty numeric(18,3), pf numeric(18,2), "
        "rkrq datetime, djr varchar(10), bz varchar(100), lsh varchar(10), zt varchar(10), sbillno varchar(20), "
        "sbillno_id integer, clbh varchar(10), dj numeric(18,4), clgg varchar(100), clys varchar(100), "
        "je numeric(18,2))");
    fill(rows);
    sqlite3_open(path_.c_str(), &raw_);
  }
  // Both connections are closed before the directory that holds their file is removed.
  ~BenchDb() {
    sqlite3_close(raw_);
    sqlca.disconnect();
    std::filesystem::remove_all(dir_);
  }

  sqlite3* raw() const { return raw_; }
  rt::sql::Transaction sqlca;

 private:
  void fill(int rows);

  std::string dir_, path_;
  sqlite3* raw_ = nullptr;
};

void BenchDb::fill(int rows) {
  DataWindow dw(lines_object());
  dw.settransobject(sqlca);
  // Each line is written to the row number insertrow returns. The rows gather in the control first
  // and reach the database in the single update below.
  for (int i = 0; i < rows; ++i) set_line(dw, dw.insertrow(0), i);
  dw.update();
  // The raw connection sees only committed rows, so the commit has to come before it reads.
  sqlca.commit();
}

// Built on the first call and then shared by the four retrieve benchmarks. They call it ahead of
// their timing loops, so filling the table is not measured.
BenchDb& retrieve_db() {
  static BenchDb db(kRetrieveRows);
  return db;
}

std::vector<PlainLine> raw_retrieve(sqlite3* db) {
  sqlite3_stmt* s = nullptr;
  // Preparing and finalizing happen on every call and so count in the measured time. The columns
  // must stay in the order read_plain expects, as it reads them by position.
  sqlite3_prepare_v2(db,
                     "SELECT id, gys, qty, pf, rkrq, djr, bz, lsh, zt, sbillno, sbillno_id, clbh, dj, clgg, "
                     "clys, je FROM cl_rk WHERE lsh like ?",
                     -1, &s, nullptr);
  // The pattern "%" matches every lsh that is not null. SQLITE_STATIC makes SQLite keep the
  // pointer without copying, which suits a literal.
  sqlite3_bind_text(s, 1, "%", -1, SQLITE_STATIC);
  std::vector<PlainLine> lines;
  while (sqlite3_step(s) == SQLITE_ROW) lines.push_back(read_plain(s));
  sqlite3_finalize(s);
  return lines;
}

void BM_RetrieveIntoControl(benchmark::State& state) {
  BenchDb& db = retrieve_db();
  DataWindow dw(lines_object());
  dw.settransobject(db.sqlca);
  // One control serves all iterations, so every retrieve after the first runs on a control that
  // has already held the rows.
  for (auto _ : state) benchmark::DoNotOptimize(dw.retrieve(Value("%")));
  state.counters["rows"] = static_cast<double>(dw.rowcount());
}
BENCHMARK(BM_RetrieveIntoControl)->Unit(benchmark::kMillisecond);

void BM_RetrieveRawStructs(benchmark::State& state) {
  BenchDb& db = retrieve_db();
  size_t rows = 0;
  for (auto _ : state) {
    // The vector is local to the iteration, so allocating and freeing its rows is part of the
    // measured time.
    auto lines = raw_retrieve(db.raw());
    rows = lines.size();
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_RetrieveRawStructs)->Unit(benchmark::kMillisecond);

void BM_RetrieveSortedIntoControl(benchmark::State& state) {
  BenchDb& db = retrieve_db();
  DataWindow dw(lines_object());
  dw.settransobject(db.sqlca);
  // Must name the same order as the comparator in BM_RetrieveSortedRawStructs, or the two
  // benchmarks no longer do the same work.
  dw.setsort({"cl_rk_gys A", "cl_rk_qty D"});
  for (auto _ : state) benchmark::DoNotOptimize(dw.retrieve(Value("%")));
}
BENCHMARK(BM_RetrieveSortedIntoControl)->Unit(benchmark::kMillisecond);

void BM_RetrieveSortedRawStructs(benchmark::State& state) {
  BenchDb& db = retrieve_db();
  for (auto _ : state) {
    auto lines = raw_retrieve(db.raw());
    // gys ascending, then qty descending within one gys; full ties keep the order they were read
    // in. gys compares as text, so "G10" comes before "G2".
    std::stable_sort(lines.begin(), lines.end(), [](const PlainLine& a, const PlainLine& b) {
      return a.gys != b.gys ? a.gys < b.gys : a.qty > b.qty;
    });
    benchmark::DoNotOptimize(lines.data());
  }
}
BENCHMARK(BM_RetrieveSortedRawStructs)->Unit(benchmark::kMillisecond);

// Starts empty and is shared by both write benchmarks. Each iteration deletes its rows again, so
// the next one, of either benchmark, starts from an empty table.
BenchDb& update_db() {
  static BenchDb db(0);
  return db;
}

void BM_UpdateNewRows(benchmark::State& state) {
  BenchDb& db = update_db();
  DataWindow dw(lines_object());
  dw.settransobject(db.sqlca);
  for (auto _ : state) {
    // Filling the control and emptying the table stay off the clock; only the update and its
    // commit are timed, against the raw loop's inserts and COMMIT.
    state.PauseTiming();
    dw.reset();
    for (int i = 0; i < kUpdateRows; ++i) set_line(dw, dw.insertrow(0), i);
    state.ResumeTiming();
    benchmark::DoNotOptimize(dw.update());
    db.sqlca.commit();
    state.PauseTiming();
    db.sqlca.execute("DELETE FROM cl_rk");
    // Ends the delete's transaction on this connection, since the raw connection needs the write
    // lock of the same file for its BEGIN IMMEDIATE.
    db.sqlca.commit();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UpdateNewRows)->Unit(benchmark::kMillisecond);

// Parameters count from 1 and follow the INSERT's column list, which leaves out id so that SQLite
// assigns it. The texts are bound without a copy, so the line must stay alive and unchanged until
// the statement has been stepped.
void bind_plain(sqlite3_stmt* s, const PlainLine& l) {
  auto text = [&](int i, const std::string& v) {
    sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
  };
  text(1, l.gys);
  sqlite3_bind_double(s, 2, l.qty);
  sqlite3_bind_double(s, 3, l.pf);
  text(4, l.rkrq);
  text(5, l.djr);
  text(6, l.bz);
  text(7, l.lsh);
  text(8, l.zt);
  text(9, l.sbillno);
  sqlite3_bind_int64(s, 10, l.sbillno_id);
  text(11, l.clbh);
  sqlite3_bind_double(s, 12, l.dj);
  text(13, l.clgg);
  text(14, l.clys);
  sqlite3_bind_double(s, 15, l.je);
}

void BM_InsertRawPrepared(benchmark::State& state) {
  BenchDb& db = update_db();
  std::vector<PlainLine> lines = plain_lines(kUpdateRows);
  for (auto _ : state) {
    // One explicit transaction around all rows; without it SQLite would commit after every INSERT.
    sqlite3_exec(db.raw(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db.raw(),
                       "INSERT INTO cl_rk (gys, qty, pf, rkrq, djr, bz, lsh, zt, sbillno, sbillno_id, "
                       "clbh, dj, clgg, clys, je) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &s, nullptr);
    for (const PlainLine& l : lines) {
      bind_plain(s, l);
      sqlite3_step(s);
      // A stepped statement must be reset before it takes new bindings. The old ones survive the
      // reset, but bind_plain overwrites all fifteen.
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(db.raw(), "COMMIT", nullptr, nullptr, nullptr);
    state.PauseTiming();
    // After COMMIT the connection is back in autocommit mode, so this delete commits by itself.
    sqlite3_exec(db.raw(), "DELETE FROM cl_rk", nullptr, nullptr, nullptr);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InsertRawPrepared)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
