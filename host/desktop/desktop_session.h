// Everything the desktop program runs on: the module library, the database
// (created with the demo data on first use), the transaction `sqlca`, the
// login globals, the Application with the module's windows and the print
// preview, the modal dialogs and the front end. One per program run; the
// outside pieces reach the Application through it while it lives.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "host/desktop/front_end.h"
#include "host/desktop/modal_dialogs.h"
#include "host/desktop/options.h"
#include "host/error_log.h"
#include "host/module_loader.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/application.h"

namespace desktop {

struct BillWindow {
  std::string name;  // "w_clrk"
  QString title;     // "采购入库管理"
};

class DesktopSession {
 public:
  // std::runtime_error, with a message for the user, when the module or the
  // database cannot be opened.
  DesktopSession(const Options& options, ModalDialogs::Mode dialogs);
  ~DesktopSession();
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  FrontEnd& front() { return front_; }
  rt::ui::Application& app() { return app_; }
  rt::sql::Transaction& sqlca() { return sqlca_; }
  ModalDialogs& dialogs() { return dialogs_; }
  // The database opened: its file's path, or the server, database and role.
  const std::string& database() const { return database_; }
  // What the start found amiss without refusing it, for the log.
  const std::vector<std::string>& start_warnings() const { return start_warnings_; }
  // The bill windows the loaded module holds, in their usual order.
  std::vector<BillWindow> bill_windows() const;
  // Opens the window the options name, in their access mode; null, with the
  // reason in `error`, when the module has no such window or it did not open.
  rt::ui::Window* open_named(const Options& options, QString& error);
  // Writes every problem to `log` from now on; the dialogs still hear of each.
  void attach_log(host::ErrorLog& log);

 private:
  void open_database(const Options& options);
  // Tells the user once that the database file is damaged, whichever statement meets it first.
  void tell_damage(const std::string& path, const rt::sql::DbError& error);
  // Tells the user that the database server can no longer be reached, or can again.
  void tell_reachable(bool reachable);
  void open_server(const Options& options);
  void log_in(const Options& options);
  void tell_dialogs_of_problems();

  host::ModuleLoader module_;
  ModalDialogs dialogs_;
  rt::ui::SystemClock clock_;
  rt::sql::Transaction sqlca_;
  bool damage_told_ = false;
  std::string database_;
  std::vector<std::string> start_warnings_;
  rt::ui::Application app_;
  FrontEnd front_;
};

}  // namespace desktop
