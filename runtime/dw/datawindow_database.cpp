// The control against the database: retrieve, reset and update.
#include <optional>

#include "runtime/call_failed.h"
#include "runtime/dw/datawindow.h"
#include "runtime/dw/datawindow_impl.h"
#include "runtime/dw/value_rules.h"
#include "runtime/sql/transaction.h"

namespace rt::dw {

namespace {
constexpr const char* kNoTransaction = "the DataWindow has no transaction object";

// A value the column cannot store as it is: one set by a handler (a
// computed amount) meets the check a typed one meets, so that no backend
// rounds it in silence.
std::string misfit(const Definition& d, const PlannedStatement& s) {
  for (size_t i : s.shape->checked) {
    int column = s.shape->binds[i].column;
    if (!s.row->modified(column)) continue;
    const Column& col = d.columns[column];
    const Value& v = s.bind_value(i);
    if (!fits_column(v, decimal_places(col), col.width)) {
      return "the value " + general_text(v) + " does not fit the column " + col.name;
    }
  }
  return "";
}

// A control with a listener tells a refusal through dberror, so the
// transaction need not tell it again; a drop-down's child has none.
template <typename Run>
auto reported_by_listener(sql::Transaction& tx, bool listened, Run run) {
  std::optional<sql::Transaction::CallerReports> reported;
  if (listened) reported.emplace(tx);
  return run();
}
}  // namespace

long DataWindow::fail_dberror(long code, const std::string& text, const std::string& syntax, long row,
                              DwBuffer buffer) {
  EventArgs a;
  a.sqldbcode = code;
  a.sqlerrtext = text;
  a.sqlsyntax = syntax;
  a.row = row;
  a.buffer = buffer;
  raise(Event::dberror, a);
  return -1;
}

long DataWindow::retrieve(const std::vector<Value>& args) {
  Impl& m = impl();
  std::vector<Value> binds = m.retriever.binds(args);
  if (!tx_) return fail_dberror(-1, kNoTransaction, definition().select, 0, DwBuffer::primary);
  // Read aside: a retrieve that fails leaves the control as it was.
  std::vector<Row> rows;
  RetrieveOutcome outcome =
      reported_by_listener(*tx_, static_cast<bool>(notify_), [&] { return m.retriever.read(*tx_, binds, rows); });
  if (!outcome.ok)
    return fail_dberror(outcome.sqldbcode, outcome.sqlerrtext, definition().select, 0, DwBuffer::primary);
  m.buffers.clear();
  m.buffers.primary = std::move(rows);
  if (m.filter) m.buffers.apply_filter(&*m.filter);
  m.buffers.sort(m.sort);
  m.children.refresh();
  current_row_ = rowcount() > 0 ? 1 : 0;
  show_current_value();
  return rowcount();
}

long DataWindow::reset() {
  impl().buffers.clear();
  impl().children.refresh();
  current_row_ = 0;
  show_current_value();
  return 1;
}

long DataWindow::update() { return update(true, true); }

long DataWindow::update(bool accept, bool resetflag) {
  Impl& m = impl();
  if (definition().update_table.empty() || !m.planner.has_key()) return -1;
  if (accept && accepttext() != 1) return -1;
  UpdatePlan p = plan();
  if (p.statements.empty()) {
    finish_update(p, {}, resetflag);
    return 1;
  }
  if (!tx_) return fail_dberror(-1, kNoTransaction, p.statements[0].text(), 0, DwBuffer::primary);
  for (const PlannedStatement& s : p.statements) {
    std::string why = misfit(definition(), s);
    if (why.empty()) continue;
    // As a statement the database refused would: the save's own report names it too.
    tx_->refuse(why);
    return fail_dberror(-1, why, s.text(), s.row_number, s.buffer);
  }
  PlanOutcome outcome = reported_by_listener(*tx_, static_cast<bool>(notify_), [&] { return PlanRunner(*tx_).run(p); });
  if (!outcome.ok) {
    const PlannedStatement& s = p.statements[outcome.failed];
    return fail_dberror(outcome.sqldbcode, outcome.sqlerrtext, s.text(), s.row_number, s.buffer);
  }
  finish_update(p, outcome.identities, resetflag);
  return 1;
}

// Only a wholly written plan changes the rows: identities come back and,
// with `resetflag`, every row is as stored and the delete buffer is done.
void DataWindow::finish_update(const UpdatePlan& plan, const std::vector<Value>& identities, bool resetflag) {
  for (size_t i = 0; i < identities.size(); ++i) {
    const PlannedStatement& s = plan.statements[i];
    if (identities[i].is_null()) continue;
    int column = s.shape->identity_column;
    if (auto id = convert_to(definition().columns[column].type, identities[i])) s.row->load(column, *id);
  }
  if (resetflag) resetupdate();
}

long DataWindow::resetupdate() {
  Impl& m = impl();
  for (auto& r : m.buffers.primary) r.mark_saved();
  for (auto& r : m.buffers.filtered) r.mark_saved();
  m.buffers.deleted.clear();
  return 1;
}

}  // namespace rt::dw
