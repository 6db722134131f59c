/*
 * Turns the objects of a DataWindow's definition into grid columns and answers Qt's model queries
 * from the engine at the moment they are asked. refresh() works out the shape anew, compares it
 * with the kept one and either announces changed data or resets the model. Between refreshes
 * columns_, rows_ and totals_row_ are the shape that the queries rely on. columns_ points into the
 * definition's objects, so refresh() has to follow a change of definition before a view asks
 * again. Model rows count from 0 and engine rows from 1; the model row equal to rows_ is the
 * totals row, if there is one.
 */
#include "host/desktop/dw_table_model.h"

#include <QColor>
#include <algorithm>

#include "host/render/layout_units.h"
#include "runtime/call_failed.h"

namespace desktop {

using rt::dw::BandKind;
using rt::dw::LayoutObject;
using rt::dw::ObjectKind;

namespace {

const QColor kHighlight(0, 0, 128);
const QColor kHighlightText(255, 255, 255);
const QColor kTotals(240, 240, 240);

// A cell the engine cannot give (an object that no longer fits its rows, for
// instance) paints empty rather than ending the program.
template <typename F>
QVariant guarded(F read) {
  // Only the engine's CallFailed is turned into an empty value; another exception passes through
  // to the caller.
  try {
    return read();
  } catch (const rt::CallFailed&) {
    return {};
  }
}

Qt::Alignment alignment_of(rt::dw::Align a) {
  if (a == rt::dw::Align::center) return Qt::AlignHCenter | Qt::AlignVCenter;
  if (a == rt::dw::Align::right) return Qt::AlignRight | Qt::AlignVCenter;
  return Qt::AlignLeft | Qt::AlignVCenter;
}

bool is_field(const LayoutObject& obj) { return obj.kind == ObjectKind::column || obj.kind == ObjectKind::compute; }

// Only the total's left edge decides, over a half-open span: for a column at x 100 with width 50,
// a total at 149 belongs to it and one at 150 to its right neighbour.
bool under(const LayoutObject& total, const LayoutObject& column) {
  return total.x >= column.x && total.x < column.x + column.width;
}

// Texts alone (a label, a caption) make no totals row.
bool has_totals(const std::vector<DwTableModel::GridColumn>& columns) {
  return std::any_of(columns.begin(), columns.end(), [](const auto& c) {
    return std::any_of(c.totals.begin(), c.totals.end(), [](const auto* obj) { return is_field(*obj); });
  });
}

// Roles every field answers alike from its layout object.
QVariant layout_role(const LayoutObject& obj, int role) {
  switch (role) {
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(alignment_of(obj.align));
    case Qt::FontRole:
      return render::font_in_pixels(obj.font.points, obj.font.weight);
    case Qt::BackgroundRole:
      return render::to_qcolor(obj.background);
    case Qt::ForegroundRole:
      return render::to_qcolor(obj.foreground);
    default:
      return {};
  }
}

}  // namespace

DwTableModel::DwTableModel(rt::ui::DataWindowControl& dw, QObject* parent) : QAbstractTableModel(parent), dw_(dw) {
  refresh();
}

// Picks the visible detail fields first and sorts them by x, then makes one pass over the objects
// per column to attach its heading and totals.
std::vector<DwTableModel::GridColumn> DwTableModel::shown_columns() const {
  std::vector<GridColumn> columns;
  if (!dw_.has_object()) return columns;
  const auto& objects = dw_.definition().objects;
  for (const auto& obj : objects)
    if (obj.band == BandKind::detail && is_field(obj) && dw_.object_visible(obj.name))
      columns.push_back({&obj, nullptr, {}});
  std::sort(columns.begin(), columns.end(), [](const auto& a, const auto& b) { return a.object->x < b.object->x; });
  for (auto& c : columns) {
    for (const auto& obj : objects) {
      bool heading = obj.band == BandKind::header && obj.kind == ObjectKind::text;
      // A text named after the field wins over one found by position, whichever comes first: for
      // field "qty", "qty_t" replaces a heading already taken from above the column, while a text
      // above it is taken only as long as there is none.
      if (heading && (obj.name == c.object->name + "_t" || (!c.heading && under(obj, *c.object)))) c.heading = &obj;
      bool total = (obj.band == BandKind::summary || obj.band == BandKind::footer) &&
                   (is_field(obj) || obj.kind == ObjectKind::text);
      // Totals keep the definition's order, which matters because total() and object_at() use the
      // first one.
      if (total && dw_.object_visible(obj.name) && under(obj, *c.object)) c.totals.push_back(&obj);
    }
  }
  return columns;
}

void DwTableModel::refresh() {
  auto columns = shown_columns();
  int rows = dw_.has_object() ? static_cast<int>(dw_.rowcount()) : 0;
  // Detail objects are compared by address and in order, so a field shown, hidden or moved past
  // another makes a new shape.
  bool same = rows == rows_ && columns.size() == columns_.size() &&
              std::equal(columns.begin(), columns.end(), columns_.begin(),
                         [](const auto& a, const auto& b) { return a.object == b.object; });
  if (same) {
    // An empty grid has no valid corner cells to announce, hence the check; the header range below
    // is likewise kept from ending at -1.
    if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
    return;
  }
  // rowCount() and columnCount() read these three fields, so they change together between the
  // begin and end calls, which tell views to drop their old indexes.
  beginResetModel();
  columns_ = std::move(columns);
  totals_row_ = has_totals(columns_);
  rows_ = rows;
  endResetModel();
}

int DwTableModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  // With 5 buffer rows and a totals row this gives 6: model rows 0 to 4 are data and row 5 is the
  // totals.
  return rows_ + (totals_row_ ? 1 : 0);
}

int DwTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

long DwTableModel::dw_row(const QModelIndex& index) const {
  return index.isValid() && index.row() < rows_ ? index.row() + 1 : 0;
}

std::string DwTableModel::object_at(const QModelIndex& index) const {
  if (!index.isValid()) return {};
  const GridColumn& c = columns_.at(index.column());
  if (index.row() < rows_) return c.object->name;
  return c.totals.empty() ? std::string() : c.totals.front()->name;
}

bool DwTableModel::is_column(const LayoutObject& obj) const {
  // The index check lets callers use column_index() as a subscript: a column object the engine
  // does not know counts as no column instead of making columns.at() throw.
  return obj.kind == ObjectKind::column && dw_.column_index(obj.name) >= 0;
}

const rt::dw::Column* DwTableModel::column_definition(int section) const {
  const LayoutObject& obj = *columns_.at(section).object;
  return is_column(obj) ? &dw_.definition().columns.at(dw_.column_index(obj.name)) : nullptr;
}

bool DwTableModel::is_checkbox(int section) const {
  const auto* def = column_definition(section);
  return def && def->edit.kind == rt::dw::EditKind::checkbox;
}

int DwTableModel::first_checkbox() const {
  for (int c = 0; c < columnCount(); ++c)
    if (is_checkbox(c)) return c;
  return -1;
}

QVariant DwTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const GridColumn& c = columns_.at(index.column());
  // total() guards its own engine reads, so it needs no guard here.
  if (index.row() >= rows_) return total(c, role);
  return guarded([&] { return cell(c, index.row() + 1, role); });
}

