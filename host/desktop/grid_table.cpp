/*
 * Sends Tab and Shift+Tab to DwTableModel::tab_neighbour() and leaves other moves, or a table with
 * another model, to QTableView.
 */
#include "host/desktop/grid_table.h"

#include "host/desktop/dw_table_model.h"

namespace desktop {

QModelIndex GridTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  auto* grid = dynamic_cast<DwTableModel*>(model());
  bool tab = action == MoveNext || action == MovePrevious;
  if (!grid || !tab) return QTableView::moveCursor(action, modifiers);
  return grid->tab_neighbour(currentIndex(), action == MoveNext);
}

}  // namespace desktop
