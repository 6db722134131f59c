// A fresh in-memory application database for window tests: the schema, and
// the demo data unless the test wants an empty one.
#pragma once

#include "runtime/sql/transaction.h"

namespace test_support {

enum class Data { demo, schema_only };

// Connects `sqlca` to a new in-memory database; aborts the test on failure.
void load_application_db(rt::sql::Transaction& sqlca, Data data);

}  // namespace test_support
