#include "host/desktop/drop_down_combo.h"

#include <QLineEdit>

namespace desktop {

DropDownCombo::DropDownCombo(QWidget* parent, bool typing, std::function<std::vector<Entry>()> entries,
                             std::function<void()> before_popup)
    : QComboBox(parent), entries_(std::move(entries)), before_popup_(std::move(before_popup)) {
  setEditable(typing);
  setInsertPolicy(QComboBox::NoInsert);
  connect(this, &QComboBox::activated, this, [this] { chose_ = true; });
  if (typing) connect(lineEdit(), &QLineEdit::textEdited, this, [this] { chose_ = false; });
  fill();
}

void DropDownCombo::fill() {
  QString text = currentText();
  shown_ = entries_();
  clear();
  for (const auto& e : shown_) addItem(e.display);
  if (isEditable()) setEditText(text);
}

void DropDownCombo::show_value(const rt::Value& value, const QString& display) {
  for (size_t i = 0; i < shown_.size(); ++i) {
    if (shown_[i].value == value) {
      setCurrentIndex(static_cast<int>(i));
      return;
    }
  }
  setCurrentIndex(-1);
  if (isEditable()) setEditText(display);
}

std::optional<rt::Value> DropDownCombo::chosen() const {
  int i = currentIndex();
  if (!chose_ || i < 0 || i >= static_cast<int>(shown_.size())) return std::nullopt;
  return shown_[i].value;
}

void DropDownCombo::showPopup() {
  if (before_popup_) {
    before_popup_();
    fill();
  }
  QComboBox::showPopup();
}

}  // namespace desktop
