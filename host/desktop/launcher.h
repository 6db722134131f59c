// The program's first window: the bill windows the module holds and the
// access mode to open one with (full editing, "visit" or "sh").
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QWidget>

#include "host/desktop/desktop_session.h"

namespace desktop {

class Launcher : public QWidget {
 public:
  explicit Launcher(DesktopSession& session);

 private:
  void open_selected();

  DesktopSession& session_;
  QListWidget* windows_;
  QComboBox* mode_;
};

}  // namespace desktop
