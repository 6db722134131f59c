// The world a scenario acts on: a database (a fresh temporary copy of the
// demo data unless the host names a file; given a PostgreSQL server, the
// fresh copies are temporary databases there), the transaction `sqlca` on it,
// a second connection to the same database for the scenario's own statements
// (so they see only committed work, as another workstation would, and never
// commit the windows' open work), the Application with the module's windows
// and the preview window, the scripted
// dialogs, the scenario clock and the user actions. It sets the outside
// pieces' application and logs in the demo user. It also notes the
// windows that open and close in the transcript and keeps what the last
// print preview was shown. One session runs one scenario.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "host/module_loader.h"
#include "host/script/scenario_clock.h"
#include "host/script/targets.h"
#include "host/script/temporary_folder.h"
#include "host/script/temporary_server_database.h"
#include "host/script/transcript_dialogs.h"
#include "outside/w_dw_print_preview.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/application.h"
#include "runtime/ui/user.h"

namespace host::script {

class ScriptSession {
 public:
  // Runs on `database` as it is, or on a fresh copy of the demo data when none
  // is named: in a temporary folder, or on `server` (a connection string).
  ScriptSession(std::ostream& out, const std::optional<std::filesystem::path>& database,
                const std::optional<std::string>& server = std::nullopt);
  ~ScriptSession();
  ScriptSession(const ScriptSession&) = delete;
  ScriptSession& operator=(const ScriptSession&) = delete;

  // A fresh temporary database, with the demo data or the schema only.
  void fresh_database(bool demo);

  rt::sql::Transaction& sqlca() { return sqlca_; }
  rt::sql::Transaction& peer() { return peer_; }
  rt::ui::Application& app() { return app_; }
  rt::ui::User& user() { return user_; }
  TranscriptDialogs& dialogs() { return dialogs_; }
  ScenarioClock& clock() { return clock_; }
  const Targets& targets() const { return targets_; }
  // What the print preview shows, or showed last once closed; null before any print.
  const outside::w_dw_print_preview::Snapshot* last_preview() const;

 private:
  void connect(const std::filesystem::path& file);
  void fresh_server_database(bool demo);
  void window_changed(rt::ui::Window& w, bool opened);

  std::ostream& out_;
  ModuleLoader module_;
  TranscriptDialogs dialogs_;
  ScenarioClock clock_;
  rt::sql::Transaction sqlca_;
  rt::sql::Transaction peer_;
  rt::ui::Application app_;
  rt::ui::User user_;
  Targets targets_;
  std::optional<std::string> server_;
  std::optional<TemporaryFolder> temporary_;
  std::optional<TemporaryServerDatabase> temporary_on_server_;
  std::optional<outside::w_dw_print_preview::Snapshot> preview_;
};

}  // namespace host::script
