// The purchase-receipt window over a works' full history: 10 000, 100 000 and
// 1 000 000 receipt lines (scale_database.h). Each user action is timed
// through the window's own handlers — open, the supplier list's refill, the
// search of a week, loading a bill, opening the order-line picker, saving a
// new receipt of 20 lines, deleting it, approving — beside its floor: the
// statements that action sent, recorded as SQLite received them, run again
// by hand with their values over the same file. Each statement of the
// order-status upkeep is also timed alone, as sent and in SQLite's syntax
// alone (without the dialect's faster forms), and a retrieve of every line
// is measured for the memory it holds beside plain structs.
//
// Built by the test command, never run by CI. Run by hand on a quiet machine,
// for example: scale_bench --benchmark_filter=/100000
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <malloc.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "module/materials_module.h"
#include "outside/app_globals.h"
#include "purchase_receipts/order_status_upkeep.h"
#include "purchase_receipts/receipt_statements.h"
#include "purchase_receipts/w_clrk.h"
#include "purchase_receipts/w_clrk_xz.h"
#include "runtime/dw/datawindow.h"
#include "runtime/sql/sqlite_backend.h"
#include "runtime/sql/sqlite_dialect.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/application.h"
#include "runtime/ui/user.h"
#include "runtime/ui/vtable.h"
#include "tests/bench/receipt_lines.h"
#include "tests/bench/scale_database.h"
#include "tests/seams/fixed_clock.h"
#include "tests/seams/forwarding_backend.h"

namespace {

using bench::PlainLine;
using purchase_receipts::OrderStatusUpkeep;
using purchase_receipts::w_clrk;
using rt::Value;

constexpr long kSizes[] = {10000, 100000, 1000000};
const rt::Date kWeekStart{2026, 3, 9}, kWeekEnd{2026, 3, 15};

// --- What a user action sent ------------------------------------------------

// One statement as SQLite received it, with the values bound to it; `direct`
// for one run without parameters (BEGIN, COMMIT, ...).
struct Sent {
  std::string sql;
  std::vector<Value> binds;
  bool direct = false;
};
using Script = std::vector<Sent>;

// Records every run of its statement into the script, with the values bound for that run.
class RecordingStatement : public rt::sql::Statement {
 public:
  RecordingStatement(std::unique_ptr<rt::sql::Statement> inner, std::string sql, Script*& script)
      : inner_(std::move(inner)), sql_(std::move(sql)), script_(script) {}
  bool bind(int index, const Value& v) override { return note(index, v) && inner_->bind(index, v); }
  bool bind_kept(int index, const Value& v) override { return note(index, v) && inner_->bind_kept(index, v); }
  rt::sql::StepResult step() override {
    if (!stepped_ && script_) script_->push_back({sql_, binds_});
    stepped_ = true;
    return inner_->step();
  }
  int column_count() const override { return inner_->column_count(); }
  int parameter_count() const override { return inner_->parameter_count(); }
  Value column(int index, rt::Type as) const override { return inner_->column(index, as); }
  Value column_natural(int index) const override { return inner_->column_natural(index); }
  std::string column_name(int index) const override { return inner_->column_name(index); }
  bool reset() override {
    stepped_ = false;
    return inner_->reset();
  }

 private:
  bool note(int index, const Value& v) {
    if (static_cast<size_t>(index) > binds_.size()) binds_.resize(index);
    binds_[index - 1] = v;
    stepped_ = false;
    return true;
  }

  std::unique_ptr<rt::sql::Statement> inner_;
  std::string sql_;
  Script*& script_;
  std::vector<Value> binds_;
  bool stepped_ = false;
};

class RecordingBackend : public rt::sql::ForwardingBackend {
 public:
  explicit RecordingBackend(std::unique_ptr<rt::sql::Backend> inner) : ForwardingBackend(std::move(inner)) {}
  void record_into(Script* script) { script_ = script; }

