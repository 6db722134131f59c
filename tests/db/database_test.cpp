// Creating the embedded database from the schema and demo scripts.
#include "host/database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/demo_db.h"

namespace {

using host::Database;
using host::DatabaseContents;
using test_support::DemoDb;
using test_support::query_value;

const char* const kRelations[] = {"cl_rk",  "cgd",   "yfk_gys",    "supplier",   "dzyj",  "empoyee",
                                  "OptLog", "cl_ck", "ccd",        "gc",         "guige", "ys",
                                  "unit",   "wfcs",  "V_cgd_clrk", "V_cljcmx_kc"};

long long rows_of(rt::sql::Transaction& tx, const std::string& relation) {
  return query_value(tx, "select count(*) from " + relation, {}, rt::Type::Long).as_long();
}

TEST(Database, TheSchemaAloneHoldsEveryRelationEmpty) {
  DemoDb db(DatabaseContents::Empty);
  for (const char* name : kRelations) EXPECT_EQ(rows_of(db.sqlca(), name), 0) << name;
}

TEST(Database, TheDemoFillsEveryRelation) {
  DemoDb db;
  for (const char* name : kRelations) EXPECT_GT(rows_of(db.sqlca(), name), 0) << name;
}

TEST(Database, TheDemoLoginIsAHeadOfficeEmployee) {
  DemoDb db;
  EXPECT_EQ(query_value(db.sqlca(), "select quyu from empoyee where empcode = '0001'").debug(), "总公司");
}

TEST(Database, LoadsIntoAnOpenConnectionAndUndoesAFailedLoad) {
  rt::sql::Transaction memory;
  ASSERT_TRUE(memory.connect_sqlite(":memory:"));
  std::string error;
  ASSERT_TRUE(Database::load(memory, DatabaseContents::Demo, error)) << error;
  long long receipts = rows_of(memory, "cl_rk");
  EXPECT_FALSE(Database::load(memory, DatabaseContents::Demo, error));  // the tables exist already
  EXPECT_EQ(rows_of(memory, "cl_rk"), receipts);
  EXPECT_FALSE(memory.backend()->in_transaction()) << "the failed load left its transaction open";
}

class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "materials-db-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    unsetenv("MATERIALS_DB_DIR");
    std::filesystem::remove_all(dir_);
  }
  void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

TEST_F(ScratchFolder, AnExistingFileIsNeverTouched) {
  write("materials.db", "keep me");
  std::string error;
  EXPECT_FALSE(Database::create(path("materials.db"), DatabaseContents::Demo, error));
  EXPECT_NE(error.find("exists"), std::string::npos) << error;
  std::ifstream kept(path("materials.db"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
}

TEST_F(ScratchFolder, AFailingScriptLeavesNoFileBehind) {
  write("schema.sql", "CREATE TABLE cl_rk (id INTEGER);\nCREATE TABLE cl_rk (id INTEGER);\n");
  write("demo.sql", "");
  setenv("MATERIALS_DB_DIR", dir_.c_str(), 1);
  std::string error;
  EXPECT_FALSE(Database::create(path("new.db"), DatabaseContents::Demo, error));
  EXPECT_NE(error.find("already exists"), std::string::npos) << error;  // the database's own message
  EXPECT_FALSE(std::filesystem::exists(path("new.db")));
}

TEST_F(ScratchFolder, AMissingScriptIsNamed) {
  setenv("MATERIALS_DB_DIR", dir_.c_str(), 1);
  std::string error;
  EXPECT_FALSE(Database::create(path("new.db"), DatabaseContents::Empty, error));
  EXPECT_NE(error.find("schema.sql"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(path("new.db")));
}

}  // namespace
