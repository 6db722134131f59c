#include "host/desktop/drop_down_combo.h"

#include <QLineEdit>
#include <algorithm>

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

// A repaint that brings the value shown already keeps the edit's selection,
// so typing replaces the whole text.
void DropDownCombo::show_value(const rt::Value& value, const QString& display) {
  auto at = std::find_if(shown_.begin(), shown_.end(), [&](const Entry& e) { return e.value == value; });
  int index = at == shown_.end() ? -1 : static_cast<int>(at - shown_.begin());
  QString text = index < 0 ? display : at->display;
  if (currentIndex() == index && (!isEditable() || currentText() == text)) return;
  setCurrentIndex(index);
  if (!isEditable()) return;
  setEditText(text);
  lineEdit()->selectAll();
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
