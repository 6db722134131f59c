/*
 * Keeps two connections on one database and ties the Application to the outside pieces for as long
 * as the session lives. Without a named file the constructor goes through fresh_database, as the
 * `db` command does later; that drops both connections before the old temporary database goes,
 * then opens both on the new one. Window events come in through the on_window hook, which writes
 * the transcript and copies the preview. A database that cannot be made or opened ends in
 * std::runtime_error.
 */
#include "host/script/script_session.h"

#include <stdexcept>

#include "host/database.h"
#include "host/login.h"
#include "outside/app_globals.h"
#include "runtime/sql/postgres_backend.h"
#include "runtime/sql/sqlite_backend.h"

namespace host::script {

// Members are built in the order the header declares them: sqlca_, dialogs_ and clock_ have to
// stand before app_, and app_ before user_ and targets_, which take it.
ScriptSession::ScriptSession(std::ostream& out, const std::optional<std::filesystem::path>& database,
                             const std::optional<std::string>& server)
    : out_(out), dialogs_(out), app_(sqlca_, dialogs_, clock_), user_(app_), targets_(app_), server_(server) {
  module_.register_windows(app_);
  app_.register_window(getVtableInfo_w_dw_print_preview());
  app_.on_window = [this](rt::ui::Window& w, bool opened) { window_changed(w, opened); };
  outside::set_application(&app_);
  outside::reset_globals();
  if (database) {
    std::string refused;
    if (!Database::check(database->string(), refused)) throw std::runtime_error(refused);
    connect(*database);
  } else {
    fresh_database(true);
  }
  log_in(demo_user());
}

// The windows close while both connections still stand, and the connections go before the server
// database is dropped. The temporary folder goes last, when temporary_ is destroyed after this
// body.
ScriptSession::~ScriptSession() {
  app_.on_window = nullptr;  // the transcript has ended
  for (rt::ui::Window* w : app_.open_windows()) app_.closewindow(*w);
  outside::reset_globals();
  outside::set_application(nullptr);
  peer_.disconnect();
  sqlca_.disconnect();
  temporary_on_server_.reset();
}

// A session begun on a named file leaves that file here for a temporary one. The logged-in user
// stays, since nothing here logs in again.
void ScriptSession::fresh_database(bool demo) {
  peer_.disconnect();
  sqlca_.disconnect();
  if (server_) return fresh_server_database(demo);
  temporary_.reset();
  temporary_.emplace();
  std::string file = (temporary_->path() / "materials.db").string();
  std::string error;
  if (!Database::create(file, demo ? DatabaseContents::Demo : DatabaseContents::Empty, error))
    throw std::runtime_error(error);
  connect(file);
}

// Expects both transactions to be disconnected already, as fresh_database leaves them.
void ScriptSession::fresh_server_database(bool demo) {
  temporary_on_server_.reset();
  temporary_on_server_.emplace(*server_);
  std::string error;
  if (!Database::open_server(sqlca_, temporary_on_server_->conninfo(),
                             demo ? DatabaseContents::Demo : DatabaseContents::Empty, error))
    throw std::runtime_error(error);
  if (!rt::sql::connect_postgres(peer_, temporary_on_server_->conninfo()))
    throw std::runtime_error("cannot connect to the database twice: " + peer_.sqlerrtext);
}

// The windows run on this thread: a write lock they hold cannot go while the
// peer waits, so the peer does not wait for it.
void ScriptSession::connect(const std::filesystem::path& file) {
  if (!rt::sql::connect_sqlite(sqlca_, file.string()))
    throw std::runtime_error("cannot open the database " + file.string() + ": " + sqlca_.sqlerrtext);
  rt::sql::DbError error;
  auto peer = rt::sql::SqliteBackend::open(file.string(), &error, 0);
  if (!peer) throw std::runtime_error("cannot open the database " + file.string() + " twice: " + error.text);
  peer_.attach(std::move(peer));
}

// The open preview shows the latest print, also one handed to it while open.
const outside::w_dw_print_preview::Snapshot* ScriptSession::last_preview() const {
  // While the preview is open the pointer leads into the window itself, so it must not be kept
  // past the window's closing.
  if (auto* open = dynamic_cast<outside::w_dw_print_preview*>(app_.find_open("w_dw_print_preview")))
    return &open->snapshot();
  return preview_ ? &*preview_ : nullptr;
}

void ScriptSession::window_changed(rt::ui::Window& w, bool opened) {
  out_ << "  window " << (opened ? "opened: " : "closed: ") << w.class_name() << "\n";
  // Copied at closing as well as at opening, so a print handed over in between is not lost.
  if (auto* preview = dynamic_cast<outside::w_dw_print_preview*>(&w)) preview_ = preview->snapshot();
}

}  // namespace host::script
