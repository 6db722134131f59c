// What a control shows: cell texts, colours and protection after the
// object's expressions, and the layout objects' texts and visibility with
// this control's own changes over the shared definition.
#include "runtime/call_failed.h"
#include "runtime/dw/datawindow.h"
#include "runtime/dw/datawindow_impl.h"
#include "runtime/dw/format.h"
#include "runtime/dw/value_rules.h"

namespace rt::dw {

namespace {

// The fallback also covers an expression result that is null or does not convert to a number, so a
// failed colour rule never yields an arbitrary colour.
long colour_of(const Value& v, long fallback) {
  auto d = convert_to(Type::Decimal, v);
  return d && !d->is_null() ? static_cast<long>(d->as_decimal().to_long()) : fallback;
}

// Scans one buffer in row order and gives the shown text of the first row whose data value
// compares equal, so with duplicate data values the earliest row wins. The text is made by `shown`
// only for that row.
std::optional<std::string> find_display(const std::vector<Row>& rows, int data,
                                        const std::function<std::string(const Row&)>& shown, const Value& v) {
  for (const auto& r : rows) {
    if (compare_values(r.get(data), v) == 0) return shown(r);
  }
  return std::nullopt;
}

}  // namespace

// Tries the sources of a text in a fixed order: code table, drop-down list, edit mask, display
// format. A value missing from the code table or the list is no error; it falls through to the
// next source and ends up shown in its own formatted form.
std::string DataWindow::value_display(int column, const Value& v) const {
  const Column& col = definition().columns[column];
  const CodeTable& codes = impl().object.rules(column).codes;
  if (!codes.empty()) {
    auto text = codes.display_of(v);
    if (text) return *text;
  }
  // Nulls skip the list, so a column of nulls does not cause the child to be created or retrieved.
  if (col.edit.kind == EditKind::dddw && !v.is_null()) {
    // Although this method is const, this call can create the child and run its retrieve, so
    // merely showing a cell may reach the database.
    DataWindow* list = impl().children.get(column, col, tx_);
    auto text = list ? list->lookup_display(col.edit.dddw_data, col.edit.dddw_display, v) : std::nullopt;
    if (text) return *text;
  }
  // A column with an edit mask and no display format of its own shows what its mask writes.
  const auto& mask = impl().object.rules(column).mask;
  if (mask && is_general_format(col.format)) return mask->text(v);
  return format_value(v, col.format);
}

// Names are resolved as column, then computed field, then layout object. The last kind has one
// text for the whole control, so `row` is neither used nor checked for it.
std::string DataWindow::display_text(long row, std::string_view column) const {
  Impl& m = impl();
  if (int c = m.object.column_index(column); c >= 0) return value_display(c, row_or_fail(row).get(c));
  if (int k = m.object.computed_index(column); k >= 0)
    return format_value(item(row, column), definition().computes[k].format);
  return object_text(column);
}

// Runs on the child list, called from the parent's `value_display`. The shown column goes through
// `value_display` again, so the child's own code tables, masks and formats apply to the text.
std::optional<std::string> DataWindow::lookup_display(std::string_view data_column, std::string_view display_column,
                                                      const Value& data) const {
  if (data.is_null()) return std::nullopt;
  int data_col = column_or_fail(data_column), shown_col = column_or_fail(display_column);
  auto shown = [&](const Row& r) { return value_display(shown_col, r.get(shown_col)); };
  auto text = find_display(impl().buffers.primary, data_col, shown, data);
  // Rows filtered out of the list are searched second, so a stored value keeps its text while a
  // filter hides its entry.
  return text ? text : find_display(impl().buffers.filtered, data_col, shown, data);
}

// The reverse of `lookup_display`, for typed text. It compares with the text as shown, after codes
// and formats, and looks only at the primary buffer, so a filtered-out entry cannot be picked by
// typing.
std::optional<Value> DataWindow::lookup_data(std::string_view display_column, std::string_view data_column,
                                             const std::string& text) const {
  int shown_col = column_or_fail(display_column), data_col = column_or_fail(data_column);
  const Row* found = nullptr;
  for (const Row& r : impl().buffers.primary) {
    if (value_display(shown_col, r.get(shown_col)) != text) continue;
    // A second match makes the text ambiguous: if rows with data 1 and 2 both show "A", typing "A"
    // yields nothing rather than the first row's value.
    if (found != nullptr) return std::nullopt;
    found = &r;
  }
  return found ? std::optional<Value>(found->get(data_col)) : std::nullopt;
}

long DataWindow::background(long row, std::string_view column) const { return cell_colour(row, column, false); }
long DataWindow::textcolor(long row, std::string_view column) const { return cell_colour(row, column, true); }

// A column's colour rule wins over its fixed colour; other objects have fixed colours only.
long DataWindow::cell_colour(long row, std::string_view column, bool text) const {
  Impl& m = impl();
  int c = m.object.column_index(column);
  if (c < 0) {
    const LayoutObject* o = m.object.layout_object(column);
    if (!o) throw CallFailed(definition().name + " has no object " + std::string(column));
    return text ? o->foreground : o->background;
  }
  const Column& col = definition().columns[c];
  const auto& rule = text ? m.object.rules(c).text : m.object.rules(c).background;
  long fixed = text ? col.text.value : col.background.value;
  if (!rule) return fixed;
  // Called only for its check, before the rule is evaluated for this row. Without a rule the fixed
  // colour is returned above and the row number is not looked at.
  row_or_fail(row);
  return colour_of(m.buffers.evaluate(*rule, row), fixed);
}

Value DataWindow::group_value(long row, int level) const {
  const Expression* e = impl().object.group(level);
  if (!e) throw CallFailed(definition().name + " has no group level " + std::to_string(level));
  row_or_fail(row);
  return impl().buffers.evaluate(*e, row);
}

// A column without a rule is unprotected, and so is one whose rule gives null, since `is_true`
// takes null as false. Column and row are checked even when there is no rule.
bool DataWindow::is_protected(long row, std::string_view column) const {
  int c = column_or_fail(column);
  row_or_fail(row);
  const auto& rule = impl().object.rules(c).protect;
  return rule && is_true(impl().buffers.evaluate(*rule, row));
}

std::string DataWindow::object_text(std::string_view name) const {
  Impl& m = impl();
  // A text set on this control hides the definition's. Names enter `texts` only after the
  // assignment has looked them up here, so this early return does not let an unknown name through.
  if (auto it = m.texts.find(name); it != m.texts.end()) return it->second;
  const LayoutObject* o = m.object.layout_object(name);
  if (!o) throw CallFailed(definition().name + " has no object " + std::string(name));
  return o->text;
}

// For column "cl_rk_qty" this looks for a text object "cl_rk_qty_t". Going through `object_text`
// picks up a caption changed on this control; without such an object the column name itself is the
// heading.
std::string DataWindow::column_heading(std::string_view column) const {
  std::string heading = std::string(column) + "_t";
  const LayoutObject* o = impl().object.layout_object(heading);
  return o && o->kind == ObjectKind::text ? object_text(heading) : std::string(column);
}

bool DataWindow::object_visible(std::string_view name) const {
  Impl& m = impl();
  // A setting made on this control decides alone, so it can show an object that the definition
  // hides.
  if (auto it = m.visible.find(name); it != m.visible.end()) return it->second;
  const LayoutObject* o = m.object.layout_object(name);
  int c = m.object.column_index(name);
  if (!o && c < 0 && m.object.computed_index(name) < 0) {
    throw CallFailed(definition().name + " has no object " + std::string(name));
  }
  // A name can be both a layout object and a column, and then both flags must be on. A computed
  // field with no layout object counts as visible.
  return (!o || o->visible) && (c < 0 || definition().columns[c].visible);
}

}  // namespace rt::dw
