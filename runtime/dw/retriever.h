// Reads an object's SELECT into rows: binds the retrieval arguments in the
// order their `:name` placeholders appear (a name may appear twice), reads
// the result columns by position into the object's columns, each converted
// to its column's type and decimals rounded to the column's places.
#pragma once

#include <string>
#include <vector>

#include "runtime/dw/compiled_object.h"
#include "runtime/dw/row.h"

namespace rt::sql {
class Transaction;
}

namespace rt::dw {

struct RetrieveOutcome {
  bool ok = true;
  long sqldbcode = 0;
  std::string sqlerrtext;
};

class Retriever {
 public:
  explicit Retriever(const CompiledObject& object) : object_(object) {}

  // The bind values for `args` given in the declared order; CallFailed when
  // their number differs from the declared arguments.
  std::vector<Value> binds(const std::vector<Value>& args) const;
  // Runs the SELECT with `binds` and appends its rows to `rows` as not modified.
  RetrieveOutcome read(sql::Transaction& tx, const std::vector<Value>& binds, std::vector<Row>& rows) const;

 private:
  const CompiledObject& object_;
};

}  // namespace rt::dw
