// materials: the desktop program. Opens (or first creates) the embedded
// database, logs in, loads the module, keeps the log of runtime errors and
// refused statements in the user's data folder and shows, in Chinese
// whatever the system's locale, the launcher of the bill windows, or one
// window at once (--window W --mode M). With --screenshot DIR it writes a
// picture of each bill window into DIR and exits, offscreen.
#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "host/desktop/chinese_ui.h"
#include "host/desktop/desktop_session.h"
#include "host/desktop/launcher.h"
#include "host/desktop/screenshots.h"
#include "host/error_log.h"
#include "host/module_loader.h"
#include "host/render/layout_units.h"

namespace {

bool given(int argc, char** argv, const char* option) {
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind(option, 0) == 0) return true;
  return false;
}

bool platform_chosen() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

// A program nobody sees would hold its connection for ever.
bool platform_invisible() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return platform && (std::string(platform) == "offscreen" || std::string(platform) == "minimal");
}

int fail(const QString& message) {
  std::fprintf(stderr, "materials: %s\n", message.toUtf8().constData());
  return 2;
}

// Without the program's CJK font the captions fall back to whatever the
// system has. The family list is read first: until it is, a family known by
// a localized name (文泉驿正黑 under zh_CN) is not found by its English one.
void check_font() {
  QFontDatabase::families();
  if (!QFontDatabase::hasFamily(QString::fromLatin1(render::kFontFamily)))
    std::fprintf(stderr,
                 "materials: the font %s is missing (Debian package fonts-wqy-zenhei); "
                 "Chinese text may not show\n",
                 render::kFontFamily);
}

// The bill windows the module offers, for the help of --window; none when
// it cannot be loaded (the session then tells why).
QStringList module_windows() {
  QStringList names;
  try {
    host::ModuleLoader module;
    for (const rt::ui::ModuleWindow& w : module.bill_windows()) names << QString::fromUtf8(w.name);
  } catch (const std::runtime_error&) {
  }
  return names;
}

// What the start has to say goes to the error output and the log alike,
// since a desk's program is seldom started from a terminal.
void tell_start(host::ErrorLog& log, const std::string& what) {
  std::fprintf(stderr, "materials: %s\n", what.c_str());
  rt::ui::SystemClock clock;
  log.write({"start", what, "", clock.now()});
}

// Null when the module or the database cannot be opened; the user is told why.
std::unique_ptr<desktop::DesktopSession> open_session(const desktop::Options& options, bool screenshots,
                                                      host::ErrorLog& log) {
  using Mode = desktop::ModalDialogs::Mode;
  try {
    auto session = std::make_unique<desktop::DesktopSession>(options, screenshots ? Mode::take_default : Mode::ask);
    for (const std::string& warning : session->start_warnings()) tell_start(log, warning);
    return session;
  } catch (const std::exception& e) {
    if (!screenshots) QMessageBox::critical(nullptr, QStringLiteral("材料管理"), QString::fromUtf8(e.what()));
    tell_start(log, e.what());
    return nullptr;
  }
}

void tell_unknown_settings(const QSettings& settings, const desktop::Options& options, host::ErrorLog& log,
                           bool screenshots) {
  if (options.unknown_settings.isEmpty()) return;
  QString text = QStringLiteral("设置文件 %1 中有本程序不认识的设置：%2（认识的有 %3）")
                     .arg(settings.fileName(), options.unknown_settings.join(QStringLiteral("、")),
                          desktop::known_settings().join(QStringLiteral("、")));
  if (!screenshots) QMessageBox::warning(nullptr, QStringLiteral("材料管理"), text);
  tell_start(log, text.toStdString());
}

int take_screenshots(desktop::DesktopSession& session, const QString& folder) {
  QStringList failures;
  QStringList written = desktop::Screenshots(session, QDir(folder)).run(failures);
  for (const QString& file : written) std::printf("wrote %s\n", file.toUtf8().constData());
  for (const QString& failure : failures) fail(failure);
  return failures.isEmpty() ? 0 : 1;
}

// Opened directly, the program ends with the last of its windows.
int run_window(QApplication& app, desktop::DesktopSession& session, const desktop::Options& o) {
  QString error;
  if (!session.open_named(o, error)) return fail(error);
  QObject::connect(&session.front(), &desktop::FrontEnd::window_closed, &app, [&session] {
    if (session.app().open_windows().empty()) QApplication::quit();
  });
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  bool screenshots = given(argc, argv, "--screenshot"), help = given(argc, argv, "--help") || given(argc, argv, "-h");
  if ((screenshots || help) && !platform_chosen()) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!platform_chosen()) return fail(QStringLiteral("no display is set; use --screenshot DIR to run without one"));
  if (platform_invisible() && !screenshots && !help)
    return fail(QStringLiteral("QT_QPA_PLATFORM=%1 shows no window; use --screenshot DIR to run without a display")
                    .arg(QString::fromLocal8Bit(std::getenv("QT_QPA_PLATFORM"))));
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("materials"));
  QApplication::setOrganizationName(QStringLiteral("materials"));
  check_font();
  QApplication::setFont(render::font_in_pixels(10));
  QSettings settings;
  QString error;
  auto options = desktop::parse_options(QApplication::arguments(), settings, module_windows(), error);
  if (!options) return fail(error);
  if (!options->help.isEmpty()) return std::printf("%s", options->help.toUtf8().constData()), 0;
  desktop::ChineseUi chinese;
  if (!chinese.translated())
    std::fprintf(stderr,
                 "materials: Qt's Chinese translations are missing (Debian package qt6-translations-l10n); "
                 "the standard dialogs show in English\n");
  // The log lets go of the session's application as it closes, so the session outlives it.
  std::unique_ptr<desktop::DesktopSession> session;
  host::ErrorLog log(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString() +
                     "/materials.log");
  tell_unknown_settings(settings, *options, log, screenshots);
  session = open_session(*options, screenshots, log);
  if (!session) return 2;
  session->attach_log(log);
  if (screenshots) return take_screenshots(*session, options->screenshot_dir);
  if (!options->window.isEmpty()) return run_window(app, *session, *options);
  desktop::Launcher launcher(*session);
  launcher.show();
  return app.exec();
}
