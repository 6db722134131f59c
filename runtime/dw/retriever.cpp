/*
 * Turns retrieval arguments into bind values, then runs the SELECT and collects its rows. binds()
 * throws CallFailed for arguments the object cannot take, while read() reports a refused query, a
 * short result or a failed step through RetrieveOutcome. Neither changes the Retriever; rows go
 * into the caller's vector.
 */
#include "runtime/dw/retriever.h"

#include "runtime/call_failed.h"
#include "runtime/dw/value_rules.h"
#include "runtime/sql/transaction.h"

namespace rt::dw {

namespace {

RetrieveOutcome failure(long code, std::string text) { return {false, code, std::move(text)}; }

// With no backend there is no last_error() to ask, so the codes held by the transaction are used.
RetrieveOutcome step_failure(sql::Transaction& tx) {
  if (!tx.backend()) return failure(tx.sqldbcode, tx.sqlerrtext);
  sql::DbError e = tx.backend()->last_error();
  return failure(e.code, e.text);
}

}  // namespace

std::vector<Value> Retriever::binds(const std::vector<Value>& args) const {
  const auto& declared = object_.def().arguments;
  if (args.size() != declared.size()) {
    throw CallFailed(object_.def().name + " takes " + std::to_string(declared.size()) + " retrieval arguments, not " +
                     std::to_string(args.size()));
  }
  std::vector<Value> out;
  // Walks the placeholders, not the arguments: with placeholders 1, 0, 1 the arguments a, b bind
  // as b, a, b.
  for (int index : object_.placeholders()) {
    auto v = convert_to(declared[index].type, args[index]);
    if (!v)
      throw CallFailed(object_.def().name + ": argument " + declared[index].name + " is not a " +
                       type_name(declared[index].type));
    out.push_back(*v);
  }
  return out;
}

RetrieveOutcome Retriever::read(sql::Transaction& tx, const std::vector<Value>& binds, std::vector<Row>& rows) const {
  const auto& columns = object_.def().columns;
  sql::Query query = tx.query(object_.def().select, binds);
  if (!query.ok()) return failure(tx.sqldbcode, tx.sqlerrtext);
  // Too few result columns would leave some of the object's without a value; extra ones are
  // accepted and not read.
  if (query.column_count() < static_cast<int>(columns.size())) {
    return failure(-1, "the SELECT of " + object_.def().name + " gives " + std::to_string(query.column_count()) +
                           " columns for " + std::to_string(columns.size()));
  }
  sql::StepResult step;
  while ((step = query.next()) == sql::StepResult::Row) {
    std::vector<Value> values;
    values.reserve(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
      Value v = query.get(static_cast<int>(i), columns[i].type);
      // With 2 places, 1.257 is rounded, while 1.5 stays at scale 1 and is not padded.
      if (columns[i].type == Type::Decimal && !v.is_null() && v.as_decimal().scale() > columns[i].places) {
        v = Value(v.as_decimal().rounded(columns[i].places));
      }
      values.push_back(std::move(v));
    }
    rows.emplace_back(std::move(values), RowStatus::not_modified);
  }
  // Rows read before the error stay in `rows`, so the outcome must be looked at before they are
  // used.
  if (step == sql::StepResult::Error) {
    tx.query_refused(object_.def().select);
    return step_failure(tx);
  }
  return {};
}

}  // namespace rt::dw
