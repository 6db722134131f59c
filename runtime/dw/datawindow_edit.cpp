// The edit of the current cell: moving between cells, the text being typed,
// and accepttext with the item-change and item-error notifications.
#include "runtime/call_failed.h"
#include "runtime/dw/datawindow.h"
#include "runtime/dw/datawindow_impl.h"
#include "runtime/dw/value_rules.h"

namespace rt::dw {

namespace {

// Marks accepttext as running for the handlers it raises, also when one fails.
class AcceptGuard {
 public:
  explicit AcceptGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~AcceptGuard() { flag_ = false; }
  AcceptGuard(const AcceptGuard&) = delete;
  AcceptGuard& operator=(const AcceptGuard&) = delete;

 private:
  bool& flag_;
};

// The first `limit` characters (code points) of a UTF-8 text.
std::string cut_to(std::string text, int limit) {
  int count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    bool starts_char = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (starts_char && count++ == limit) return text.substr(0, i);
  }
  return text;
}

}  // namespace

long DataWindow::setrow(long row) {
  if (row < 1 || row > rowcount()) return -1;
  if (leave_cell() != 1) return -1;
  current_row_ = row;
  show_current_value();
  return 1;
}

long DataWindow::setcolumn(std::string_view column) {
  int c = column_or_fail(column);
  if (leave_cell() != 1) return -1;
  current_column_ = c;
  show_current_value();
  return 1;
}

std::string DataWindow::getcolumnname() const {
  return current_column_ < 0 ? std::string() : definition().columns[current_column_].name;
}

// Leaving is refused only while a refused edit is still pending (result 2
// puts the old value back and lets the user go).
long DataWindow::leave_cell() { return accepttext() == 1 || !edit_pending_ ? 1 : -1; }

void DataWindow::show_current_value() {
  edit_origin_.reset();
  show_cell_text();
}

void DataWindow::show_cell_text() {
  edit_pending_ = false;
  bool on_cell = current_row_ >= 1 && current_row_ <= rowcount() && current_column_ >= 0;
  edit_text_ = on_cell ? edit_text_of(current_row_, definition().columns[current_column_].name) : std::string();
}

void DataWindow::set_edit_text(std::string text) {
  if (current_row_ < 1 || current_column_ < 0) throw CallFailed(definition().name + " has no current cell to edit");
  const EditStyle& edit = definition().columns[current_column_].edit;
  // Handlers may take keystrokes into the cell while it is typed; a refusal
  // on leaving puts back the row as it was before the first of them.
  if (!edit_origin_) edit_origin_ = row_or_fail(current_row_);
  edit_text_ = edit.kind == EditKind::edit && edit.limit > 0 ? cut_to(std::move(text), edit.limit) : std::move(text);
  edit_pending_ = true;
}

std::string DataWindow::edit_text_of(long row, std::string_view column) const {
  int c = column_or_fail(column);
  const Value& v = row_or_fail(row).get(c);
  const auto& mask = impl().object.rules(c).mask;
  return mask ? mask->text(v) : general_text(v);
}

long DataWindow::accepttext() {
  if (accepting_) return 1;
  if (!edit_pending_) return finish_edit();
  AcceptGuard guard(accepting_);
  const Column& col = definition().columns[current_column_];
  EventArgs args;
  args.row = current_row_;
  args.dwo = col.name;
  args.data = edit_text_;
  if (edit_text_ == edit_text_of(current_row_, col.name)) return finish_edit();
  std::optional<Value> value = typed_value(current_column_, args.data);
  if (!value) return typing_ ? -1 : refuse_edit(1, args);
  if (compare_values(*value, row_or_fail(current_row_).get(current_column_)) == 0) return finish_edit();
  long result = raise(Event::notify_itemchanged, args);
  if (result == 1 || result == 2) return refuse_edit(result, args);
  setitem(args.row, col.name, *value);
  return finish_edit();
}

// An accept outside a keystroke ends the edit: the next keystroke starts another.
long DataWindow::finish_edit() {
  edit_pending_ = false;
  if (!typing_) edit_origin_.reset();
  return 1;
}

// The value a typed text stands for in a column, nullopt when the column
// cannot take it. `text` becomes the text of that value (a drop-down's code).
std::optional<Value> DataWindow::typed_value(int column, std::string& text) {
  const Column& col = definition().columns[column];
  const auto& rules = impl().object.rules(column);
  if (col.edit.kind == EditKind::ddlb && !rules.codes.empty()) {
    std::optional<std::string> code = rules.codes.value_for_text(text);
    if (!code) return std::nullopt;
    text = *code;
  } else if (col.edit.kind == EditKind::dddw && col.edit.allow_typing) {
    text = dddw_data_for(column, text);
  }
  int places = decimal_places(col);
  // Typed without a mask, a decimal is taken as typed, so that more places
  // than the column keeps are refused rather than rounded away.
  auto value = rules.mask ? rules.mask->parse(text, col.type, places) : parse_as(col.type, text);
  if (!value || !fits_column(*value, places, col.width)) return std::nullopt;
  return value;
}

// The data value of the one entry of the (narrowed) drop-down list that shows
// `text`; `text` itself when none or several do.
std::string DataWindow::dddw_data_for(int column, const std::string& text) {
  const Column& col = definition().columns[column];
  DataWindow* list = impl().children.get(column, col, tx_);
  auto data = list ? list->lookup_data(col.edit.dddw_display, col.edit.dddw_data, text) : std::nullopt;
  return data ? general_text(*data) : text;
}

// Result 1 (or a text that does not convert) raises itemerror: its result 1
// keeps the edit pending, any other leaves the refusal to the DataWindow
// (its control tells the user). Result 2 refuses silently. Each puts back
// the row as it was when the edit began.
long DataWindow::refuse_edit(long result, const EventArgs& args) {
  restore_edit_origin();
  if (result == 2 || raise(Event::itemerror, args) != 1) show_current_value();
  return -1;
}

bool DataWindow::cancel_edit() {
  if (!edit_pending_ && !edit_origin_) return false;
  restore_edit_origin();
  show_current_value();
  return true;
}

void DataWindow::restore_edit_origin() {
  if (!edit_origin_ || current_row_ < 1 || current_row_ > rowcount()) return;
  Row& row = row_or_fail(current_row_);
  bool selected = row.selected;
  row = *edit_origin_;
  row.selected = selected;
}

bool DataWindow::can_edit(long row, std::string_view column) const {
  int c = column_index(column);
  if (c < 0 || readonly_ || row < 1 || row > rowcount()) return false;
  return impl().tab[c] > 0 && object_visible(column) && !is_protected(row, column);
}

}  // namespace rt::dw
