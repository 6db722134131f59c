// A drop-down list box: its items and text. Getting the focus is the user
// action `focus` (the box may refill itself on it, before its list opens);
// choosing an item is `pick`. Delete or Backspace empties the box: `pick` of
// the empty item where the list has one, otherwise `clear`. A text that
// matches no item shows as the box's placeholder; a text the box cuts short
// shows whole as its tooltip.
#pragma once

#include <QComboBox>

#include "host/desktop/control_view.h"

namespace desktop {

class ListBoxView : public ControlView {
 public:
  ListBoxView(FrontEnd& front, rt::ui::DropDownListBox& box, QWidget* parent);

 protected:
  void show_content() override;
  bool takes_layout_height() const override { return false; }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show_items();
  void empty_box();
  bool fits(const QString& text) const;

  rt::ui::DropDownListBox& box_;
  QComboBox* widget_;
};

}  // namespace desktop