  std::unique_ptr<rt::sql::Statement> prepare(const std::string& sql) override {
    auto stmt = inner().prepare(sql);
    if (!stmt) return nullptr;
    return std::make_unique<RecordingStatement>(std::move(stmt), sql, script_);
  }
  bool exec(const std::string& sql) override {
    if (script_) script_->push_back({sql, {}, true});
    return inner().exec(sql);
  }
  // The write lock is what SQLite's BEGIN IMMEDIATE takes.
  bool begin_write() override {
    if (script_) script_->push_back({"BEGIN IMMEDIATE", {}, true});
    return inner().begin_write();
  }

 private:
  Script* script_ = nullptr;
};

// --- The statements by hand -------------------------------------------------

// Binds as the SQLite backend does: whole decimals as integers, other decimals
// and every moment as their canonical text.
void bind_by_hand(sqlite3_stmt* stmt, int index, const Value& v) {
  if (v.is_null()) {
    sqlite3_bind_null(stmt, index);
  } else if (v.type() == rt::Type::Integer || v.type() == rt::Type::Long || v.type() == rt::Type::Boolean) {
    sqlite3_bind_int64(stmt, index, v.type() == rt::Type::Boolean ? v.as_bool() : v.as_long());
  } else if (v.type() == rt::Type::Decimal && v.as_decimal().is_whole()) {
    sqlite3_bind_int64(stmt, index, v.as_decimal().to_long());
  } else {
    std::string text = v.type() == rt::Type::String ? v.as_string() : rt::totext(v).as_string();
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
}

// Runs the script over a connection of its own, reading every column of every row.
long long run_by_hand(sqlite3* db, const Script& script) {
  long long checksum = 0;
  for (const Sent& s : script) {
    if (s.direct) {
      sqlite3_exec(db, s.sql.c_str(), nullptr, nullptr, nullptr);
      continue;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, s.sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      throw std::runtime_error(s.sql + ": " + sqlite3_errmsg(db));
    }
    for (size_t i = 0; i < s.binds.size(); ++i) bind_by_hand(stmt, static_cast<int>(i) + 1, s.binds[i]);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        checksum +=
            sqlite3_column_type(stmt, c) == SQLITE_TEXT ? sqlite3_column_bytes(stmt, c) : sqlite3_column_int64(stmt, c);
      }
    }
    sqlite3_finalize(stmt);
  }
  return checksum;
}

sqlite3* connect_by_hand(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_busy_timeout(db, 5000);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  return db;
}

// --- One workstation --------------------------------------------------------

std::map<long, std::string>& working_copies() {
  static std::map<long, std::string> copies;
  return copies;
}

// The working copy of a size for this run, made on first use.
const std::string& database(long lines) {
  auto& copies = working_copies();
  if (!copies.count(lines)) copies[lines] = scale::working_copy(lines);
  return copies[lines];
}

// The application as the host makes it, over one connection to the file,
// with the module's windows registered and the user 0001 logged in.
class Desk {
 public:
  explicit Desk(long lines) {
    rt::sql::DbError error;
    auto recording = std::make_unique<RecordingBackend>(rt::sql::SqliteBackend::open(database(lines), &error));
    backend_ = recording.get();
    sqlca.attach(std::move(recording));
    static bool registered = [] {
      materials_register_objects();
      return true;
    }();
    (void)registered;
    std::size_t count = 0;
    const rt::ui::ModuleWindow* listed = materials_windows(&count);
    for (const rt::ui::ModuleWindow& w : std::span(listed, count)) {
      using Accessor = const rt::ui::VtableInfo* (*)();
      auto accessor = reinterpret_cast<Accessor>(dlsym(RTLD_DEFAULT, ("getVtableInfo_" + std::string(w.name)).c_str()));
      app.register_window(accessor());
    }
    outside::set_application(&app);
    outside::reset_globals();
    outside::gs_userid = "0001";
    outside::sys_user = "张伟";
  }
  ~Desk() {
    outside::reset_globals();
    outside::set_application(nullptr);
  }

