// The one Qt application of a desktop test program, made on first use and
// kept for the life of the program, offscreen unless a platform is chosen.
#pragma once

#include <QApplication>
#include <cstdlib>

namespace desktop_tests {

inline QApplication& qt_app() {
  static QApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "desktop_tests";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  return *app;
}

}  // namespace desktop_tests
