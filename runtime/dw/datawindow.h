// The DataWindow engine: one object definition, its rows in a primary, a
// filter and a delete buffer, the pending edit of one cell, drop-down children,
// and the update plan. It never shows anything; it raises events through the
// notifier the window layer installs and returns the platform's result values.
// Operations that fail as calls (bad column, row out of range where no result
// is defined, no object) throw CallFailed. The control owns its rows, its
// children and its own changes to texts, visibility and tab orders; the
// definition and the transaction belong to others and must outlive it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/dw/definition.h"
#include "runtime/dw/row.h"
#include "runtime/dw/update_plan.h"
#include "runtime/events.h"
#include "runtime/value/value.h"

namespace rt::sql {
class Transaction;
}

namespace rt::dw {

class DataWindow {
 public:
  using Notifier = std::function<long(Event, const EventArgs&)>;

  DataWindow();
  explicit DataWindow(const Definition& def);
  virtual ~DataWindow();
  DataWindow(const DataWindow&) = delete;
  DataWindow& operator=(const DataWindow&) = delete;

  // Drops all rows, children and per-control settings and compiles `def`
  // (CallFailed when it does not compile). `def` must outlive the control.
  void set_dataobject(const Definition& def);
  const Definition& definition() const;
  bool has_object() const { return def_ != nullptr; }
  // Raised: notify_itemchanged and itemerror from accepttext, dberror from
  // retrieve and update. The notifier's result is the handler's result.
  void set_notifier(Notifier n) { notify_ = std::move(n); }

  // Platform operations.
  long settransobject(sql::Transaction& tx);
  // Binds `args` in the declared order (CallFailed on a wrong count), replaces
  // all rows, empties the filter and delete buffers, filters and sorts, leaves
  // no row selected; the row count. A retrieve that fails raises dberror,
  // gives -1 and keeps every row and pending change the control had.
  long retrieve(const std::vector<Value>& args = {});
  template <typename... A>
  long retrieve(const A&... args) {
    return retrieve(std::vector<Value>{Value(args)...});
  }
  long reset();  // empties every buffer; writes nothing
  long rowcount() const;
  long deletedcount() const;
  long modifiedcount() const;  // rows of the primary and filter buffers with changes to write
  long insertrow(long row);    // before `row`, 0 appends; the new row's number, -1 out of range
  long deleterow(long row);    // 0: the current row; 1, or -1 out of range
  Value getitemstring(long row, std::string_view column) const;
  Value getitemdecimal(long row, std::string_view column) const;
  Value getitemdatetime(long row, std::string_view column) const;
  Value getitemnumber(long row, std::string_view column) const;
  Value getitem(long row, std::string_view column) const;  // as typed
  // A row of the filter or delete buffer (1-based within it); the primary
  // buffer as above. CallFailed for a row out of that buffer's range.
  Value getitemdecimal(long row, std::string_view column, DwBuffer buffer) const;
  // Converts to the column's type; 1, or -1 for a row out of range or a value
  // of another kind.
  long setitem(long row, std::string_view column, const Value& v);
  long selectrow(long row, bool on);  // row 0: every row
  long getselectedrow(long after) const;
  bool isselected(long row) const;
  long settaborder(std::string_view column, int tab);  // the previous tab order
  int gettaborder(std::string_view column) const;
  // Takes the pending edit into its cell: 1 when taken or nothing is pending,
  // -1 when refused. A drop-down list takes an entry's code or its display
  // text (as the code) and nothing else; a drop-down DataWindow that takes
  // typing takes the display text of exactly one row of its list as that
  // row's data value, any other text as typed. Refused by the item-change
  // result 1 or by a text the column cannot hold, both of which raise
  // itemerror: its result 1 keeps the edit pending, any other puts the old
  // value back. Refused too by the item-change result 2 (the old value back,
  // no itemerror). The old value is the whole row as it was when the edit
  // began, before any keystroke a handler took into it.
  // Inside an item-change handler a further call does nothing and gives 1.
  long accepttext();
  // Accepts the pending edit, then runs the update plan in the open
  // transaction without committing: 1, or -1 (dberror raised, every change
  // still pending). An object without an update table refuses with -1, and
  // so does a plan that would write a changed value its column cannot store
  // (the check a typed value meets), before it sends anything: its dberror
  // and the transaction's sqlerrtext name the column.
  long update();
  // `accept` false leaves the pending edit alone; `resetflag` false leaves
  // every row and the delete buffer pending after a successful run (the
  // identities still come back), for a caller that resets with resetupdate()
  // only once its COMMIT went through, so a refused COMMIT can be retried.
  long update(bool accept, bool resetflag);
  // Every row as stored, the delete buffer emptied; 1.
  long resetupdate();
  RowStatus getitemstatus(long row, std::string_view column = {}) const;
  long setsort(std::vector<std::string> keys);  // "col A" / "col D"; -1 when a key is bad
  long sort();

  // The `object` paths: "datawindow.readonly", "<object>.text",
  // "<object>.visible", and a column's item via object(column, row).
  class ObjectRef {
   public:
    ObjectRef(DataWindow& dw, std::string path, long row) : dw_(dw), path_(std::move(path)), row_(row) {}
    ObjectRef& operator=(const Value& v);
    Value get() const;
    operator Value() const { return get(); }  // NOLINT
   private:
    DataWindow& dw_;
    std::string path_;
    long row_;
  };
  ObjectRef object(std::string path) { return ObjectRef(*this, std::move(path), 0); }
  ObjectRef object(std::string column, long row) { return ObjectRef(*this, std::move(column), row); }
  bool readonly() const { return readonly_; }
  std::string object_text(std::string_view name) const;  // a text object's caption now
  bool object_visible(std::string_view name) const;      // a layout object's visibility now

