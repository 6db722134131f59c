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
#include "host/render/layout_units.h"

namespace {

bool wants_screenshots(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind("--screenshot", 0) == 0) return true;
  return false;
}

bool platform_chosen() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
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

// Null when the module or the database cannot be opened; the user is told why.
std::unique_ptr<desktop::DesktopSession> open_session(const desktop::Options& options, bool screenshots) {
  using Mode = desktop::ModalDialogs::Mode;
  try {
    return std::make_unique<desktop::DesktopSession>(options, screenshots ? Mode::take_default : Mode::ask);
  } catch (const std::exception& e) {
    if (!screenshots) QMessageBox::critical(nullptr, QStringLiteral("材料管理"), QString::fromUtf8(e.what()));
    fail(QString::fromUtf8(e.what()));
    return nullptr;
  }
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
  bool screenshots = wants_screenshots(argc, argv);
  if (screenshots && !platform_chosen()) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!platform_chosen()) return fail(QStringLiteral("no display is set; use --screenshot DIR to run without one"));
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("materials"));
  QApplication::setOrganizationName(QStringLiteral("materials"));
  check_font();
  QApplication::setFont(render::font_in_pixels(10));
  QSettings settings;
  QString error;
  auto options = desktop::parse_options(QApplication::arguments(), settings, error);
  if (!options) return fail(error);
  desktop::ChineseUi chinese;
  if (!chinese.translated())
    std::fprintf(stderr,
                 "materials: Qt's Chinese translations are missing (Debian package qt6-translations-l10n); "
                 "the standard dialogs show in English\n");
  std::unique_ptr<desktop::DesktopSession> session = open_session(*options, screenshots);
  if (!session) return 2;
  host::ErrorLog log(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString() +
                     "/materials.log");
  session->attach_log(log);
  if (screenshots) return take_screenshots(*session, options->screenshot_dir);
  if (!options->window.isEmpty()) return run_window(app, *session, *options);
  desktop::Launcher launcher(*session);
  launcher.show();
  return app.exec();
}