QVariant DwTableModel::cell(const GridColumn& c, long row, int role) const {
  const LayoutObject& obj = *c.object;
  bool column = is_column(obj);
  bool selected = dw_.isselected(row);
  const auto* def = column ? &dw_.definition().columns.at(dw_.column_index(obj.name)) : nullptr;
  bool checkbox = def && def->edit.kind == rt::dw::EditKind::checkbox;
  switch (role) {
    case Qt::DisplayRole:
      // A checkbox cell gives no text, so the stored code does not appear beside the tick.
      return checkbox ? QString() : QString::fromStdString(dw_.display_text(row, obj.name));
    case Qt::CheckStateRole: {
      if (!checkbox) return {};
      // Compared as text with the edit style's "on" value: if that is "1", an item of 1 is ticked,
      // while 0 or null is not.
      rt::Value text = rt::totext(dw_.getitem(row, obj.name));
      return !text.is_null() && text.as_string() == def->edit.checkbox_on ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::BackgroundRole:
      // The engine's row selection comes before the column's own colours, here and for the text
      // colour.
      if (selected) return kHighlight;
      return column ? render::to_qcolor(dw_.background(row, obj.name)) : layout_role(obj, role);
    case Qt::ForegroundRole:
      if (selected) return kHighlightText;
      return column ? render::to_qcolor(engine().textcolor(row, obj.name)) : layout_role(obj, role);
    default:
      return layout_role(obj, role);
  }
}

// The totals row: each field and text under the column whose span holds it; sums
// read the same whichever row they are asked for.
QVariant DwTableModel::total(const GridColumn& c, int role) const {
  // Answered before the check for totals, so the row's colour also runs through columns that have
  // none.
  if (role == Qt::BackgroundRole) return kTotals;
  if (c.totals.empty()) return {};
  const LayoutObject& obj = *c.totals.front();
  if (role != Qt::DisplayRole) return layout_role(obj, role);
  return guarded([&]() -> QVariant {
    if (obj.kind == ObjectKind::text) return QString::fromStdString(dw_.object_text(obj.name));
    // The field is evaluated at row 1, which an empty buffer does not have; fixed texts above
    // still show.
    if (rows_ == 0) return QString();
    return QString::fromStdString(dw_.display_text(1, obj.name));
  });
}

QVariant DwTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Sections are checked here because columns_.at() would throw on one out of range.
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  const LayoutObject* heading = columns_.at(section).heading;
  if (!heading) return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
  if (role == Qt::DisplayRole) return QString::fromStdString(dw_.object_text(heading->name));
  return layout_role(*heading, role);
}

Qt::ItemFlags DwTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  long row = dw_row(index);
  const LayoutObject& obj = *columns_.at(index.column()).object;
  // The row test comes first, so the engine is not asked about the totals row. A can_edit() that
  // fails gives an empty value, which reads as false and leaves the cell read-only.
  bool editable = row > 0 && is_column(obj) && !is_checkbox(index.column()) &&
                  guarded([&] { return QVariant(dw_.can_edit(row, obj.name)); }).toBool();
  return editable ? flags | Qt::ItemIsEditable : flags;
}

std::vector<int> DwTableModel::tab_stops(int row) const {
  std::vector<int> stops;
  for (int c = 0; c < columnCount(); ++c)
    if (flags(index(row, c)) & Qt::ItemIsEditable) stops.push_back(c);
  auto tab = [this](int section) { return dw_.gettaborder(columns_.at(section).object->name); };
  // The sort is stable, so equal tab orders stay left to right: orders 30, 10, 10 in sections 0,
  // 1, 2 give the stops 1, 2, 0.
  std::stable_sort(stops.begin(), stops.end(), [&](int a, int b) { return tab(a) < tab(b); });
  return stops;
}

// Tries the current row first, then walks row by row. With stops 1, 2, 0 in each row, Tab goes
// from 1 to 2 and from 0 to section 1 of the next row; Shift+Tab from 1 goes to section 0 of the
// previous row.
QModelIndex DwTableModel::tab_neighbour(const QModelIndex& from, bool forward) const {
  if (!from.isValid()) return from;
  std::vector<int> stops = tab_stops(from.row());
  auto at = std::find(stops.begin(), stops.end(), from.column());
  if (at == stops.end() && forward && !stops.empty()) return index(from.row(), stops.front());
  if (at != stops.end() && forward && at + 1 != stops.end()) return index(from.row(), *(at + 1));
  if (at != stops.end() && !forward && at != stops.begin()) return index(from.row(), *(at - 1));
  // Rows without a stop are skipped, and the bound rows_ keeps the walk off the totals row.
  for (int row = from.row() + (forward ? 1 : -1); row >= 0 && row < rows_; row += forward ? 1 : -1) {
    std::vector<int> next = tab_stops(row);
    if (!next.empty()) return index(row, forward ? next.front() : next.back());
  }
  return from;
}

}  // namespace desktop
