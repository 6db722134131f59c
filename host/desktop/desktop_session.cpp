#include "host/desktop/desktop_session.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

#include "host/database.h"
#include "host/login.h"
#include "host/server_start.h"
#include "outside/app_globals.h"
#include "outside/w_dw_print_preview.h"
#include "runtime/sql/sqlite_backend.h"

namespace desktop {

namespace {

host::DatabaseContents contents(const Options& options) {
  return options.no_demo ? host::DatabaseContents::Empty : host::DatabaseContents::Demo;
}

std::string login_code(const Options& options) {
  return options.user_code.isEmpty() ? host::demo_user().code : options.user_code.toStdString();
}

}  // namespace

DesktopSession::DesktopSession(const Options& options, ModalDialogs::Mode dialogs)
    : dialogs_(dialogs), app_(sqlca_, dialogs_, clock_), front_(app_) {
  module_.register_windows(app_);
  app_.register_window(getVtableInfo_w_dw_print_preview());
  dialogs_.set_before_show([this] { front_.refresh_views(); });
  tell_dialogs_of_problems();
  outside::set_application(&app_);
  outside::reset_globals();
  if (options.server.isEmpty()) {
    open_database(options);
  } else {
    open_server(options);
  }
  log_in(options);
}

DesktopSession::~DesktopSession() {
  for (rt::ui::Window* w : app_.open_windows()) app_.closewindow(*w);
  outside::reset_globals();
  outside::set_application(nullptr);
  sqlca_.disconnect();
}

// The user's own database is made on first run; a named one must exist and
// --create-demo makes one. Whatever is opened is first checked to be a
// database of this program, before anything writes to it.
void DesktopSession::open_database(const Options& options) {
  std::string path = QFileInfo(options.database).absoluteFilePath().toStdString();
  std::string error;
  bool first_run = !options.database_named && !QFileInfo::exists(options.database);
  host::Database::remove_stale_creations(path);
  if (options.create_demo || first_run) {
    QDir().mkpath(QFileInfo(options.database).absolutePath());
    if (!host::Database::create(path, options.create_demo ? host::DatabaseContents::Demo : contents(options), error))
      throw std::runtime_error("无法创建数据库 " + path + "：" + error);
  }
  if (!host::Database::check(path, error)) throw std::runtime_error(error);
  if (!rt::sql::connect_sqlite(sqlca_, path))
    throw std::runtime_error("无法打开数据库 " + path + "：" + sqlca_.sqlerrtext);
  sqlca_.on_database_error = [this, path](const rt::sql::DbError& e) { tell_damage(path, e); };
  database_ = path;
}

void DesktopSession::tell_damage(const std::string& path, const rt::sql::DbError& error) {
  if (damage_told_ || !host::Database::is_damage(error)) return;
  damage_told_ = true;
  dialogs_.notice("系统提示", "数据库文件已损坏，其中的数据可能不完整：" + path + "\n" + error.text,
                  rt::ui::Icon::stopsign);
}

// The works' shared database; on a server database without tables the
// program makes the application's, as it makes a missing file. The
// server's activity view names each desk by its user.
void DesktopSession::open_server(const Options& options) {
  host::ServerStart start(options.server.toStdString(), "materials " + login_code(options));
  bool opened = start.open(sqlca_, contents(options));
  start_warnings_ = start.warnings();
  if (!opened) throw std::runtime_error(start.error());
  database_ = start.where();
  sqlca_.on_reachable_changed = [this](bool reachable) { tell_reachable(reachable); };
}

// Every statement fails while the server is away, many of them silently
// (the lists' retrieves): the user hears of it once, and once it is back.
void DesktopSession::tell_reachable(bool reachable) {
  if (reachable) return dialogs_.notice("系统提示", "数据库服务器已重新连接。", rt::ui::Icon::information);
  dialogs_.notice("系统提示", "无法连接数据库服务器：它恢复之前，数据既不能读取也不能保存。", rt::ui::Icon::stopsign);
}

// The demo user unless told otherwise; a user named by code alone gets the
// employee's name from the database.
void DesktopSession::log_in(const Options& options) {
  host::LoginUser user = host::demo_user();
  user.code = login_code(options);
  host::Employee employee = host::employee(sqlca_, user.code);
  if (employee.lookup != host::Employee::Lookup::found) throw std::runtime_error(employee.refusal);
  if (!options.user_code.isEmpty()) user.name = employee.name;
  if (!options.user_name.isEmpty()) user.name = options.user_name.toStdString();
  if (auto refusal = host::login_refusal(user)) throw std::runtime_error(*refusal);
  host::log_in(user);
  outside::gsmc = rt::Value(options.firm.toStdString());
}

void DesktopSession::attach_log(host::ErrorLog& log) {
  log.attach(app_);
  tell_dialogs_of_problems();
}

// A failure's message box can then offer the reason the log got.
void DesktopSession::tell_dialogs_of_problems() {
  auto earlier = app_.on_logged;
  app_.on_logged = [this, earlier](const rt::ui::RuntimeError& problem) {
    if (earlier) earlier(problem);
    dialogs_.note_problem(problem.what);
  };
}

std::vector<BillWindow> DesktopSession::bill_windows() const {
  std::vector<BillWindow> found;
  for (const rt::ui::ModuleWindow& w : module_.bill_windows()) found.push_back({w.name, QString::fromUtf8(w.title)});
  return found;
}

rt::ui::Window* DesktopSession::open_named(const Options& options, QString& error) {
  std::string name = options.window.toStdString();
  if (!app_.window_class(name)) {
    error = QStringLiteral("the module has no window %1").arg(options.window);
    return nullptr;
  }
  rt::ui::Window* w = front_.open(name, rt::Value(options.mode.toStdString()));
  if (!w) error = QStringLiteral("window %1 did not open").arg(options.window);
  return w;
}

}  // namespace desktop
