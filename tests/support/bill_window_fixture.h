// Opens a bill window the way the host does: an application over a fresh
// database, scripted dialogs, a fixed clock, the module's objects and every
// window it lists registered, the demo user logged in; tests then act
// through the user actions and read what the user sees (the dialogs, the
// grids, each handler's result) and what the tables hold.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "module/materials_module.h"
#include "outside/app_globals.h"
#include "outside/w_dw_print_preview.h"
#include "runtime/sql/sqlite_backend.h"
#include "runtime/ui/application.h"
#include "runtime/ui/user.h"
#include "runtime/ui/vtable.h"
#include "tests/seams/ancestor_faults.h"
#include "tests/seams/commit_watch.h"
#include "tests/seams/faulty_backend.h"
#include "tests/seams/fixed_clock.h"
#include "tests/support/demo_db.h"

namespace test_support {

// The last result of every handler place ("w_clrk.dw_1.clicked") since the
// record was made or cleared; kNotRun for a place that has not run since.
class HandlerResults {
 public:
  explicit HandlerResults(rt::ui::Application& app) {
    app.on_event = [this](const std::string& where, long result) { last_[where] = result; };
  }
  long last(const std::string& where) const {
    auto it = last_.find(where);
    return it == last_.end() ? kNotRun : it->second;
  }
  void clear() { last_.clear(); }
  static constexpr long kNotRun = -999;

 private:
  std::map<std::string, long> last_;
};

// A column of a grid as the texts of its values, top to bottom.
inline std::vector<std::string> column_texts(const rt::dw::DataWindow& dw, std::string_view column) {
  std::vector<std::string> texts;
  for (long row = 1; row <= dw.rowcount(); ++row) texts.push_back(dw.getitem(row, column).debug());
  return texts;
}

// Registers every window the module lists, each window's entry found as the
// host finds it.
inline void register_module_windows(rt::ui::Application& app) {
  std::size_t count = 0;
  const rt::ui::ModuleWindow* listed = materials_windows(&count);
  for (const rt::ui::ModuleWindow& w : std::span(listed, count)) {
    using Accessor = const rt::ui::VtableInfo* (*)();
    auto accessor = reinterpret_cast<Accessor>(dlsym(RTLD_DEFAULT, ("getVtableInfo_" + std::string(w.name)).c_str()));
    if (accessor == nullptr) throw std::logic_error(std::string("the module does not export ") + w.name);
    app.register_window(accessor());
  }
}

template <typename W>
class BillWindowFixture : public ::testing::Test {
 protected:
  static constexpr const char* kUser = "0001";
  static constexpr const char* kUserName = "张伟";
  static constexpr const char* kFirm = "江南彩印有限公司";

  explicit BillWindowFixture(const char* window, host::DatabaseContents contents = host::DatabaseContents::Demo)
      : window_(window), db(contents) {}

  void SetUp() override {
    materials_register_objects();
    app.set_ancestor_runner(&ancestor_faults);
    register_module_windows(app);
    app.register_window(getVtableInfo_w_dw_print_preview());
    outside::set_application(&app);
    outside::reset_globals();
    outside::gs_userid = kUser;
    outside::sys_user = kUserName;
    outside::gsmc = kFirm;
  }
  void TearDown() override {
    outside::AncestorFaults::clear();
    outside::reset_globals();
    outside::set_application(nullptr);
  }

  W& open(const rt::Value& mode = rt::Value::null(rt::Type::String)) {
    auto* w = dynamic_cast<W*>(user.open(window_, mode));
    if (w == nullptr) throw std::logic_error(window_ + " did not open");
    return *w;
  }
  // The window in full editing with the stored bills listed.
  W& searched() {
    W& w = open("");
    EXPECT_TRUE(user.click(w.cb_1));
    return w;
  }
  // The list row of a bill; 0 when it is not listed.
  static long row_of(W& w, const std::string& lsh) {
    for (long row = 1; row <= w.dw_1.rowcount(); ++row) {
      if (w.dw_1.getitemstring(row, "lsh") == rt::Value(lsh)) return row;
    }
    return 0;
  }
  // Searches and clicks the bill's row: its lines are in the line grid.
  W& loaded(const std::string& lsh) {
    W& w = searched();
    long row = row_of(w, lsh);
    EXPECT_GT(row, 0) << lsh << " is not listed";
    EXPECT_TRUE(user.cell_click(w.dw_1, row, "lsh"));
    return w;
  }

  // The first stored line of `bill` is moved to another bill and back at
  // another desk (on the server its row then comes last, by table and by
  // index); loaded, the bill still shows its lines in the order they were
  // entered.
  void expect_lines_in_entry_order(const std::string& table, const std::string& bill) {
    std::string lines = " FROM " + table + " WHERE lsh = '" + bill + "'";
    std::string first = "(SELECT min(id)" + lines + ")";
    sql("UPDATE " + table + " SET lsh = 'moved' WHERE id = " + first);
    sql("UPDATE " + table + " SET lsh = '" + bill + "' WHERE lsh = 'moved'");
    W& w = loaded(bill);
    std::string shown;
    for (const std::string& id : column_texts(w.dw_2, table + "_id")) shown += (shown.empty() ? "" : " ") + id;
    EXPECT_EQ(shown, rows_text(db.sqlca(), "SELECT id" + lines + " ORDER BY id"));
  }

  // What the dialogs said since the last call, "title / text" each.
  std::vector<std::string> told() {
    std::vector<std::string> out;
    for (const auto& d : dialogs.shown()) out.push_back(d.title + " / " + d.text);
    dialogs.clear();
    return out;
  }

  void sql(const std::string& statement) {
    ASSERT_EQ(execute_and_commit(db.sqlca(), statement), 0) << statement << ": " << db.sqlca().sqlerrtext;
  }
  std::string text(const std::string& query) { return query_value(db.sqlca(), query).debug(); }
  // The database refuses `event` ("BEFORE INSERT ON cl_rk") with `message` until allowed again.
  void refuse(const std::string& name, const std::string& event, const std::string& message) {
    ASSERT_TRUE(test_support::refuse(db.sqlca(), name, event, message)) << name << ": " << db.sqlca().sqlerrtext;
  }
  void allow(const std::string& name, const std::string& table) {
    ASSERT_TRUE(stop_refusing(db.sqlca(), name, table)) << name << ": " << db.sqlca().sqlerrtext;
  }
  long count(const std::string& query) { return query_value(db.sqlca(), query, {}, rt::Type::Long).as_long(); }

  // Reconnects the window's transaction through a test backend around the
  // real one; call before opening windows.
  template <typename Wrapper>
  Wrapper& reconnect_through() {
    auto wrapper = std::make_unique<Wrapper>(db.open_backend());
    Wrapper& backend = *wrapper;
    db.sqlca().attach(std::move(wrapper));
    return backend;
  }
  // Fails on demand: the next COMMIT, the Nth statement.
  rt::sql::FaultyBackend& faulty_connection() { return reconnect_through<rt::sql::FaultyBackend>(); }
  // Lets the test act right after a COMMIT (see CommitWatch).
  rt::sql::CommitWatch& watched_connection() { return reconnect_through<rt::sql::CommitWatch>(); }

 private:
  std::string window_;

 protected:
  DemoDb db;
  rt::ui::ScriptedDialogs dialogs;
  rt::ui::FixedClock clock{rt::DateTime{{2026, 3, 16}, {9, 30, 0}}};
  outside::AncestorFaults ancestor_faults;
  rt::ui::Application app{db.sqlca(), dialogs, clock};
  rt::ui::User user{app};
  HandlerResults results{app};
};

}  // namespace test_support