  w_clrk& open(const char* mode) { return dynamic_cast<w_clrk&>(*user.open("w_clrk", Value(mode))); }
  purchase_receipts::w_clrk_xz* picker() {
    return dynamic_cast<purchase_receipts::w_clrk_xz*>(app.find_open("w_clrk_xz"));
  }
  void close_all() {
    while (rt::ui::Window* w = app.find_open("w_clrk_xz")) user.close(*w);
    while (rt::ui::Window* w = app.find_open("w_clrk")) user.close(*w);
    dialogs.clear();
  }

  // The statements that `act` sends.
  Script record(const std::function<void()>& act) {
    Script script;
    backend_->record_into(&script);
    act();
    backend_->record_into(nullptr);
    return script;
  }

  rt::sql::Transaction sqlca;
  rt::ui::ScriptedDialogs dialogs;
  rt::ui::FixedClock clock{rt::DateTime{{2026, 3, 16}, {9, 30, 0}}};
  rt::ui::Application app{sqlca, dialogs, clock};
  rt::ui::User user{app};

 private:
  RecordingBackend* backend_ = nullptr;
};

void must(bool done, const char* what) {
  if (!done) throw std::runtime_error(std::string("the user could not ") + what);
}

// --- The user's actions -----------------------------------------------------

// What the user does to set the action up, the action itself, and what puts
// the file back as it was (on the window's side and after the statements by hand).
struct Action {
  const char* name;
  std::function<void(Desk&)> prepare, act;
  std::function<void(Desk&)> undo = [](Desk&) {};
  std::function<void(Desk&, sqlite3*)> undo_by_hand = [](Desk&, sqlite3*) {};
  std::function<void(Desk&)> prepare_by_hand = [](Desk&) {};
};

w_clrk& week_searched(Desk& d, const char* mode) {
  w_clrk& w = d.open(mode);
  must(d.user.set_date(w.uo_2, kWeekStart) && d.user.set_date(w.uo_3, kWeekEnd), "set the week");
  must(d.user.click(w.cb_1), "search");
  return w;
}

w_clrk& current(Desk& d) { return dynamic_cast<w_clrk&>(*d.app.find_open("w_clrk")); }

// A new receipt of G001 whose lines the picker offers; the picker is left open.
void picker_opened(Desk& d) {
  w_clrk& w = d.open("");
  must(d.user.click(w.cb_2) && d.user.cell_pick(w.dw_1, 1, "gys", Value(scale::kSupplier)), "start a receipt");
  must(d.user.cell_dblclick(w.dw_2, 0, "") && d.picker(), "open the picker");
}

// The first 20 lines the picker offers (the open ones come first), appended.
void twenty_lines_picked(Desk& d) {
  picker_opened(d);
  auto& picker = *d.picker();
  for (long row = 1; row <= 20; ++row) must(d.user.cell_tick(picker.dw_1, row, "xz"), "tick a line");
  must(d.user.click(picker.cb_1), "confirm the picker");
}

// The saved receipt's lines, their order lines' states recomputed, gone again.
void receipt_removed(rt::sql::Transaction& sqlca, const std::string& lsh) {
  sqlca.execute("DELETE FROM cl_rk WHERE lsh = :lsh", {Value(lsh)});
  if (OrderStatusUpkeep::after_delete(sqlca) || sqlca.commit() != 0) throw std::runtime_error("cannot undo a receipt");
}

std::string saved_bill(Desk& d) { return current(d).lsh.debug(); }

