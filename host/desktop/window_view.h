// The view of an open window: a top-level widget of the window's size,
// title and background, centred when the window asks for it, holding a view
// per control at the control's layout position. It opens wide and high
// enough to show every control whole, and is never made smaller than that.
// A window opened by another stands over it as a dialog of it, and Escape
// closes it as its close button does. A real resize is the user action
// `resize` (the window's resize layout runs on it); where that layout moves
// no control, the view lets the DataWindows grow with the window and moves
// the controls right of and below them along. Activation is `activate`, and
// the close button is `close`. When the runtime closes the window the front
// end detaches the view, which then lets go of every control.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string_view>
#include <vector>

#include "host/desktop/control_view.h"
#include "host/desktop/front_end.h"
#include "runtime/ui/window.h"

namespace desktop {

class WindowView : public QWidget {
  Q_OBJECT

 public:
  WindowView(FrontEnd& front, rt::ui::Window& window, QWidget* opener);

  rt::ui::Window* window() const { return window_; }
  void refresh();
  void detach();
  // Shows a control the module keeps hidden, at a place of its own: the
  // first place down its column where it covers no other control, at its
  // full size; the other controls stay where the window puts them.
  void reveal(std::string_view name);
  // The widget of a control by its name, or null.
  QWidget* control_widget(std::string_view name) const;
  ControlView* control_view(std::string_view name) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void make_views();
  ControlView* make_view(rt::ui::Control& c);
  // The widgets Tab stops at, chained in tab order.
  std::vector<QWidget*> chain_tab_order();
  void focus_first(const std::vector<QWidget*>& stops);
  void place();
  QSize opening_size() const;
  void plan_following();
  std::vector<long> control_layout() const;
  void follow(QSize growth);
  QRect free_place(const QWidget* widget) const;

  FrontEnd& front_;
  rt::ui::Window* window_;
  std::vector<QPointer<ControlView>> views_;
  std::vector<QPointer<ControlView>> revealed_;
  QPoint placed_at_;  // the window's x and y (layout units) the view last followed
  QSize delivered_;   // the size (pixels) last handed to the runtime
  QSize opened_;      // the size (pixels) the view opened at
};

}  // namespace desktop
