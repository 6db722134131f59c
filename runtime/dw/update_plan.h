// What an update writes, as data: the ordered statements, each naming the
// row it writes and the statement shape it takes (the SQL and which of the
// row's values each parameter binds). Built by UpdatePlanner, run against a
// transaction by PlanRunner; printable, so a test compares one string. A plan
// reads its bind values from its rows when it runs or prints, so it is good
// only while those rows stay where they are.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/dw/row.h"
#include "runtime/events.h"
#include "runtime/value/value.h"

namespace rt::dw {

// The statement text and its parameters, shared by every row written alike,
// so the runner prepares it once.
struct StatementShape {
  struct Bind {
    int column = 0;
    bool original = false;  // the value as read (keys of the WHERE clause), else as it is now
  };
  std::string sql;
  std::vector<Bind> binds;
  // The binds of current values whose column may not store every value of
  // its type as it is (decimals, texts of a width): only these are checked
  // before the plan runs.
  std::vector<size_t> checked;
  int identity_column = -1;  // inserts: the column that takes the new identity value
};

struct PlannedStatement {
  enum Kind { del, upd, ins } kind;
  const StatementShape* shape;  // one of its plan's shapes
  Row* row = nullptr;           // the row it writes (identity comes back into it)
  long row_number = 0;          // that row's position in its buffer, for dberror
  DwBuffer buffer = DwBuffer::primary;

  const Value& bind_value(size_t i) const {
    const StatementShape::Bind& b = shape->binds[i];
    return b.original ? row->original(b.column) : row->get(b.column);
  }
  std::string text() const;  // SQL | bind, bind, …

  // A plan's rows lie scattered on the heap, and so do their texts: a loop
  // over its statements loads those of the statements ahead into the cache
  // while it works on this one (inlined as Value::prefetch is).
  [[gnu::always_inline]] void prefetch_values() const { row->prefetch(); }
  [[gnu::always_inline]] void prefetch_texts() const {
    for (size_t i = 0; i < shape->binds.size(); ++i) bind_value(i).prefetch();
  }
};

struct UpdatePlan {
  std::vector<PlannedStatement> statements;
  std::vector<std::shared_ptr<const StatementShape>> shapes;  // shared by copies of the plan
  std::string text() const;                                   // one statement a line: SQL | bind, bind, …
};

}  // namespace rt::dw
