// The table widget of a grid: a table view whose Tab and Shift+Tab follow
// the DataWindow's tab order over the cells that can be edited, as the
// model gives it, rather than the columns' order on the screen.
#pragma once

#include <QTableView>

namespace desktop {

class GridTable : public QTableView {
 public:
  explicit GridTable(QWidget* parent) : QTableView(parent) {}

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

}  // namespace desktop