// The saved receipt's rows as they stood, to be stored again by hand with their identities.
Script rows_of_bill(Desk& d, const std::string& lsh) {
  Script inserts;
  rt::sql::Query rows = d.sqlca.query(
      "SELECT 'INSERT INTO cl_rk (id, lsh, rkrq, gys, djr, zt, sh, shr, shsj, wfcode, ck, clbh, qty, pf, dj, je, bz, "
      "clgg, clys, sbillno, sbillno_id, jgcs) VALUES (' || quote(id) || ', ' || quote(lsh) || ', ' || quote(rkrq) || "
      "', ' || quote(gys) || ', ' || quote(djr) || ', ' || quote(zt) || ', ' || quote(sh) || ', ' || quote(shr) || "
      "', ' || quote(shsj) || ', ' || quote(wfcode) || ', ' || quote(ck) || ', ' || quote(clbh) || ', ' || "
      "quote(qty) || ', ' || quote(pf) || ', ' || quote(dj) || ', ' || quote(je) || ', ' || quote(bz) || ', ' || "
      "quote(clgg) || ', ' || quote(clys) || ', ' || quote(sbillno) || ', ' || quote(sbillno_id) || ', ' || "
      "quote(jgcs) || ')' FROM cl_rk WHERE lsh = :lsh",
      {Value(lsh)});
  while (rows.next() == rt::sql::StepResult::Row)
    inserts.push_back({rows.get(0, rt::Type::String).as_string(), {}, true});
  return inserts;
}

std::vector<Action> actions() {
  static std::string saved, deleted_bill;
  static Script deleted_rows;
  return {
      {"open", [](Desk&) {}, [](Desk& d) { d.open(""); }, [](Desk& d) { d.close_all(); }},
      {"supplier_refill", [](Desk& d) { d.open(""); }, [](Desk& d) { must(d.user.focus(current(d).ddlb_3), "focus"); },
       [](Desk& d) { d.close_all(); }},
      {"search_week",
       [](Desk& d) {
         w_clrk& w = d.open("");
         must(d.user.set_date(w.uo_2, kWeekStart) && d.user.set_date(w.uo_3, kWeekEnd), "set the week");
       },
       [](Desk& d) { must(d.user.click(current(d).cb_1), "search"); }, [](Desk& d) { d.close_all(); }},
      {"load_bill", [](Desk& d) { week_searched(d, ""); },
       [](Desk& d) { must(d.user.cell_click(current(d).dw_1, 1, "lsh"), "load a bill"); },
       [](Desk& d) { d.close_all(); }},
      {"open_picker",
       [](Desk& d) {
         w_clrk& w = d.open("");
         must(d.user.click(w.cb_2) && d.user.cell_pick(w.dw_1, 1, "gys", Value(scale::kSupplier)), "start");
       },
       [](Desk& d) { must(d.user.cell_dblclick(current(d).dw_2, 0, "") && d.picker(), "open the picker"); },
       [](Desk& d) { d.close_all(); }},
      {"save_20_lines", twenty_lines_picked, [](Desk& d) { must(d.user.click(current(d).cb_4), "save"); },
       [](Desk& d) {
         saved = saved_bill(d);
         receipt_removed(d.sqlca, saved);
         d.close_all();
       },
       [](Desk& d, sqlite3*) { receipt_removed(d.sqlca, saved); }},
      {"delete",
       [](Desk& d) {
         twenty_lines_picked(d);
         w_clrk& w = current(d);
         must(d.user.click(w.cb_4) && d.user.cell_click(w.dw_1, 1, "lsh"), "save and select");
         deleted_bill = saved_bill(d);
         deleted_rows = rows_of_bill(d, deleted_bill);
         d.dialogs.queue_answer(1);
       },
       [](Desk& d) { must(d.user.click(current(d).cb_3), "delete"); }, [](Desk& d) { d.close_all(); },
       [](Desk&, sqlite3*) {},
       [](Desk& d) {
         // The deleted rows again, with the identities the statements delete by.
         for (const Sent& insert : deleted_rows) d.sqlca.execute(insert.sql);
         OrderStatusUpkeep::after_save(d.sqlca, Value(deleted_bill), {});
         d.sqlca.commit();
       }},
      {"approve",
       [](Desk& d) {
         w_clrk& w = week_searched(d, "sh");
         w.cb_7.visible = true;  // the program shows the approver the button the module keeps hidden
         must(d.user.cell_click(w.dw_1, 1, "lsh"), "select a bill");
       },
       [](Desk& d) { must(d.user.click(current(d).cb_7), "approve"); }, [](Desk& d) { d.close_all(); }},
  };
}

