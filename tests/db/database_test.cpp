// Creating the embedded database from the schema and demo scripts.
#include "host/database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "runtime/sql/sqlite_backend.h"
#include "tests/support/demo_db.h"
#include "tests/support/file_system_faults.h"

namespace {

using host::Database;
using host::DatabaseContents;
using test_support::DemoDb;
using test_support::query_value;

// The names go through the same count whether they stand for tables or views, so a view that can't
// be read fails here as well.
const char* const kRelations[] = {"cl_rk",  "cgd",   "yfk_gys",    "supplier",   "dzyj",  "empoyee",
                                  "OptLog", "cl_ck", "ccd",        "gc",         "guige", "ys",
                                  "unit",   "wfcs",  "V_cgd_clrk", "V_cljcmx_kc"};

// The name is joined into the SQL text because a relation name can't be bound as a parameter; pass
// only names fixed in the tests.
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
  ASSERT_TRUE(rt::sql::connect_sqlite(memory, ":memory:"));
  std::string error;
  ASSERT_TRUE(Database::load(memory, DatabaseContents::Demo, error)) << error;
  // Counted after the first load, so that the second one can be seen to have added and removed
  // nothing.
  long long receipts = rows_of(memory, "cl_rk");
  // The demo is loaded over itself: the schema script runs into tables that exist, and load must
  // return false and roll back what it began on the caller's own connection.
  EXPECT_FALSE(Database::load(memory, DatabaseContents::Demo, error));  // the tables exist already
  EXPECT_EQ(rows_of(memory, "cl_rk"), receipts);
  EXPECT_FALSE(memory.backend()->in_transaction()) << "the failed load left its transaction open";
}

// Gives each test a fresh temporary folder. Database files are made in it, and a test that sets
// MATERIALS_DB_DIR to it makes Database read schema.sql and demo.sql from there instead of the
// usual scripts.
class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so the pattern has to be a writable string, and it
    // holds the real folder name only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "materials-db-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // The environment belongs to the whole process: left set, the variable would send later tests
    // to a folder that is gone.
    unsetenv("MATERIALS_DB_DIR");
    std::filesystem::remove_all(dir_);
  }
  void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

