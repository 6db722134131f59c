/*
 * Builds the database by running SQL scripts from MATERIALS_DB_DIR over one connection, the schema
 * first because the demo data goes into its tables.
 */
#include "tests/support/schema_db.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace test_support {
namespace {

std::string read_script(const std::string& name) {
  std::ifstream in(std::string(MATERIALS_DB_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void run_script(rt::sql::Transaction& sqlca, const std::string& name) {
  std::string script = read_script(name);
  // A script that cannot be opened reads as an empty string, so this check catches it before exec.
  ASSERT_FALSE(script.empty()) << name << " is missing";
  ASSERT_TRUE(sqlca.backend()->exec(script)) << name << ": " << sqlca.backend()->last_error().text;
}

}  // namespace

void load_application_db(rt::sql::Transaction& sqlca, Data data) {
  ASSERT_TRUE(sqlca.connect_sqlite(":memory:"));
  run_script(sqlca, "schema.sql");
  if (data == Data::demo) run_script(sqlca, "demo.sql");
}

}  // namespace test_support
