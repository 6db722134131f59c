// The grid presentation of a DataWindow as a table model over the engine's
// primary buffer: one column per shown object of the detail band, left to
// right, headed by the header band's text above it; one row per row of the
// buffer, and a totals row when the summary or footer band shows fields.
// Cells read the engine on every paint (display formats, code tables,
// drop-down displays, colour expressions, highlighted rows), so the model
// holds no copy of the data. It reads the DataWindow, which must outlive it.
#pragma once

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "runtime/ui/control.h"

namespace desktop {

class DwTableModel : public QAbstractTableModel {
 public:
  struct GridColumn {
    const rt::dw::LayoutObject* object = nullptr;   // the detail field
    const rt::dw::LayoutObject* heading = nullptr;  // its header text, or null
    std::vector<const rt::dw::LayoutObject*> totals;
  };

  explicit DwTableModel(rt::ui::DataWindowControl& dw, QObject* parent = nullptr);

  // Follows the engine: a new shape resets the model, otherwise every cell repaints.
  void refresh();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The DataWindow row of a model row; 0 for the totals row or no row.
  long dw_row(const QModelIndex& index) const;
  // The name of the object a click at `index` lands on ("" for none).
  std::string object_at(const QModelIndex& index) const;
  const GridColumn& column(int section) const { return columns_.at(section); }
  // The column's definition when the field is a column, or null.
  const rt::dw::Column* column_definition(int section) const;
  bool is_checkbox(int section) const;
  // The first section of a checkbox column, or -1.
  int first_checkbox() const;
  // The cell Tab (or Shift+Tab) moves to from `from`: the next editable cell
  // of the row in tab order, else the first (last) of the next (previous)
  // row; from a cell Tab does not stop at, Tab goes to the row's first one;
  // `from` itself when there is none.
  QModelIndex tab_neighbour(const QModelIndex& from, bool forward) const;

 private:
  std::vector<GridColumn> shown_columns() const;
  QVariant cell(const GridColumn& c, long row, int role) const;
  QVariant total(const GridColumn& c, int role) const;
  bool is_column(const rt::dw::LayoutObject& obj) const;
  // The row's editable sections, in tab order.
  std::vector<int> tab_stops(int row) const;
  // The control's engine side (its colour names clash with the control's).
  const rt::dw::DataWindow& engine() const { return dw_; }

  rt::ui::DataWindowControl& dw_;
  std::vector<GridColumn> columns_;
  bool totals_row_ = false;  // kept with columns_: rowCount() is asked at every paint
  int rows_ = 0;
};

}  // namespace desktop
