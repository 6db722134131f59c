/*
 * Drives the bill windows through the front end and saves what their views show as PNG files. run
 * goes through the windows one at a time: shoot_window opens one, fills it, saves it, takes the
 * extra pictures two of them have, and closes it. Steps on the runtime's windows go through act,
 * and pictures through save, which adds to either the written files or the failures. A failure
 * does not stop the windows that follow.
 */
#include "host/desktop/screenshots.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "host/desktop/dw_grid_view.h"
#include "host/desktop/launcher.h"
#include "host/desktop/window_view.h"

namespace desktop {

namespace {

// The first field shown in a grid's row, the one a clerk would click.
std::string first_field(WindowView& view, const char* control) {
  // The cast gives null for a missing control as well as for one shown as a form; both yield an
  // empty name.
  auto* grid = dynamic_cast<DwGridView*>(view.control_view(control));
  if (!grid || grid->model()->columnCount() == 0) return {};
  return grid->model()->column(0).object->name;
}

}  // namespace

QStringList Screenshots::run(QStringList& failures) {
  QStringList written;
  // Makes the folder itself with any missing parents, and succeeds if it already exists.
  if (!folder_.mkpath(QStringLiteral("."))) {
    failures << QStringLiteral("cannot make the folder %1").arg(folder_.path());
    return written;
  }
  shoot_launcher(written, failures);
  for (const auto& w : session_.bill_windows()) {
    shoot_window(w.name, "", written, failures);
    shoot_window(w.name, "sh", written, failures);
  }
  return written;
}

void Screenshots::shoot_launcher(QStringList& written, QStringList& failures) {
  Launcher launcher(session_);
  launcher.show();
  save(&launcher, QStringLiteral("launcher"), written, failures);
}

void Screenshots::shoot_window(const std::string& name, const std::string& mode, QStringList& written,
                               QStringList& failures) {
  // w_ccd gives w_ccd in full editing and w_ccd_sh in mode sh, so the two pictures do not
  // overwrite each other.
  QString file = QString::fromStdString(mode.empty() ? name : name + "_" + mode);
  rt::ui::Window* w = session_.front().open(name, rt::Value(mode));
  if (!w) {
    failures << QStringLiteral("%1 did not open").arg(file);
    return;
  }
  search_and_load(*w);
  save(*w, file, written, failures);
  if (name == "w_clrk" && mode.empty()) shoot_picker(*w, written, failures);
  if (name == "w_ccd" && mode.empty()) shoot_slip_drop_downs(*w, written, failures);
  // Comes last, since w must not be used once its window is closed.
  act(*w, [w](rt::ui::User& user) { return user.close(*w); });
}

void Screenshots::search_and_load(rt::ui::Window& w) {
  if (auto* search = w.find_control("cb_1")) act(w, [search](rt::ui::User& user) { return user.click(*search); });
  auto* list = dynamic_cast<rt::ui::DataWindowControl*>(w.find_control("dw_1"));
  auto* view = qobject_cast<WindowView*>(session_.front().view_of(w));
  // Read after the search click, which may change the row count. An empty list is no failure: the
  // window is still pictured, without a loaded bill.
  if (!list || !view || list->rowcount() < 1) return;
  std::string field = first_field(*view, "dw_1");
  act(w, [list, field](rt::ui::User& user) { return user.cell_click(*list, 1, field); });
}

// The loaded bill's supplier is the one the line grid's double click hands the picker.
void Screenshots::shoot_picker(rt::ui::Window& bill_window, QStringList& written, QStringList& failures) {
  auto* lines = dynamic_cast<rt::ui::DataWindowControl*>(bill_window.find_control("dw_2"));
  // Without dw_2 nothing is clicked, and the lookup below reports the picker as not open.
  if (lines) act(bill_window, [lines](rt::ui::User& user) { return user.cell_dblclick(*lines, 0, ""); });
  rt::ui::Window* picker = session_.app().find_open("w_clrk_xz");
  if (!picker) {
    failures << QStringLiteral("the order-line picker did not open");
    return;
  }
  save(*picker, QString::fromStdString(picker->class_name()), written, failures);
  // The picker is closed here, before shoot_window closes the bill window beneath it.
  act(*picker, [picker](rt::ui::User& user) { return user.close(*picker); });
}

// The slip form with the driver list dropped, then with the calendar of the dispatch date.
void Screenshots::shoot_slip_drop_downs(rt::ui::Window& slips, QStringList& written, QStringList& failures) {
  auto* view = qobject_cast<WindowView*>(session_.front().view_of(slips));
  QWidget* form = view ? view->control_widget("dw_2") : nullptr;
  auto* drivers = form ? form->findChild<QComboBox*>(QStringLiteral("ccr")) : nullptr;
  QWidget* date = form ? form->findChild<QWidget*>(QStringLiteral("sj")) : nullptr;
  auto* calendar_button = date ? date->findChild<QToolButton*>(QStringLiteral("dropdown")) : nullptr;
  if (!drivers || !calendar_button) {
    failures << QStringLiteral("the slip form has no driver list or date calendar");
    return;
  }
  drivers->showPopup();
  save(slips, QStringLiteral("w_ccd_ccr"), written, failures);
  // The list must be gone before the calendar opens, because picture_of draws whichever popup is
  // active.
  drivers->hidePopup();
  calendar_button->click();
  save(slips, QStringLiteral("w_ccd_sj"), written, failures);
  // A popup left open would also be drawn into later pictures.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// A list or calendar dropped over the window is a window of its own: it is
// drawn into the picture where it stands.
QImage Screenshots::picture_of(QWidget& view) {
  QImage picture = view.grab().toImage();
  QWidget* popup = QApplication::activePopupWidget();
  if (!popup) return picture;
  QPainter painter(&picture);
  // The popup's corner is taken through screen coordinates: with the view at (100, 50) and the
  // popup at (130, 90) it is drawn at (30, 40). What reaches past the view's edge is cut off.
  painter.drawPixmap(view.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
  return picture;
}

bool Screenshots::save(rt::ui::Window& w, const QString& name, QStringList& written, QStringList& failures) {
  return save(session_.front().view_of(w), name, written, failures);
}

bool Screenshots::save(QWidget* view, const QString& name, QStringList& written, QStringList& failures) {
  QString file = folder_.filePath(name + QStringLiteral(".png"));
  // Lets pending layout and paint events run first, so the picture shows the result of the last
  // action.
  QApplication::processEvents();
  // A window without a view arrives here as null and is reported like a file that cannot be
  // written.
  if (!view || !picture_of(*view).save(file, "PNG")) {
    failures << QStringLiteral("cannot write %1").arg(file);
    return false;
  }
  written << file;
  return true;
}

bool Screenshots::act(rt::ui::Window& w, const FrontEnd::Action& action) { return session_.front().act(&w, action); }

}  // namespace desktop
