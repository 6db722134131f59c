// Drives the desktop program as a user does, with real mouse and key events
// on its widgets: opens a session on a fresh copy of the demo database,
// finds windows' views and their controls' widgets, clicks buttons and grid
// cells, types into the cell editor that has the focus, and answers the
// message boxes that show with the keys a user presses.
#pragma once

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/database.h"
#include "host/desktop/desktop_session.h"
#include "host/desktop/dw_grid_view.h"
#include "host/desktop/window_view.h"
#include "host/login.h"
#include "runtime/sql/sqlite_backend.h"
#include "tests/desktop/qt_app.h"
#include "tests/support/test_server.h"

namespace desktop_tests {

// Answers each message box that shows with the next key queued (Enter takes
// the preselected button, Escape the second); a box with no key queued is
// noted and closed with Escape, so a test never hangs on it.
class DialogAnswerer {
 public:
  DialogAnswerer() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { answer_open_box(); });
    timer_.start();
  }
  void queue(int key) { keys_.push_back(key); }
  // "title: text" of every box answered, in order.
  const QStringList& seen() const { return seen_; }
  // How each box looked: "icon ICON, BUTTON/BUTTON, default BUTTON".
  const QStringList& looks() const { return looks_; }
  // Each box's details ("" for none).
  const QStringList& details() const { return details_; }
  // Each box's width in pixels.
  const std::vector<int>& widths() const { return widths_; }

 private:
  void answer_open_box() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    seen_ << box->windowTitle() + ": " + box->text();
    looks_ << look_of(*box);
    details_ << box->detailedText();
    widths_.push_back(box->width());
    int key = keys_.empty() ? Qt::Key_Escape : keys_.front();
    if (keys_.empty())
      seen_.back() += " (unexpected)";
    else
      keys_.pop_front();
    QTest::keyClick(box, static_cast<Qt::Key>(key));
  }

  static QString look_of(const QMessageBox& box) {
    QStringList captions;
    for (QAbstractButton* b : box.buttons()) captions << b->text();
    QString preset = box.defaultButton() ? box.defaultButton()->text() : QStringLiteral("none");
    return QStringLiteral("icon %1, %2, default %3").arg(box.icon()).arg(captions.join('/'), preset);
  }

  QTimer timer_;
  std::deque<int> keys_;
  QStringList seen_;
  QStringList looks_;
  QStringList details_;
  std::vector<int> widths_;
};

class WidgetDriver {
 public:
  // A blank database holds the schema and no rows, for a test window that
  // brings its own tables beside them; `demo_file` is the demo on a file on
  // either pass, for what only a file shows.
  enum class Data { demo, blank, demo_file };

  // On the PostgreSQL pass the demo is made by the program on a blank server database.
  explicit WidgetDriver(Data data = Data::demo) {
    desktop::Options options;
    options.database = folder_.filePath("materials.db");
    if (data != Data::demo) {
      std::string error;
      auto contents = data == Data::blank ? host::DatabaseContents::Empty : host::DatabaseContents::Demo;
      if (!host::Database::create(options.database.toStdString(), contents, error)) throw std::runtime_error(error);
      if (data == Data::blank) add_demo_user(options.database.toStdString());
    }
    if (data == Data::demo && test_support::on_postgres()) {
      server_ = std::make_unique<test_support::ServerDatabase>(std::nullopt);
      options.server = QString::fromStdString(server_->conninfo());
    }
    options.firm = QStringLiteral("示范印刷有限公司");
    session_ = std::make_unique<desktop::DesktopSession>(options, desktop::ModalDialogs::Mode::ask);
  }

  desktop::DesktopSession& session() { return *session_; }

  // The program logs in only an employee.
  static void add_demo_user(const std::string& path) {
    rt::sql::Transaction tx;
    host::LoginUser user = host::demo_user();
    if (!rt::sql::connect_sqlite(tx, path) ||
        tx.execute("INSERT INTO empoyee (empcode, empname) VALUES (:code, :name)", {user.code, user.name}) != 0 ||
        tx.commit() != 0)
      throw std::runtime_error("cannot add the login to " + path + ": " + tx.sqlerrtext);
  }
  rt::ui::Application& app() { return session_->app(); }
  DialogAnswerer& dialogs() { return answerer_; }
  QString folder(const char* name) const { return folder_.filePath(name); }

