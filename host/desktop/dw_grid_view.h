// A DataWindow control in grid presentation: a table view over the engine's
// primary buffer with the layout's headings, column widths and row height,
// the totals row, and an editor per edit style; Tab moves through the cells
// that can be edited in the tab order. A press on a cell is the user
// action `cell_click` (then the cell's editor opens where the cell can be
// typed into, or a checkbox ticks), a double click `cell_dblclick`, a press
// or a double click on a heading a click or a double click on row 0, a keystroke in an editor `cell_keystroke`,
// and the editor's end `leave_cell` or `cell_pick`, run once it has closed
// (Escape: `cancel_edit`, and the cell keeps its value). The cell pressed
// last is the current one; Space on it ticks its row's checkbox unless the
// cell takes typing.
#pragma once

#include <QTableView>

#include "host/desktop/control_view.h"
#include "host/desktop/dw_cell_delegate.h"
#include "host/desktop/dw_table_model.h"

namespace desktop {

class DwGridView : public ControlView {
 public:
  DwGridView(FrontEnd& front, rt::ui::DataWindowControl& dw, QWidget* parent);

  QTableView* table() const { return table_; }
  DwTableModel* model() const { return model_; }

 protected:
  void show_content() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void finish_editing();
  void press(const QPoint& at);
  bool tick_current_row();
  void double_click(const QPoint& at);
  std::string heading_at(int section) const;
  void editor_closed(QAbstractItemDelegate::EndEditHint hint);
  void shape_columns();

  rt::ui::DataWindowControl& dw_;
  QTableView* table_;
  DwTableModel* model_;
  DwCellDelegate* delegate_;
};

}  // namespace desktop