bool heavy(const char* name) { return std::string(name) == "save_20_lines" || std::string(name) == "delete"; }

int iterations(long lines, const char* name) {
  if (heavy(name)) return lines >= 1000000 ? 3 : lines >= 100000 ? 8 : 20;
  return lines >= 1000000 ? 10 : 30;
}

// The statements an action sent, one a line, for the reader of the figures.
void show(const char* action, const Script& script) {
  fprintf(stderr, "%s:\n", action);
  for (const Sent& s : script) {
    std::string values;
    for (const Value& v : s.binds) values += (values.empty() ? "" : ", ") + v.debug();
    fprintf(stderr, "  %s%s\n", s.sql.c_str(), values.empty() ? "" : ("  [" + values + "]").c_str());
  }
}

void window_side(benchmark::State& state, Action action, long lines) {
  Desk desk(lines);
  for (auto _ : state) {
    state.PauseTiming();
    action.prepare(desk);
    state.ResumeTiming();
    action.act(desk);
    state.PauseTiming();
    action.undo(desk);
    state.ResumeTiming();
  }
  if (!desk.app.runtime_errors().empty()) state.SkipWithError("a handler failed");
}

void by_hand(benchmark::State& state, Action action, long lines) {
  Desk desk(lines);
  action.prepare(desk);
  Script script = desk.record([&] { action.act(desk); });
  action.undo(desk);
  if (std::getenv("SCALE_BENCH_STATEMENTS")) show(action.name, script);
  sqlite3* db = connect_by_hand(database(lines));
  long long checksum = 0;
  for (auto _ : state) {
    state.PauseTiming();
    action.prepare_by_hand(desk);
    state.ResumeTiming();
    checksum += run_by_hand(db, script);
    state.PauseTiming();
    action.undo_by_hand(desk, db);
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(checksum);
  state.counters["statements"] = static_cast<double>(script.size());
  sqlite3_close(db);
}

// --- The upkeep statement by statement --------------------------------------

struct Upkeep {
  const char* name;
  const char* sql;
  bool takes_bill;
};

const Upkeep kUpkeep[] = {
    {"S1_reopen_unreceived", OrderStatusUpkeep::kReopenUnreceived, false},
    {"S2_complete_bill_lines", OrderStatusUpkeep::kCompleteBillLines, true},
    {"S3_reopen_bill_lines", OrderStatusUpkeep::kReopenBillLines, true},
    {"S4_complete_orders", OrderStatusUpkeep::kCompleteOrders, false},
    {"S5_reopen_orders", OrderStatusUpkeep::kReopenOrders, false},
    {"D2_complete_every_line", OrderStatusUpkeep::kCompleteEveryLine, false},
    {"D3_reopen_every_line", OrderStatusUpkeep::kReopenEveryLine, false},
};

// One upkeep statement over the file, as the dialect sends it or in SQLite's
// syntax alone, in a transaction rolled back after each run.
void upkeep_statement(benchmark::State& state, Upkeep upkeep, bool as_sent, long lines) {
  const std::string& path = database(lines);
  sqlite3* db = connect_by_hand(path);
  std::string sql = as_sent ? rt::sql::translate_for_sqlite(upkeep.sql) : rt::sql::sqlite_syntax(upkeep.sql);
  // The newest purchase bill, for the statements of one bill.
  Script script{{sql, {}}};
  if (upkeep.takes_bill) {
    sqlite3_stmt* newest = nullptr;
    sqlite3_prepare_v2(db, "SELECT max(lsh) FROM cl_rk WHERE sbillno_id <> 0", -1, &newest, nullptr);
    sqlite3_step(newest);
    script[0].binds.push_back(Value(reinterpret_cast<const char*>(sqlite3_column_text(newest, 0))));
    sqlite3_finalize(newest);
  }
  for (auto _ : state) {
    state.PauseTiming();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    state.ResumeTiming();
    run_by_hand(db, script);
    state.PauseTiming();
    state.counters["rows_written"] = static_cast<double>(sqlite3_changes(db));
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    state.ResumeTiming();
  }
  sqlite3_close(db);
}

// --- Memory of a retrieve of every line -------------------------------------

std::vector<PlainLine> plain_lines(sqlite3* db) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, rt::sql::translate_for_sqlite(bench::kLinesSelect).c_str(), -1, &s, nullptr);
  sqlite3_bind_text(s, 1, "%", -1, SQLITE_STATIC);
  std::vector<PlainLine> lines;
  while (sqlite3_step(s) == SQLITE_ROW) lines.push_back(bench::read_plain(s));
  sqlite3_finalize(s);
  return lines;
}

