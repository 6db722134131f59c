/*
 * Shows a drop-down list box as a combo box and turns picks, focus and the emptying keys into user
 * actions. Each update fills the items first and then selects by text, because the index has to be
 * looked up in the new list.
 */
#include "host/desktop/list_box_view.h"

#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace desktop {

ListBoxView::ListBoxView(FrontEnd& front, rt::ui::DropDownListBox& box, QWidget* parent)
    : ControlView(front, box, new QComboBox(parent)), box_(box), widget_(static_cast<QComboBox*>(widget())) {
  widget_->installEventFilter(this);
  // activated comes from the user's choice, not from setCurrentIndex(). The text is copied first
  // because the action may lead to the list being rebuilt.
  QObject::connect(widget_, &QComboBox::activated, this, [this](int index) {
    std::string item = widget_->itemText(index).toStdString();
    act([this, item](rt::ui::User& user) { return user.pick(box_, item); });
  });
}

bool ListBoxView::eventFilter(QObject* watched, QEvent* event) {
  if (watched != widget_) return false;
  if (event->type() == QEvent::FocusIn) act([this](rt::ui::User& user) { return user.focus(box_); });
  // Where typing is allowed, Delete and Backspace stay with the combo's own editor.
  if (event->type() != QEvent::KeyPress || box_.allowedit) return false;
  int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Delete && key != Qt::Key_Backspace) return false;
  empty_box();
  // The key is used up here, so the combo does not handle it as well.
  return true;
}

// The search reads an empty box as "all": a list without an empty item can
// still be emptied.
void ListBoxView::empty_box() {
  const auto& items = box_.items();
  bool listed = std::find(items.begin(), items.end(), "") != items.end();
  act([this, listed](rt::ui::User& user) { return listed ? user.pick(box_, "") : user.clear(box_); });
}

void ListBoxView::show_content() {
  // Filling the combo changes its index and text; blocked signals keep that from reaching
  // listeners.
  QSignalBlocker quiet(widget_);
  widget_->setEditable(box_.allowedit);
  show_items();
  QString text = box_.text.is_null() ? QString() : QString::fromStdString(box_.text.as_string());
  int index = widget_->findText(text);
  widget_->setCurrentIndex(index);
  // A text that is not in the list gives index -1, so nothing is selected and the text shows as
  // the placeholder instead.
  if (index < 0) widget_->setPlaceholderText(text);
  widget_->setToolTip(fits(text) ? QString() : text);
}

// Whether the box's field shows the whole text.
bool ListBoxView::fits(const QString& text) const {
  QStyleOptionComboBox option;
  option.initFrom(widget_);
  // initFrom() fills only the general widget state, and the style needs to know whether the box is
  // editable to place its field.
  option.editable = widget_->isEditable();
  QRect field = widget_->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, widget_);
  return widget_->fontMetrics().horizontalAdvance(text) <= field.width();
}

void ListBoxView::show_items() {
  QStringList items;
  for (const auto& item : box_.items()) items << QString::fromStdString(item);
  QStringList shown;
  for (int i = 0; i < widget_->count(); ++i) shown << widget_->itemText(i);
  // An unchanged list is left alone, since clear() would drop the current selection and rebuild
  // the items at every update.
  if (items == shown) return;
  widget_->clear();
  widget_->addItems(items);
}

}  // namespace desktop