  desktop::WindowView* open(const std::string& window, const std::string& mode = "") {
    rt::ui::Window* w = session_->front().open(window, rt::Value(mode));
    return w ? view(window) : nullptr;
  }
  // The view of an open window, made the active one (keys go to the active window).
  desktop::WindowView* view(const std::string& window) {
    rt::ui::Window* w = app().find_open(window);
    auto* view = w ? qobject_cast<desktop::WindowView*>(session_->front().view_of(*w)) : nullptr;
    if (view && !view->isActiveWindow()) {
      view->activateWindow();
      (void)QTest::qWaitForWindowActive(view, 1000);
    }
    return view;
  }
  QWidget* preview() {
    rt::ui::Window* w = app().find_open("w_dw_print_preview");
    return w ? session_->front().view_of(*w) : nullptr;
  }

  void click(desktop::WindowView* view, const char* button) {
    QWidget* widget = view ? view->control_widget(button) : nullptr;
    if (widget) QTest::mouseClick(widget, Qt::LeftButton);
  }

  static desktop::DwGridView* grid(desktop::WindowView* view, const char* control) {
    return view ? dynamic_cast<desktop::DwGridView*>(view->control_view(control)) : nullptr;
  }
  // The grid's column showing a field, or -1.
  static int section(desktop::DwGridView* grid, const std::string& object) {
    for (int c = 0; c < grid->model()->columnCount(); ++c)
      if (grid->model()->column(c).object->name == object) return c;
    return -1;
  }
  // The centre of a row's field, scrolled into sight; row 0 is below the last row.
  static QPoint cell(desktop::DwGridView* grid, long row, const std::string& object) {
    auto* table = grid->table();
    if (row == 0) return QPoint(table->viewport()->width() / 2, table->viewport()->height() - 4);
    int c = section(grid, object);
    if (c < 0) return {-1, -1};
    QModelIndex index = grid->model()->index(static_cast<int>(row) - 1, c);
    table->scrollTo(index);
    return table->visualRect(index).center();
  }
  // What a row's field shows in a role (the text by default).
  static QVariant shown(desktop::DwGridView* grid, int model_row, const std::string& object,
                        int role = Qt::DisplayRole) {
    return grid->model()->data(grid->model()->index(model_row, section(grid, object)), role);
  }
  static void click_cell(desktop::DwGridView* grid, long row, const std::string& object) {
    QTest::mouseClick(grid->table()->viewport(), Qt::LeftButton, {}, cell(grid, row, object));
  }
  static void double_click_cell(desktop::DwGridView* grid, long row, const std::string& object) {
    QTest::mouseDClick(grid->table()->viewport(), Qt::LeftButton, {}, cell(grid, row, object));
  }
  // One key event per character, Chinese ones included.
  static void type_keys(QWidget* widget, const QString& text) {
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  // One key event per character, each to the widget that has the keyboard
  // focus when it is typed (the first key into a grid cell opens its editor).
  static void type_at_focus(const QString& text) {
    for (QChar c : text)
      if (QWidget* focus = QApplication::focusWidget())
        QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  // Clicks a free-form DataWindow's field, types the text over its value key
  // by key at the focus and presses Enter.
  static void type_in_field(desktop::WindowView* view, const char* form, const char* column, const QString& text) {
    QWidget* field = view ? view->control_widget(form) : nullptr;
    field = field ? field->findChild<QWidget*>(column) : nullptr;
    if (!field) throw std::runtime_error(std::string("no field ") + column);
    // A dropped list that closed leaves no window active offscreen; a user's click activates it.
    if (!field->window()->isActiveWindow()) QApplication::setActiveWindow(field->window());
    QTest::mouseClick(field, Qt::LeftButton);
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) edit->selectAll();
    type_at_focus(text);
    if (QWidget* focus = QApplication::focusWidget()) enter(focus);
  }
  // Presses Enter; a cell's editor commits on it once the event loop runs, as it does here.
  static void enter(QWidget* widget) {
    QTest::keyClick(widget, Qt::Key_Return);
    QApplication::processEvents();
  }
  // Types into the widget with the keyboard focus, then presses Enter.
  static void type_and_enter(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return;
    type_keys(focus, text);
    enter(focus);
  }

  // The first column of the first row of a query, as text ("" for none or null).
  std::string sql_text(const std::string& select, const std::vector<rt::Value>& params = {}) {
    rt::Value v = rt::Value::null(rt::Type::String);
    if (session_->sqlca().select_into(select, params, {&v}) != 0) return {};
    rt::Value text = rt::totext(v);
    return text.is_null() ? std::string() : text.as_string();
  }

 private:
  QApplication& qt_ = qt_app();  // first: everything below needs it
  QTemporaryDir folder_;
  std::unique_ptr<test_support::ServerDatabase> server_;
  std::unique_ptr<desktop::DesktopSession> session_;
  DialogAnswerer answerer_;
};

}  // namespace desktop_tests
