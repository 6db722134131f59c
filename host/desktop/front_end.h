// The desktop's bridge to the runtime. Views turn mouse and keys into user
// actions and hand them here; after each action the front end shows the
// windows the action opened (a window opened by a handler stands modal over
// the window that opened it), drops the views of the windows it closed and
// brings every other view up to date with what the runtime holds. It owns the
// views; the Application owns the windows they show.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "runtime/ui/application.h"
#include "runtime/ui/user.h"

namespace desktop {

class WindowView;

class FrontEnd : public QObject {
  Q_OBJECT

 public:
  using Action = std::function<bool(rt::ui::User&)>;

  explicit FrontEnd(rt::ui::Application& app);
  ~FrontEnd() override;

  rt::ui::Application& app() const { return app_; }
  rt::ui::User& user() { return user_; }

  // Runs one user action on `origin`'s behalf (the window whose view took the
  // input, or null for the host), then updates the views.
  bool act(rt::ui::Window* origin, const Action& action);
  // The host opens a window with its parameter.
  rt::ui::Window* open(std::string_view window_class, const rt::Value& param);

  // The view showing an open window (a WindowView or a print preview), or null.
  QWidget* view_of(const rt::ui::Window& w) const;
  // Brings every view up to date now (before a dialog shows, for instance).
  void refresh_views();

 signals:
  void window_closed();

 private:
  void show_approval_button(rt::ui::Window& w);
  void on_window(rt::ui::Window& w, bool opened);
  void show_opened(rt::ui::Window* origin);
  QWidget* make_view(rt::ui::Window& w, rt::ui::Window* origin);
  QWidget* make_preview(rt::ui::Window& w, QWidget* opener);
  void renew_previews();
  void forget(rt::ui::Window& w);

  rt::ui::Application& app_;
  rt::ui::User user_;
  std::vector<rt::ui::Window*> opened_;  // opened since the last update, not shown yet
  std::map<const rt::ui::Window*, QPointer<QWidget>> views_;
  int depth_ = 0;  // actions in progress (dialogs run nested event loops)
};

}  // namespace desktop