  // The edit of the current cell (what the user actions drive). Moving to
  // another cell first accepts the pending edit and fails with -1 when it is
  // refused; the edit then shows the new cell's value.
  long setrow(long row);
  long setcolumn(std::string_view column);
  long getrow() const { return current_row_; }
  std::string getcolumnname() const;
  // The text in the cell's edit now, cut to the column's character limit.
  void set_edit_text(std::string text);
  const std::string& edit_text() const { return edit_text_; }
  bool edit_pending() const { return edit_pending_; }
  // Takes back the edit of the current cell: its row as it was when the edit
  // began, nothing pending; false when no edit was open.
  bool cancel_edit();
  // Set while a keystroke's edit change is handled: a text the column cannot
  // hold yet ("-" on the way to "-5") then stays pending unjudged, however
  // the handler accepts it; leaving the cell judges it.
  void set_typing(bool typing) { typing_ = typing; }
  bool can_edit(long row, std::string_view column) const;  // visible, tab > 0, not protected, not readonly

  // Display: the text a user sees in a cell (code table, drop-down display,
  // format, or the edit mask of a column without a format of its own) of a
  // column, computed field or text object.
  std::string display_text(long row, std::string_view column) const;
  // The heading a user reads over a column: its header text "<column>_t" as
  // it stands now, else the column's name.
  std::string column_heading(std::string_view column) const;
  // The text the edit of a cell starts with (edit mask, else the plain value).
  std::string edit_text_of(long row, std::string_view column) const;
  // Background and text colour of a cell after its expressions.
  long background(long row, std::string_view column) const;
  long textcolor(long row, std::string_view column) const;
  bool is_protected(long row, std::string_view column) const;
  // The value of a group level's break expression on a row: a new group
  // starts where it changes. CallFailed for a level the object has no group of.
  Value group_value(long row, int level) const;

  // Drop-down children. The child of a dddw column, retrieved without
  // arguments through this control's transaction on first use and again at
  // the first use after this control's retrieve or reset; null for the
  // placeholder object "none"; CallFailed for a column without a drop-down
  // DataWindow or an object that is not registered.
  DataWindow* child(std::string_view column);
  // Narrowing: the rows of the child for which `condition` holds (a later call replaces
  // an earlier one; "" shows all). Evaluated over the child's own rows only;
  // CallFailed when the column has no child list.
  long set_child_filter(std::string_view column, const std::string& condition);
  // The condition in force on a column's list, as last set; nullopt when none
  // (never set, cleared by "", or dropped with the children).
  std::optional<std::string> child_filter(std::string_view column) const;
  long setfilter(const std::string& condition);  // on this control; -1 when it does not parse
  long filter();                                 // rows not matching go to the filter buffer
  long filteredcount() const;
  // The display column's text of the first row (shown, then filtered) whose
  // data column holds `data`; nullopt when no row does.
  std::optional<std::string> lookup_display(std::string_view data_column, std::string_view display_column,
                                            const Value& data) const;
  // The data column's value of the one shown row whose display column shows
  // `text`; nullopt when no row or several do.
  std::optional<Value> lookup_data(std::string_view display_column, std::string_view data_column,
                                   const std::string& text) const;

  // The plan `update` would run now, for tests and the transcript.
  UpdatePlan plan() const;

  // Column lookup: -1 when absent.
  int column_index(std::string_view name) const;
  int computed_index(std::string_view name) const;
  const Row& row_at(long row) const;  // 1-based, primary buffer

 protected:
  long raise(Event e, const EventArgs& a) const;

 private:
  struct Impl;
  Impl& impl() const;
  int column_or_fail(std::string_view name) const;
  Row& row_or_fail(long row) const;
  Value item(long row, std::string_view column) const;
  std::string value_display(int column, const Value& v) const;
  long cell_colour(long row, std::string_view column, bool text) const;
  long leave_cell();
  long refuse_edit(long result, const EventArgs& args);
  long finish_edit();
  std::optional<Value> typed_value(int column, std::string& text);
  std::string dddw_data_for(int column, const std::string& text);
  void restore_edit_origin();
  void show_current_value();  // also ends the edit
  void show_cell_text();
  long fail_dberror(long code, const std::string& text, const std::string& syntax, long row, DwBuffer buffer);
  void finish_update(const UpdatePlan& plan, const std::vector<Value>& identities, bool resetflag);

  std::unique_ptr<Impl> impl_;
  const Definition* def_ = nullptr;
  sql::Transaction* tx_ = nullptr;
  Notifier notify_;
  bool readonly_ = false;
  long current_row_ = 0;
  int current_column_ = -1;
  std::string edit_text_;
  bool edit_pending_ = false;
  bool accepting_ = false;  // inside accepttext: guards re-entry from its handlers
  bool typing_ = false;     // a keystroke's edit change is being handled
  // The current row as it was when the edit began.
  std::optional<Row> edit_origin_;
};

}  // namespace rt::dw
