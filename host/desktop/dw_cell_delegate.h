// The cell delegate of a DataWindow grid: opens the cell's editor (the
// shared editors of each edit style), and keeps how the editor ended as a
// CellInput for the grid to run once the editor has closed. The current cell
// is framed in its text colour, which stands out on the cell's own colour; a
// text its cell or the grid's edge cuts short shows whole as a tooltip.
#pragma once

#include <QStyledItemDelegate>
#include <optional>
#include <utility>

#include "host/desktop/cell_editors.h"
#include "host/desktop/cell_input.h"
#include "host/desktop/dw_table_model.h"

namespace desktop {

class DwCellDelegate : public QStyledItemDelegate {
 public:
  DwCellDelegate(rt::ui::DataWindowControl& dw, const DwTableModel& model, CellEditors::Actions actions,
                 QObject* parent);

  // A checkbox cell's box stands where the column's alignment puts it.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

  // The input the last editor committed, once.
  std::optional<CellInput> take_input() { return std::exchange(pending_, std::nullopt); }

 private:
  void paint_checkbox(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

  const DwTableModel& model_;
  CellEditors editors_;
  mutable std::optional<CellInput> pending_;
};

}  // namespace desktop
