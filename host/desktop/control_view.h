// The view of one control of a window: a widget at the control's position
// and size that follows its visible and enabled states, colours and font,
// and hands the user's input to the front end as user actions. A subclass
// per control kind adds what that kind shows and takes. The view is a child
// of its widget and goes with it. When the runtime closes the window, the
// window view detaches every control view at once: from then on it neither
// reads its control nor passes input on, and it is deleted soon after.
#pragma once

#include <QObject>
#include <QWidget>
#include <vector>

#include "host/desktop/front_end.h"
#include "runtime/ui/control.h"

namespace desktop {

class ControlView : public QObject {
 public:
  ControlView(FrontEnd& front, rt::ui::Control& control, QWidget* widget);

  QWidget* widget() const { return widget_; }
  rt::ui::Control& control() const { return control_; }
  // Follows what the runtime holds now.
  void refresh();
  void detach();
  // The widgets Tab stops at, in their order: the control's widget when its
  // tab value lets Tab reach it (0 does not).
  virtual std::vector<QWidget*> tab_stops() const;

  // How the view follows a window that grows past the size it opened at
  // while its resize handler lays nothing out: it grows with the window, or
  // moves right or down with its edges, by `growth` pixels.
  struct Follow {
    bool grows = false, moves_right = false, moves_down = false;
  };
  void set_follow(Follow follow) { follow_ = follow; }
  void set_growth(QSize growth) { growth_ = growth; }

 protected:
  bool act(const FrontEnd::Action& action);
  // The size the control has of its own when its layout gives none, in pixels.
  virtual QSize natural_size() const { return widget_->sizeHint(); }
  // A list box's layout height is that of its dropped list; its field keeps its own.
  virtual bool takes_layout_height() const { return true; }
  // What the kind shows beyond the common properties.
  virtual void show_content() {}

 private:
  void place();
  void apply_common();

  FrontEnd& front_;
  rt::ui::Control& control_;
  QWidget* widget_;
  Follow follow_;
  QSize growth_{0, 0};
  bool detached_ = false;
};

}  // namespace desktop
