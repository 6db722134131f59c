/*
 * Turns the argument list and the stored settings into one Options value, or into an error message
 * with no value. parse_options lets Qt split the line, answers help, then fills the fields,
 * several of them through pick, and refuses contradicting options along the way. It opens no
 * database and creates no file; that is left to the caller.
 */
#include "host/desktop/options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

namespace desktop {

namespace {

const char* const kDefaultFirm = "示范印刷有限公司";

// An option present on the command line counts even with an empty value: --firm "" gives an empty
// firm, and neither the setting nor the fallback is read.
QString pick(const QCommandLineParser& parser, const char* option, QSettings& settings, const QString& fallback) {
  if (parser.isSet(QString::fromLatin1(option))) return parser.value(QString::fromLatin1(option));
  return settings.value(QString::fromLatin1(option), fallback).toString();
}

void add_options(QCommandLineParser& parser, const QStringList& windows) {
  parser.setApplicationDescription(QStringLiteral("Materials management: the bill windows of a printing works."));
  parser.addHelpOption();
  parser.addOptions({
      {"db", "Database file (it must exist; without this option the user's own, made on first run).", "FILE"},
      {"create-demo", "Make a new database file with the demo data and use it.", "FILE"},
      {"server", "PostgreSQL connection string of the works' shared database (its tables made when it has none).",
       "CONNINFO"},
      {"no-demo", "A database made now gets the tables without the demo data."},
      {"user", "Login user code (an employee code).", "CODE"},
      {"user-name", "Login user name.", "NAME"},
      {"firm", "Firm name printed at the head of bills.", "NAME"},
      {"window", "Open this window at once (" + windows.join(QStringLiteral(", ")) + ").", "WINDOW"},
      {"mode", "Access mode of that window (visit, sh, or empty for full editing).", "MODE"},
      {"screenshot", "Write a screenshot of each bill window into DIR and exit.", "DIR"},
  });
}

// A misspelt key ("Server") would leave the desk on its own file unseen.
QStringList unknown_settings(QSettings& settings) {
  QStringList unknown;
  // Keys inside a group come back as group/key, so login/user is reported although user alone is
  // known.
  for (const QString& key : settings.allKeys())
    if (!known_settings().contains(key)) unknown << key;
  return unknown;
}

}  // namespace

const QStringList& known_settings() {
  // Must hold each key parse_options reads from the settings; one left out would still take effect
  // but be reported as unknown.
  static const QStringList known = {QStringLiteral("db"),   QStringLiteral("server"),    QStringLiteral("no-demo"),
                                    QStringLiteral("user"), QStringLiteral("user-name"), QStringLiteral("firm")};
  return known;
}

// The folder depends on the application and organization names, so both must be set before this
// call. It is not created here.
QString default_database() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return QDir(folder).filePath(QStringLiteral("materials.db"));
}

std::optional<Options> parse_options(const QStringList& arguments, QSettings& settings, const QStringList& windows,
                                     QString& error) {
  QCommandLineParser parser;
  add_options(parser, windows);
  if (!parser.parse(arguments)) {
    error = parser.errorText();
    return std::nullopt;
  }
  // parse only records the help option, where process would print and exit. Tested this early,
  // --help wins over a stray argument, but an unknown option has already failed.
  if (parser.isSet(QStringLiteral("help"))) {
    Options help;
    help.help = parser.helpText();
    return help;
  }
  if (!parser.positionalArguments().isEmpty()) {
    error = QStringLiteral("unexpected argument: ") + parser.positionalArguments().first();
    return std::nullopt;
  }
  Options o;
  o.database = pick(parser, "db", settings, default_database());
  o.database_named = parser.isSet(QStringLiteral("db")) || settings.contains(QStringLiteral("db"));
  // Only --db on the command line conflicts; a db setting gives way to the file named here.
  if (parser.isSet(QStringLiteral("create-demo"))) {
    if (parser.isSet(QStringLiteral("db"))) {
      error = QStringLiteral("--create-demo and --db name two databases; give one");
      return std::nullopt;
    }
    o.database = parser.value(QStringLiteral("create-demo"));
    o.create_demo = true;
  }
  // A file named on the command line wins over a server of the settings.
  bool file_given = parser.isSet(QStringLiteral("db")) || o.create_demo;
  // With --db a.db and a server in the settings, only the parser is asked, so the server stays
  // empty.
  o.server = file_given ? parser.value(QStringLiteral("server")) : pick(parser, "server", settings, {});
  if (file_given && parser.isSet(QStringLiteral("server"))) {
    error = QStringLiteral("--db and --server name two databases: give one");
    return std::nullopt;
  }
  // A flag carries no value for pick to return. Either source turns it on; the command line cannot
  // turn off a setting of true.
  o.no_demo = parser.isSet(QStringLiteral("no-demo")) || settings.value(QStringLiteral("no-demo")).toBool();
  o.unknown_settings = unknown_settings(settings);
  o.user_code = pick(parser, "user", settings, {});
  o.user_name = pick(parser, "user-name", settings, {});
  o.firm = pick(parser, "firm", settings, QString::fromUtf8(kDefaultFirm));
  o.window = parser.value(QStringLiteral("window"));
  o.mode = parser.value(QStringLiteral("mode"));
  o.screenshot_dir = parser.value(QStringLiteral("screenshot"));
  if (parser.isSet(QStringLiteral("mode")) && o.window.isEmpty()) {
    error = QStringLiteral("--mode needs --window");
    return std::nullopt;
  }
  return o;
}

}  // namespace desktop
