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
  edit_pending_ = false;
  bool on_cell = current_row_ >= 1 && current_row_ <= rowcount() && current_column_ >= 0;
  edit_text_ = on_cell ? edit_text_of(current_row_, definition().columns[current_column_].name) : std::string();
}

void DataWindow::set_edit_text(std::string text) {
  if (current_row_ < 1 || current_column_ < 0) throw CallFailed(definition().name + " has no current cell to edit");
  const EditStyle& edit = definition().columns[current_column_].edit;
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
  if (!edit_pending_ || accepting_) return 1;
  AcceptGuard guard(accepting_);
  const Column& col = definition().columns[current_column_];
  EventArgs args;
  args.row = current_row_;
  args.dwo = col.name;
  args.data = edit_text_;
  const auto& mask = impl().object.rules(current_column_).mask;
  int places = col.type == Type::Decimal ? col.places : -1;
  auto value = mask ? mask->parse(edit_text_, col.type, places) : parse_as(col.type, edit_text_, places);
  if (!value) return typing_ ? -1 : refuse_edit(1, args);
  const Value& now = row_or_fail(current_row_).get(current_column_);
  bool unchanged = edit_text_ == edit_text_of(current_row_, col.name) || (compare_values(*value, now) == 0);
  if (unchanged) {
    edit_pending_ = false;
    return 1;
  }
  long result = raise(Event::notify_itemchanged, args);
  if (result == 1 || result == 2) return refuse_edit(result, args);
  setitem(args.row, col.name, *value);
  edit_pending_ = false;
  return 1;
}

// Result 1 (or a text that does not convert) raises itemerror: its result 1
// keeps the edit pending, any other leaves the refusal to the DataWindow,
// which puts the old value back (its control tells the user). Result 2
// restores the old value silently.
long DataWindow::refuse_edit(long result, const EventArgs& args) {
  if (result == 2 || raise(Event::itemerror, args) != 1) show_current_value();
  return -1;
}

bool DataWindow::can_edit(long row, std::string_view column) const {
  int c = column_index(column);
  if (c < 0 || readonly_ || row < 1 || row > rowcount()) return false;
  return impl().tab[c] > 0 && object_visible(column) && !is_protected(row, column);
}

}  // namespace rt::dw
