// Opens the purchase-receipt window the way the host does: an application
// over a fresh database, scripted dialogs, a fixed clock and the module's
// objects registered; tests then act through the user actions.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "outside/app_globals.h"
#include "outside/w_dw_print_preview.h"
#include "purchase_receipts/module_objects.h"
#include "purchase_receipts/w_clrk.h"
#include "purchase_receipts/w_clrk_xz.h"
#include "runtime/sql/sqlite_backend.h"
#include "runtime/ui/application.h"
#include "runtime/ui/user.h"
#include "tests/seams/ancestor_faults.h"
#include "tests/seams/faulty_backend.h"
#include "tests/support/demo_db.h"

namespace purchase_receipts_test {

class WClrkFixture : public ::testing::Test {
 protected:
  explicit WClrkFixture(host::DatabaseContents contents = host::DatabaseContents::Demo) : db(contents) {}
  void SetUp() override {
    materials_register_objects();
    app.register_window(getVtableInfo_w_clrk());
    app.register_window(getVtableInfo_w_clrk_xz());
    app.register_window(getVtableInfo_w_dw_print_preview());
    outside::set_application(&app);
    outside::reset_globals();
  }
  void TearDown() override {
    outside::AncestorFaults::clear();
    outside::reset_globals();
    outside::set_application(nullptr);
  }
  purchase_receipts::w_clrk& open(const rt::Value& mode = rt::Value::null(rt::Type::String)) {
    auto* w = dynamic_cast<purchase_receipts::w_clrk*>(user.open("w_clrk", mode));
    if (w == nullptr) throw std::logic_error("w_clrk did not open");
    return *w;
  }
  void sql(const std::string& statement) {
    ASSERT_EQ(test_support::execute_and_commit(db.sqlca(), statement), 0) << statement << ": " << db.sqlca().sqlerrtext;
  }
  // Reconnects the window's transaction through a backend that fails on
  // demand (the next COMMIT, the Nth statement); call before opening windows.
  rt::sql::FaultyBackend& faulty_connection() {
    rt::sql::DbError error;
    auto faulty = std::make_unique<rt::sql::FaultyBackend>(rt::sql::SqliteBackend::open(db.path(), &error));
    rt::sql::FaultyBackend& backend = *faulty;
    db.sqlca().attach(std::move(faulty));
    return backend;
  }
  long count(const std::string& query) {
    return test_support::query_value(db.sqlca(), query, {}, rt::Type::Long).as_long();
  }

  test_support::DemoDb db;
  rt::ui::ScriptedDialogs dialogs;
  rt::ui::FixedClock clock{rt::DateTime{{2026, 3, 16}, {9, 30, 0}}};
  rt::ui::Application app{db.sqlca(), dialogs, clock};
  rt::ui::User user{app};
};

}  // namespace purchase_receipts_test
