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
// With MATERIALS_BENCH_SERVER (a libpq connection string to a server the
// benchmark may make databases on) the same runs under "server/" on a copy of
// each history there: the window over the PostgreSQL backend beside the
// statements it sent replayed over raw libpq, the upkeep statements as sent
// and as written (given up after kServerGiveUpSeconds), the size of cgd
// before and after the saves, and the memory of a retrieve of every line.
//
// Built by the test command, never run by CI. Run by hand on a quiet machine,
// for example: scale_bench --benchmark_filter=/100000
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <libpq-fe.h>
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
#include "runtime/sql/postgres_backend.h"
#include "runtime/sql/postgres_dialect.h"
#include "runtime/sql/postgres_values.h"
#include "runtime/sql/sqlite_backend.h"
#include "runtime/sql/sqlite_catalogue.h"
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
  // Recorded as the backend sends it, so that the replay takes the same write lock.
  bool begin_write() override {
    std::string lock =
        inner().name() == "postgres" ? rt::sql::PostgresBackend::kBeginWrite : rt::sql::SqliteBackend::kBeginWrite;
    if (script_) script_->push_back({lock, {}, true});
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

using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;

Result exec_by_hand(PGconn* db, const Sent& s) {
  if (s.direct) return Result(PQexec(db, s.sql.c_str()), PQclear);
  std::vector<std::string> texts(s.binds.size());
  std::vector<const char*> values(s.binds.size());
  for (size_t i = 0; i < s.binds.size(); ++i) {
    values[i] = rt::sql::bound_text(s.binds[i], texts[i]) ? texts[i].c_str() : nullptr;
  }
  return Result(
      PQexecParams(db, s.sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0),
      PQclear);
}

// The same over the server, each result read whole, as libpq gives it.
long long run_by_hand(PGconn* db, const Script& script) {
  long long checksum = 0;
  for (const Sent& s : script) {
    Result r = exec_by_hand(db, s);
    ExecStatusType status = PQresultStatus(r.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      throw std::runtime_error(s.sql + ": " + PQerrorMessage(db));
    }
    for (int row = 0; row < PQntuples(r.get()); ++row) {
      for (int c = 0; c < PQnfields(r.get()); ++c) checksum += PQgetlength(r.get(), row, c);
    }
  }
  return checksum;
}

// --- One workstation --------------------------------------------------------

// The embedded file of a desk, or the works' server.
enum class Side { Embedded, Server };

// The copies of each size made for this run, one map per side.
std::map<long, std::string>& copies(Side side) {
  static std::map<long, std::string> made[2];
  return made[static_cast<int>(side)];
}

// The side's copy of a size for this run, made on first use: the path of the
// file, or the connection string of the server's copy.
const std::string& database(long lines, Side side = Side::Embedded) {
  auto& made = copies(side);
  auto found = made.find(lines);
  if (found != made.end()) return found->second;
  std::string copy = side == Side::Server ? scale::server_copy(lines) : scale::working_copy(lines);
  return made.emplace(lines, std::move(copy)).first->second;
}

std::unique_ptr<rt::sql::Backend> open_backend(long lines, Side side) {
  rt::sql::DbError error;
  std::unique_ptr<rt::sql::Backend> backend;
  if (side == Side::Server) {
    backend = rt::sql::PostgresBackend::open(database(lines, side), &error);
  } else {
    backend = rt::sql::SqliteBackend::open(database(lines, side), &error);
  }
  if (!backend) throw std::runtime_error(error.text);
  return backend;
}

// The application as the host makes it, over one connection to the file
// (or the server), with the module's windows registered and the user 0001 logged in.
class Desk {
 public:
  explicit Desk(long lines, Side side = Side::Embedded) {
    auto recording = std::make_unique<RecordingBackend>(open_backend(lines, side));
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
  std::function<void(Desk&)> undo_by_hand = [](Desk&) {};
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
  const char* columns[] = {"id",   "lsh", "rkrq", "gys", "djr", "zt", "sh",   "shr",  "shsj",    "wfcode",     "ck",
                           "clbh", "qty", "pf",   "dj",  "je",  "bz", "clgg", "clys", "sbillno", "sbillno_id", "jgcs"};
  std::string quote = d.sqlca.backend()->name() == "postgres" ? "quote_nullable" : "quote", names, values;
  for (const char* column : columns) {
    names += (names.empty() ? "" : ", ") + std::string(column);
    values += (values.empty() ? "" : " || ', ' || ") + quote + "(" + column + ")";
  }
  rt::sql::Query rows = d.sqlca.query(
      "SELECT 'INSERT INTO cl_rk (" + names + ") VALUES (' || " + values + " || ')' FROM cl_rk WHERE lsh = :lsh",
      {Value(lsh)});
  Script inserts;
  while (rows.next() == rt::sql::StepResult::Row)
    inserts.push_back({rows.get(0, rt::Type::String).as_string(), {}, true});
  return inserts;
}

// A new receipt of 20 lines saved and selected again in the list; its
// number and its rows as stored.
w_clrk& saved_and_selected(Desk& d, std::string& bill, Script& rows) {
  twenty_lines_picked(d);
  w_clrk& w = current(d);
  must(d.user.click(w.cb_4) && d.user.cell_click(w.dw_1, 1, "lsh"), "save and select");
  bill = saved_bill(d);
  rows = rows_of_bill(d, bill);
  return w;
}

// A bill's rows again, with the identities the statements write them by.
void rows_stored_again(Desk& d, const Script& rows, const std::string& lsh) {
  for (const Sent& insert : rows) d.sqlca.execute(insert.sql);
  OrderStatusUpkeep::after_save(d.sqlca, Value(lsh), {});
  d.sqlca.commit();
}

std::vector<Action> actions() {
  static std::string saved, deleted_bill;
  static Script saved_rows, deleted_rows;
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
       [](Desk& d) { receipt_removed(d.sqlca, saved); }},
      {"edit_save",
       [](Desk& d) {
         w_clrk& w = saved_and_selected(d, saved, saved_rows);
         for (long line = 1; line <= w.dw_2.rowcount(); ++line)
           must(d.user.cell_type(w.dw_2, line, "cl_rk_qty", std::to_string(line % 7) + ".5"), "change a quantity");
       },
       [](Desk& d) { must(d.user.click(current(d).cb_4), "save"); },
       [](Desk& d) {
         receipt_removed(d.sqlca, saved);
         d.close_all();
       },
       [](Desk& d) { receipt_removed(d.sqlca, saved); }, [](Desk& d) { rows_stored_again(d, saved_rows, saved); }},
      {"delete",
       [](Desk& d) {
         saved_and_selected(d, deleted_bill, deleted_rows);
         d.dialogs.queue_answer(1);
       },
       [](Desk& d) { must(d.user.click(current(d).cb_3), "delete"); }, [](Desk& d) { d.close_all(); }, [](Desk&) {},
       [](Desk& d) { rows_stored_again(d, deleted_rows, deleted_bill); }},
      {"approve",
       [](Desk& d) {
         w_clrk& w = week_searched(d, "sh");
         w.cb_7.visible = true;  // the program shows the approver the button the module keeps hidden
         must(d.user.cell_click(w.dw_1, 1, "lsh"), "select a bill");
       },
       [](Desk& d) { must(d.user.click(current(d).cb_7), "approve"); }, [](Desk& d) { d.close_all(); }},
  };
}

