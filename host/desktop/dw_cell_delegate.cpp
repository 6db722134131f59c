#include "host/desktop/dw_cell_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace desktop {

DwCellDelegate::DwCellDelegate(rt::ui::DataWindowControl& dw, const DwTableModel& model, CellEditors::Actions actions,
                               QObject* parent)
    : QStyledItemDelegate(parent), model_(model), editors_(dw, std::move(actions)) {}

// The style's own focus frame is drawn in the highlight colour, which
// vanishes on a highlighted row.
void DwCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  cell.state &= ~QStyle::State_HasFocus;
  if (model_.dw_row(index) >= 1 && model_.is_checkbox(index.column()))
    paint_checkbox(painter, cell, index);
  else
    QStyledItemDelegate::paint(painter, cell, index);
  if (!(option.state & QStyle::State_HasFocus)) return;
  QVariant ink = index.data(Qt::ForegroundRole);
  painter->save();
  painter->setPen(ink.isValid() ? ink.value<QColor>() : option.palette.color(QPalette::Text));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
  painter->restore();
}

void DwCellDelegate::paint_checkbox(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QWidget* view = cell.widget;
  QStyle* style = view ? view->style() : QApplication::style();
  painter->fillRect(cell.rect, cell.backgroundBrush);
  QStyleOptionViewItem box = cell;
  QSize size = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &cell, view).size();
  box.rect = QStyle::alignedRect(cell.direction, cell.displayAlignment, size, cell.rect);
  box.state = cell.state | (cell.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
  // The box keeps its own colours: in a row's text colour the tick of a
  // highlighted row would be white on the white box.
  box.palette = style->standardPalette();
  style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, view);
}

// A cell's text is drawn a pixel in from each edge of the cell; the part
// of the cell past the list's edge is cut as well.
bool DwCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
  if (event->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(event, view, option, index);
  QString text = index.data(Qt::DisplayRole).toString();
  QVariant font = index.data(Qt::FontRole);
  QFontMetrics metrics(font.isValid() ? font.value<QFont>() : option.font);
  int seen = option.rect.intersected(view->viewport()->rect()).width();
  if (metrics.horizontalAdvance(text) + 2 > seen)
    QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
  else
    QToolTip::hideText();
  return true;
}

QWidget* DwCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  const rt::dw::Column* column = model_.column_definition(index.column());
  long row = model_.dw_row(index);
  return column && row >= 1 ? editors_.make(parent, *column, row) : nullptr;
}

void DwCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (const rt::dw::Column* column = model_.column_definition(index.column())) editors_.show(editor, *column);
}

void DwCellDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
  const rt::dw::Column* column = model_.column_definition(index.column());
  if (auto input = column ? editors_.ended(editor, *column) : std::nullopt) pending_ = input;
}

}  // namespace desktop