TEST_F(ScratchFolder, AnExistingFileIsNeverTouched) {
  // The content is no database at all, so an unchanged text shows that create turned away without
  // opening the file for writing.
  write("materials.db", "keep me");
  std::string error;
  EXPECT_FALSE(Database::create(path("materials.db"), DatabaseContents::Demo, error));
  EXPECT_NE(error.find("exists"), std::string::npos) << error;
  std::ifstream kept(path("materials.db"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
}

TEST_F(ScratchFolder, AFailingScriptLeavesNoFileBehind) {
  // The first statement succeeds and the second fails on the same table name, so the failure comes
  // when the database has already been started.
  write("schema.sql", "CREATE TABLE cl_rk (id INTEGER);\nCREATE TABLE cl_rk (id INTEGER);\n");
  write("demo.sql", "");
  setenv("MATERIALS_DB_DIR", dir_.c_str(), 1);
  std::string error;
  EXPECT_FALSE(Database::create(path("new.db"), DatabaseContents::Demo, error));
  EXPECT_NE(error.find("already exists"), std::string::npos) << error;  // the database's own message
  EXPECT_FALSE(std::filesystem::exists(path("new.db")));
}

TEST_F(ScratchFolder, AMissingScriptIsNamed) {
  // The folder is still empty, so the first script looked for, schema.sql, is the one the message
  // must name.
  setenv("MATERIALS_DB_DIR", dir_.c_str(), 1);
  std::string error;
  EXPECT_FALSE(Database::create(path("new.db"), DatabaseContents::Empty, error));
  EXPECT_NE(error.find("schema.sql"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(path("new.db")));
}

TEST_F(ScratchFolder, CreationLeavesOnlyTheFinishedFileUnderItsName) {
  std::string error;
  ASSERT_TRUE(Database::create(path("made.db"), DatabaseContents::Demo, error)) << error;
  // The whole folder is listed, not just the one name tested, because a journal or a temporary
  // file could have any name.
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) files.push_back(entry.path().filename());
  EXPECT_EQ(files, std::vector<std::string>{"made.db"}) << "no file of the making is left beside it";
  EXPECT_TRUE(Database::check(path("made.db"), error)) << error;
}

TEST_F(ScratchFolder, ACreationThatFailsHalfwayLeavesNothingUnderTheName) {
  // The schema is good and the demo is not, so creation fails in its second script, after tables
  // have been made.
  write("schema.sql", "CREATE TABLE cl_rk (id INTEGER);\n");
  write("demo.sql", "INSERT INTO nowhere VALUES (1);\n");
  setenv("MATERIALS_DB_DIR", dir_.c_str(), 1);
  std::string error;
  EXPECT_FALSE(Database::create(path("new.db"), DatabaseContents::Demo, error));
  // The count is 2 for schema.sql and demo.sql; a half-made database under new.db or any working
  // name would make it 3.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2) << "only the two scripts remain";
}

// Makes a SQLite file by a script of its own, outside the program.
void make_file(const std::string& file, const std::string& script) {
  // The asserts leave only this helper, not the test that called it; a failure is still recorded
  // against that test.
  rt::sql::Transaction tx;
  ASSERT_TRUE(rt::sql::connect_sqlite(tx, file));
  // The journal mode is kept in the file itself. Setting it here gives the file a known start,
  // which the test of the untouched header depends on.
  ASSERT_TRUE(tx.backend()->exec("PRAGMA journal_mode=DELETE")) << tx.backend()->last_error().text;
  ASSERT_TRUE(tx.backend()->exec(script)) << tx.backend()->last_error().text;
}

TEST_F(ScratchFolder, OnlyADatabaseOfThisProgramPassesTheCheck) {
  std::string error;
  ASSERT_TRUE(Database::create(path("ours.db"), DatabaseContents::Empty, error)) << error;
  ASSERT_TRUE(Database::create(path("older.db"), DatabaseContents::Empty, error)) << error;
  ASSERT_TRUE(Database::create(path("partial.db"), DatabaseContents::Empty, error)) << error;
  ASSERT_TRUE(Database::create(path("later.db"), DatabaseContents::Empty, error)) << error;
  {
    // One connection object is pointed at the three files in turn, each changed after connecting
    // to it. The block ends its life before the files are checked.
    rt::sql::Transaction tx;
    ASSERT_TRUE(rt::sql::connect_sqlite(tx, path("older.db")));
    // 0 is what SQLite reports for a file whose user_version was never set, so this stands for a
    // complete database without a stamp.
    ASSERT_TRUE(tx.backend()->exec("PRAGMA user_version = 0"));
    ASSERT_TRUE(rt::sql::connect_sqlite(tx, path("partial.db")));
    // The stamp stays right while a column goes, so the check has to look at the columns and not
    // at the version alone.
    ASSERT_TRUE(tx.backend()->exec("ALTER TABLE cl_rk DROP COLUMN bz"));
    ASSERT_TRUE(rt::sql::connect_sqlite(tx, path("later.db")));
    ASSERT_TRUE(tx.backend()->exec("PRAGMA user_version = 7"));
  }
  make_file(path("foreign.db"), "CREATE TABLE notes (id INTEGER, text TEXT)");
  make_file(path("empty.db"), "PRAGMA user_version = 0");
  write("text.db", "these are not the bills you are looking for");
  const struct {
    const char* file;
    const char* told;  // "" when the file passes
  } cases[] = {
      {"ours.db", ""},
      {"older.db", ""},  // made before the version stamp, complete
      {"partial.db", "缺少 cl_rk.bz"},
      {"later.db", "版本为 7"},
      {"foreign.db", "不是本程序的数据库"},
      {"empty.db", "不是本程序的数据库"},
      {"text.db", "无法读取数据库文件"},
      {"missing.db", "数据库文件不存在"},
  };
  for (const auto& c : cases) {
    // Without clearing, a message left by the case before could satisfy the search for this one's
    // text.
    error.clear();
    EXPECT_EQ(Database::check(path(c.file), error), *c.told == '\0') << c.file << ": " << error;
    // Searching for an empty text finds it at position 0, so this line holds for the passing files
    // too and needs no branch.
    EXPECT_NE(error.find(c.told), std::string::npos) << c.file << ": " << error;
    if (*c.told != '\0') {
      EXPECT_NE(error.find(path(c.file)), std::string::npos) << "names the path: " << error;
    }
  }
}

// A file the program could open but never save to is refused for what it
// is; so is a folder, and a file another program holds locked: "damaged" is
// kept for damage.
TEST_F(ScratchFolder, AFileThatCannotBeUsedIsRefusedForWhatItIs) {
  std::string error;
  std::filesystem::create_directory(path("closed"));
  // All three are created while their folders can still be written; the one in closed could not be
  // made after the folder is shut.
  for (const char* name : {"read-only.db", "locked.db", "closed/materials.db"}) {
    ASSERT_TRUE(Database::create(path(name), DatabaseContents::Empty, error)) << error;
  }
  if (!test_support::make_unwritable(path("read-only.db")) || !test_support::make_unwritable(path("closed")))
    GTEST_SKIP() << "this machine cannot make a file read-only";
  rt::sql::Transaction other_program;
  ASSERT_TRUE(rt::sql::connect_sqlite(other_program, path("locked.db")));
  // In WAL mode BEGIN EXCLUSIVE alone would still let others read, so the exclusive locking mode
  // is set first. The transaction is left open on purpose: the lock must last until the loop below
  // has checked the file.
  ASSERT_TRUE(other_program.backend()->exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; DELETE FROM OptLog"));
  std::filesystem::create_directory(path("folder.db"));
  const struct {
    const char* file;
    const char* told;
  } cases[] = {
      {"read-only.db", "数据库文件不能写入（文件是只读的或不可更改），程序不打开它"},
      {"folder.db", "给出的数据库文件是一个文件夹"},
      {"locked.db", "数据库文件被另一个程序锁定，程序不打开它"},
      {"closed/materials.db", "数据库文件所在的文件夹不能写入，程序不打开它"},
  };
  for (const auto& c : cases) {
    error.clear();
    EXPECT_FALSE(Database::check(path(c.file), error)) << c.file;
    EXPECT_NE(error.find(c.told), std::string::npos) << c.file << ": " << error;
    EXPECT_NE(error.find(path(c.file)), std::string::npos) << "names the path: " << error;
    EXPECT_EQ(error.find("损坏"), std::string::npos) << c.file << ": " << error;
  }
  // Both must be writable again before TearDown, since files can't be removed from a folder that
  // refuses writes.
  test_support::make_writable(path("read-only.db"));
  test_support::make_writable(path("closed"));
}

// A file the program may write, in a folder (a file system) it may not: the
// journal beside it could never be made.
TEST_F(ScratchFolder, AFileInAFolderThatCannotBeWrittenIsRefusedForWhatItIs) {
  test_support::SmallFileSystem place(4 << 20);
  if (!place.mounted()) GTEST_SKIP() << "this machine does not let the test mount a file system";
  std::string error;
  // Creation writes to the folder, so it has to come before the file system is turned read-only.
  ASSERT_TRUE(Database::create(place.path("materials.db"), DatabaseContents::Empty, error)) << error;
  ASSERT_TRUE(place.make_read_only());
  EXPECT_FALSE(Database::check(place.path("materials.db"), error));
  EXPECT_NE(error.find("数据库文件不能写入（所在的文件系统是只读的），程序不打开它：" + place.path("materials.db")),
            std::string::npos)
      << error;
}

TEST_F(ScratchFolder, TheCheckLeavesAForeignFileAsItWas) {
  make_file(path("foreign.db"), "CREATE TABLE notes (id INTEGER, text TEXT)");
  // The size alone would miss a change of journal mode, which rewrites header bytes in place; that
  // is why the header is read as well.
  auto before = std::filesystem::file_size(path("foreign.db"));
  std::string error;
  EXPECT_FALSE(Database::check(path("foreign.db"), error));
  EXPECT_EQ(std::filesystem::file_size(path("foreign.db")), before);
  // Bytes 18 and 19 of the header: 1 in rollback-journal mode, 2 in WAL mode.
  std::ifstream file(path("foreign.db"), std::ios::binary);
  char header[20] = {};
  file.read(header, sizeof header);
  EXPECT_EQ(header[18], 1) << "never put into WAL mode";
  EXPECT_EQ(header[19], 1);
}

}  // namespace

namespace {

// A file whose pages were overwritten after it was made: the first statement
// that reads them tells the database's own code to whoever listens.
TEST_F(ScratchFolder, ADamagedFileIsToldByTheStatementThatMeetsIt) {
  std::string error;
  ASSERT_TRUE(Database::create(path("damaged.db"), DatabaseContents::Demo, error)) << error;
  {
    std::fstream file(path("damaged.db"), std::ios::in | std::ios::out | std::ios::binary);
    // The first 4096 bytes are spared, so the SQLite signature and header stay as they were and
    // the file still looks like a database. The next 16384 bytes are overwritten, which hits the
    // pages behind it.
    file.seekp(4096);
    std::string garbage(4096 * 4, '\xA5');
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
  }
  rt::sql::Transaction tx;
  std::vector<rt::sql::DbError> told;
  // The listener is set before connecting because the damage may already show while the connection
  // is being made; in that case the select is skipped and the error is still collected.
  tx.on_database_error = [&](const rt::sql::DbError& e) { told.push_back(e); };
  if (rt::sql::connect_sqlite(tx, path("damaged.db"))) {
    rt::Value n;
    // A bare count could be answered from an index; testing bz makes the statement read the
    // column's values.
    tx.select_into("SELECT count(*) FROM cl_rk WHERE bz <> 'x'", {}, {&n});
  }
  ASSERT_FALSE(told.empty());
  EXPECT_TRUE(Database::is_damage(told.back())) << told.back().code << " " << told.back().text;
  // 19 is SQLite's constraint code: an ordinary refused write must not be taken for a damaged
  // file.
  EXPECT_FALSE(Database::is_damage({19, "UNIQUE constraint failed"}));
}

}  // namespace
