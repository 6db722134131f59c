// The screenshot run: opens each bill window of the module on the data at
// hand, searches so its bill list shows rows, loads the first bill, and
// writes the window as <window>.png into a folder, then does the same in the
// approver's mode (审核, with its approval button) as <window>_sh.png; for
// the purchase-receipt window it also opens the order-line picker for that
// bill's supplier and writes it as w_clrk_xz.png; for the dispatch-slip
// window it drops the slip form's driver list (w_ccd_ccr.png) and the
// calendar of its dispatch date (w_ccd_sj.png). Every step is a user
// action, as a clerk would take it. Works offscreen.
#pragma once

#include <QDir>
#include <QImage>
#include <QStringList>

#include "host/desktop/desktop_session.h"

namespace desktop {

class Screenshots {
 public:
  Screenshots(DesktopSession& session, QDir folder) : session_(session), folder_(std::move(folder)) {}

  // The files written; what went wrong is added to `failures`.
  QStringList run(QStringList& failures);

 private:
  void shoot_launcher(QStringList& written, QStringList& failures);
  void shoot_window(const std::string& name, const std::string& mode, QStringList& written, QStringList& failures);
  void shoot_picker(rt::ui::Window& bill_window, QStringList& written, QStringList& failures);
  void shoot_slip_drop_downs(rt::ui::Window& slips, QStringList& written, QStringList& failures);
  static QImage picture_of(QWidget& view);
  bool save(rt::ui::Window& w, const QString& name, QStringList& written, QStringList& failures);
  bool save(QWidget* view, const QString& name, QStringList& written, QStringList& failures);
  void search_and_load(rt::ui::Window& w);
  bool act(rt::ui::Window& w, const FrontEnd::Action& action);

  DesktopSession& session_;
  QDir folder_;
};

}  // namespace desktop