bool heavy(const char* name) {
  return std::string(name) == "save_20_lines" || std::string(name) == "edit_save" || std::string(name) == "delete";
}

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

// The heap of cgd on the server, in MB.
double cgd_megabytes(Desk& d) {
  Value bytes = Value::null(rt::Type::Long);
  d.sqlca.select_into("select pg_relation_size('cgd')", {}, {&bytes});
  return static_cast<double>(bytes.as_long()) / 1e6;
}

void window_side(benchmark::State& state, Action action, long lines, Side side) {
  Desk desk(lines, side);
  double cgd_before = side == Side::Server ? cgd_megabytes(desk) : 0;
  for (auto _ : state) {
    state.PauseTiming();
    action.prepare(desk);
    state.ResumeTiming();
    action.act(desk);
    state.PauseTiming();
    action.undo(desk);
    state.ResumeTiming();
  }
  if (side == Side::Server) {
    state.counters["cgd_MB_before"] = cgd_before;
    state.counters["cgd_MB_after"] = cgd_megabytes(desk);
  }
  if (!desk.app.runtime_errors().empty()) state.SkipWithError("a handler failed");
}

// Runs the script by hand over a connection of its own to the side's database.
class HandConnection {
 public:
  HandConnection(long lines, Side side) {
    if (side == Side::Server) {
      server_ = PQconnectdb(database(lines, Side::Server).c_str());
      Result(PQexec(server_, rt::sql::PostgresBackend::kCostSettings), PQclear);
    } else {
      file_ = connect_by_hand(database(lines));
    }
  }
  ~HandConnection() {
    if (server_) PQfinish(server_);
    sqlite3_close(file_);
  }
  HandConnection(const HandConnection&) = delete;
  HandConnection& operator=(const HandConnection&) = delete;
  long long run(const Script& script) { return server_ ? run_by_hand(server_, script) : run_by_hand(file_, script); }

