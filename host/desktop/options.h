// What the desktop program is told at start: the database file or the
// shared server's connection string, the login
// (user code and name, firm name), a window to open at once with its access
// mode, and a folder for the screenshot run. The command line wins over the
// user's settings, which win over the defaults (the demo database in the
// user's data folder, the demo login).
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <optional>

namespace desktop {

struct Options {
  QString database;              // the file
  bool database_named = false;   // named by --db or a setting: never created, must exist
  bool create_demo = false;      // --create-demo: make the file with the demo data first
  QString server;                // a PostgreSQL connection string: that database instead of the file
  bool no_demo = false;          // a database made now gets the tables only
  QString user_code;             // empty: the demo user
  QString user_name;             // empty: the employee's name from the database
  QString firm;                  // the firm name printed at the head of bills
  QString window;                // open this window at once instead of the launcher
  QString mode;                  // its access mode
  QString screenshot_dir;        // write screenshots there and exit
  QString help;                  // --help: this text is all there is to do
  QStringList unknown_settings;  // keys of the settings file that name no setting
};

// Nullopt with a message in `error` for a command line that makes no sense,
// and with the help text for --help, which offers `windows` (the module's
// bill windows) to --window.
std::optional<Options> parse_options(const QStringList& arguments, QSettings& settings, const QStringList& windows,
                                     QString& error);

// The database in the user's data folder.
QString default_database();

// The keys a settings file may hold: the options that can also be settings.
const QStringList& known_settings();

}  // namespace desktop
