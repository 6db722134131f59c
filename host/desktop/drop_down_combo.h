// The editor of a drop-down cell: a combo box whose entries carry the stored
// values they stand for. Before its list opens it asks its owner to run the
// drop-down (which may narrow the entries) and to fill it again.
#pragma once

#include <QComboBox>
#include <functional>
#include <optional>
#include <vector>

#include "runtime/value/value.h"

namespace desktop {

class DropDownCombo : public QComboBox {
 public:
  struct Entry {
    QString display;
    rt::Value value;
  };

  DropDownCombo(QWidget* parent, bool typing, std::function<std::vector<Entry>()> entries,
                std::function<void()> before_popup = {});

  void fill();
  void show_value(const rt::Value& value, const QString& display);
  // The entry the user chose, or nullopt when the text was typed (or untouched).
  std::optional<rt::Value> chosen() const;
  void showPopup() override;

 private:
  std::function<std::vector<Entry>()> entries_;
  std::function<void()> before_popup_;
  std::vector<Entry> shown_;
  bool chose_ = false;
};

}  // namespace desktop
