// What an update writes, as data: the ordered statements with their bind
// values and the rows they come from. Built by UpdatePlanner, run against a
// transaction by run_plan; printable, so a test compares one string.
#pragma once

#include <string>
#include <vector>

#include "runtime/dw/row.h"
#include "runtime/events.h"
#include "runtime/value/value.h"

namespace rt::dw {

struct PlannedStatement {
  enum Kind { del, upd, ins } kind;
  std::string sql;
  std::vector<Value> binds;
  Row* row = nullptr;   // the row it writes (identity comes back into it)
  long row_number = 0;  // that row's position in its buffer, for dberror
  DwBuffer buffer = DwBuffer::primary;
  int identity_column = -1;  // inserts: the column that takes the new identity value

  std::string text() const;  // SQL | bind, bind, …
};

struct UpdatePlan {
  std::vector<PlannedStatement> statements;
  std::string text() const;  // one statement a line: SQL | bind, bind, …
};

}  // namespace rt::dw
