// materials: the desktop program. Opens (or first creates) the embedded
// database, logs in, loads the module, keeps the log of runtime errors and
// refused statements in the user's data folder and shows the launcher of the
// bill windows, or one window at once (--window W --mode M). With
// --screenshot DIR it writes a picture of each bill window into DIR and
// exits, offscreen.
#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <memory>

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

// Without the program's CJK font the captions fall back to whatever the system has.
void check_font() {
  if (!QFontDatabase::hasFamily(QString::fromLatin1(render::kFontFamily)))
    std::fprintf(stderr,
                 "materials: the font %s is missing (Debian package fonts-wqy-zenhei); "
                 "Chinese text may not show\n",
                 render::kFontFamily);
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
  using Mode = desktop::ModalDialogs::Mode;
  std::unique_ptr<desktop::DesktopSession> session;
  try {
    session = std::make_unique<desktop::DesktopSession>(*options, screenshots ? Mode::take_default : Mode::ask);
  } catch (const std::exception& e) {
    if (!screenshots) QMessageBox::critical(nullptr, QStringLiteral("材料管理"), QString::fromUtf8(e.what()));
    return fail(QString::fromUtf8(e.what()));
  }
  host::ErrorLog log(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString() +
                     "/materials.log");
  log.attach(session->app());
  if (screenshots) return take_screenshots(*session, options->screenshot_dir);
  if (!options->window.isEmpty()) return run_window(app, *session, *options);
  desktop::Launcher launcher(*session);
  launcher.show();
  return app.exec();
}