 private:
  PGconn* server_ = nullptr;
  sqlite3* file_ = nullptr;
};

void by_hand(benchmark::State& state, Action action, long lines, Side side) {
  Desk desk(lines, side);
  action.prepare(desk);
  Script script = desk.record([&] { action.act(desk); });
  action.undo(desk);
  if (std::getenv("SCALE_BENCH_STATEMENTS")) show(action.name, script);
  HandConnection db(lines, side);
  long long checksum = 0;
  for (auto _ : state) {
    state.PauseTiming();
    action.prepare_by_hand(desk);
    state.ResumeTiming();
    checksum += db.run(script);
    state.PauseTiming();
    action.undo_by_hand(desk);
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(checksum);
  state.counters["statements"] = static_cast<double>(script.size());
}

// --- The upkeep statement by statement --------------------------------------

struct Upkeep {
  const char* name;
  const char* sql;
  const char* bill = nullptr;  // the query of the bill its :lsh names, or none
};

// The newest purchase bill, for the statements of one bill.
constexpr const char* kNewestPurchase = "SELECT max(lsh) FROM cl_rk WHERE sbillno_id <> 0";

const Upkeep kUpkeep[] = {
    {"S1_reopen_unreceived", OrderStatusUpkeep::kReopenUnreceived},
    {"S2_complete_bill_lines", OrderStatusUpkeep::kCompleteBillLines, kNewestPurchase},
    {"S3_reopen_bill_lines", OrderStatusUpkeep::kReopenBillLines, kNewestPurchase},
    {"S4_complete_orders", OrderStatusUpkeep::kCompleteOrders},
    {"S5_reopen_orders", OrderStatusUpkeep::kReopenOrders},
    {"D2_complete_every_line", OrderStatusUpkeep::kCompleteEveryLine},
    {"D3_reopen_every_line", OrderStatusUpkeep::kReopenEveryLine},
    // Not upkeep: the quantities of a direct receipt's lines edited, which
    // fires the received totals' update trigger once per line.
    {"E1_edit_direct_receipt_lines", "UPDATE cl_rk SET qty = qty + 1 WHERE lsh = :lsh",
     "SELECT max(lsh) FROM cl_rk WHERE sbillno_id = 0"},
};

// One upkeep statement over the file, as the dialect sends it or in SQLite's
// syntax alone, in a transaction rolled back after each run.
void upkeep_statement(benchmark::State& state, Upkeep upkeep, bool as_sent, long lines) {
  const std::string& path = database(lines);
  sqlite3* db = connect_by_hand(path);
  std::string sql = as_sent ? rt::sql::translate_for_sqlite(upkeep.sql, rt::sql::catalogue_of(db))
                            : rt::sql::sqlite_syntax(upkeep.sql);
  Script script{{sql, {}}};
  if (upkeep.bill) {
    sqlite3_stmt* newest = nullptr;
    sqlite3_prepare_v2(db, upkeep.bill, -1, &newest, nullptr);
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

// A statement as written that the server has not finished by then is given up.
constexpr int kServerGiveUpSeconds = 300;

// The same over the server, as translated or in the server's syntax alone.
void server_upkeep_statement(benchmark::State& state, Upkeep upkeep, bool as_sent, long lines) {
  std::unique_ptr<PGconn, void (*)(PGconn*)> db(PQconnectdb(database(lines, Side::Server).c_str()), PQfinish);
  // As the backend sends it, which knows the database's keys.
  auto backend = rt::sql::PostgresBackend::open(database(lines, Side::Server), nullptr);
  if (!backend) return state.SkipWithError("cannot reach the server");
  Sent sent{as_sent ? backend->translate(upkeep.sql) : rt::sql::postgres_syntax(upkeep.sql), {}};
  backend.reset();
  if (upkeep.bill) {
    Result newest(PQexec(db.get(), upkeep.bill), PQclear);
    sent.binds.push_back(Value(std::string(PQgetvalue(newest.get(), 0, 0))));
  }
  Result(PQexec(db.get(), rt::sql::PostgresBackend::kCostSettings), PQclear);
  Result(PQexec(db.get(), ("SET statement_timeout = '" + std::to_string(kServerGiveUpSeconds) + "s'").c_str()),
         PQclear);
  for (auto _ : state) {
    state.PauseTiming();
    Result(PQexec(db.get(), "BEGIN"), PQclear);
    state.ResumeTiming();
    Result r = exec_by_hand(db.get(), sent);
    state.PauseTiming();
    bool done = PQresultStatus(r.get()) == PGRES_COMMAND_OK;
    if (done) state.counters["rows_written"] = std::atof(PQcmdTuples(r.get()));
    Result(PQexec(db.get(), "ROLLBACK"), PQclear);
    state.ResumeTiming();
    if (!done) {
      state.SkipWithError(("not finished: " + std::string(PQresultErrorMessage(r.get()))).c_str());
      break;
    }
  }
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

void retrieve_into_control(benchmark::State& state, long lines, Side side) {
  rt::sql::Transaction sqlca;
  sqlca.attach(open_backend(lines, side));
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

void register_side(Side side, long lines) {
  std::string size = "/" + std::to_string(lines), prefix = side == Side::Server ? "server/" : "";
  auto add = [&](const std::string& name, auto&&... args) {
    return benchmark::RegisterBenchmark((prefix + name + size).c_str(), args...)->Unit(benchmark::kMillisecond);
  };
  for (const Action& a : actions()) {
    add("window/" + std::string(a.name), window_side, a, lines, side)->Iterations(iterations(lines, a.name));
    add("by_hand/" + std::string(a.name), by_hand, a, lines, side)->Iterations(iterations(lines, a.name));
  }
  for (const Upkeep& u : kUpkeep) {
    for (bool as_sent : {true, false}) {
      std::string name = std::string("upkeep/") + u.name + (as_sent ? "/as_sent" : "/syntax_only");
      if (side == Side::Server) {
        add(name, server_upkeep_statement, u, as_sent, lines)->Iterations(lines >= 1000000 || !as_sent ? 3 : 10);
      } else {
        add(name, upkeep_statement, u, as_sent, lines)->Iterations(lines >= 1000000 ? 3 : 10);
      }
    }
  }
  add("retrieve_every_line/into_control", retrieve_into_control, lines, side)->Iterations(lines >= 1000000 ? 2 : 5);
  if (side == Side::Embedded) {
    add("retrieve_every_line/into_structs", retrieve_into_structs, lines)->Iterations(lines >= 1000000 ? 2 : 5);
  }
}

void register_all() {
  for (long lines : kSizes) {
    register_side(Side::Embedded, lines);
    if (std::getenv("MATERIALS_BENCH_SERVER")) register_side(Side::Server, lines);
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
  for (const auto& [lines, copy] : copies(Side::Embedded)) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((copy + suffix).c_str());
  }
  scale::drop_server_copies();
}
