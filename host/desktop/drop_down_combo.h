// The editor of a drop-down cell: a combo box whose entries carry the stored
// values they stand for. A drop-down DataWindow's list shows the child's
// visible columns side by side under their headings, at their layout
// widths, the list as wide as its share of the cell; the box shows the
// display column. Before its list opens it asks its owner to run the
// drop-down (which may narrow the entries) and fills it again. Read-only, it
// shows its value and opens no list.
#pragma once

#include <QComboBox>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "runtime/dw/definition.h"
#include "runtime/value/value.h"

class QStandardItemModel;

namespace desktop {

class DropDownCombo : public QComboBox {
 public:
  struct Entry {
    QStringList texts;  // one per list column
    rt::Value value;
  };
  struct ListColumn {
    std::string name;
    QString heading;
    int width = 0;  // pixels; 0 keeps the column out of sight
  };
  using Columns = std::vector<ListColumn>;

  // The child's visible detail columns, left to right.
  static Columns columns_of(const rt::dw::Definition& child);

  // The box shows the entries' texts of column `display`.
  DropDownCombo(QWidget* parent, bool typing, Columns columns, int display,
                std::function<std::vector<Entry>()> entries);

  void before_popup(std::function<void()> f) { before_popup_ = std::move(f); }
  void set_list_width_percent(int percent) { width_percent_ = percent; }
  void set_read_only(bool read_only) { read_only_ = read_only; }

  void fill();
  void show_value(const rt::Value& value, const QString& display);
  // The entry the user chose, or nullopt when the text was typed (or untouched).
  std::optional<rt::Value> chosen() const;
  void forget_choice() { chose_ = false; }
  void showPopup() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void use_table_list();
  void shape_list();

  Columns columns_;
  int display_;
  QStandardItemModel* items_;
  std::function<std::vector<Entry>()> entries_;
  std::function<void()> before_popup_;
  std::vector<Entry> shown_;
  int width_percent_ = 100;
  bool chose_ = false;
  bool read_only_ = false;
};

}  // namespace desktop
