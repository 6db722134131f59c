// Runs one of the build's programs as a headless machine would: no display
// and no platform chosen, so the program must find its own way offscreen.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <string>

namespace desktop_tests {

struct ProgramRun {
  int exit_code = -1;
  std::string out, err;
};

// With `home`, the program's settings and data folders lie under it; `env`
// adds variables to its environment.
inline ProgramRun run_headless(const QString& program, const QStringList& arguments, const QString& home = {},
                               const QStringList& env_added = {}) {
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  if (!home.isEmpty()) {
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
  }
  for (const QString& variable : env_added) env.insert(variable.section('=', 0, 0), variable.section('=', 1));
  run.setProcessEnvironment(env);
  run.start(QStringLiteral(MATERIALS_BUILD_DIR "/bin/") + program, arguments);
  if (!run.waitForFinished(60000)) run.kill();
  return {run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1, run.readAllStandardOutput().toStdString(),
          run.readAllStandardError().toStdString()};
}

}  // namespace desktop_tests