size_t heap_in_use() {
  struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

void report_memory(benchmark::State& state, size_t bytes, size_t rows) {
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["bytes_per_line"] = rows ? static_cast<double>(bytes) / static_cast<double>(rows) : 0;
  state.counters["lines"] = static_cast<double>(rows);
}

void retrieve_into_control(benchmark::State& state, long lines) {
  rt::sql::Transaction sqlca;
  rt::sql::connect_sqlite(sqlca, database(lines));
  size_t bytes = 0, rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto dw = std::make_unique<rt::dw::DataWindow>(bench::lines_object());
    dw->settransobject(sqlca);
    size_t before = heap_in_use();
    state.ResumeTiming();
    dw->retrieve(Value("%"));
    state.PauseTiming();
    bytes = heap_in_use() - before;
    rows = static_cast<size_t>(dw->rowcount());
    dw.reset();
    state.ResumeTiming();
  }
  report_memory(state, bytes, rows);
}

void retrieve_into_structs(benchmark::State& state, long lines) {
  sqlite3* db = connect_by_hand(database(lines));
  size_t bytes = 0, rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    size_t before = heap_in_use();
    state.ResumeTiming();
    std::vector<PlainLine> read = plain_lines(db);
    state.PauseTiming();
    bytes = heap_in_use() - before;
    rows = read.size();
    read = {};
    state.ResumeTiming();
  }
  report_memory(state, bytes, rows);
  sqlite3_close(db);
}

void register_all() {
  for (long lines : kSizes) {
    std::string size = "/" + std::to_string(lines);
    for (const Action& a : actions()) {
      benchmark::RegisterBenchmark(("window/" + std::string(a.name) + size).c_str(), window_side, a, lines)
          ->Iterations(iterations(lines, a.name))
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("by_hand/" + std::string(a.name) + size).c_str(), by_hand, a, lines)
          ->Iterations(iterations(lines, a.name))
          ->Unit(benchmark::kMillisecond);
    }
    for (const Upkeep& u : kUpkeep) {
      for (bool as_sent : {true, false}) {
        std::string name = std::string("upkeep/") + u.name + (as_sent ? "/as_sent" : "/syntax_only") + size;
        benchmark::RegisterBenchmark(name.c_str(), upkeep_statement, u, as_sent, lines)
            ->Iterations(lines >= 1000000 ? 3 : 10)
            ->Unit(benchmark::kMillisecond);
      }
    }
    benchmark::RegisterBenchmark(("retrieve_every_line/into_control" + size).c_str(), retrieve_into_control, lines)
        ->Iterations(lines >= 1000000 ? 2 : 5)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("retrieve_every_line/into_structs" + size).c_str(), retrieve_into_structs, lines)
        ->Iterations(lines >= 1000000 ? 2 : 5)
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Freed memory stays with the process, as in a long-running program: the
  // first-touch cost of fresh pages would otherwise fall on whichever side
  // runs after a large free.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  register_all();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [lines, copy] : working_copies()) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((copy + suffix).c_str());
  }
}
