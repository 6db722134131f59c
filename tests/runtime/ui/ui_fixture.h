// The environment of a window-layer test: an unconnected transaction (a test
// over a database connects it to one of its own), scripted dialogs, a fixed
// clock, the application with the probe window registered, and the user who
// drives it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "runtime/sql/transaction.h"
#include "runtime/ui/application.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/user.h"
#include "tests/runtime/sql/temp_database.h"
#include "tests/runtime/ui/probe_window.h"
#include "tests/seams/fixed_clock.h"

namespace probe {

// Scripted dialogs that let a test act while a notice is up, as the other
// desks go on while a modal box waits for its user.
class WatchedDialogs : public rt::ui::ScriptedDialogs {
 public:
  void notice(const std::string& title, const std::string& text, rt::ui::Icon icon) override {
    if (while_notice) while_notice();
    ScriptedDialogs::notice(title, text, icon);
  }
  std::function<void()> while_notice;
};

class UiFixture : public testing::Test {
 protected:
  UiFixture() {
    probe_log.clear();
    ProbeButton::fail_clicked = false;
    app.register_window(getVtableInfo_w_probe());
  }

  w_probe& open_probe(const rt::Value& param = rt::Value::null(rt::Type::String)) {
    auto* w = dynamic_cast<w_probe*>(user.open("w_probe", param));
    if (w == nullptr) throw std::logic_error("w_probe did not open");
    return *w;
  }

  // The log from now on: what one action produced.
  std::vector<std::string> log_of(const std::function<void()>& action) {
    probe_log.clear();
    action();
    return probe_log;
  }

  // Connects sqlca to a database of the test's own: a file, or one on the
  // test server on the PostgreSQL pass.
  rt::sql::testing::TempDatabase& use_database() {
    db.emplace();
    sqlca.attach(db->open_backend());
    return *db;
  }

  std::optional<rt::sql::testing::TempDatabase> db;  // outlives sqlca's connection
  rt::sql::Transaction sqlca;
  WatchedDialogs dialogs;
  rt::ui::FixedClock clock{rt::DateTime{{2024, 5, 6}, {8, 30, 0, 0}}};
  rt::ui::Application app{sqlca, dialogs, clock};
  rt::ui::User user{app};
};

}  // namespace probe
