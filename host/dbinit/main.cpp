// materials-dbinit [--empty] [FILE]: creates the embedded database (the demo,
// or the schema alone with --empty) and prints the row count of every table
// and view. Without FILE it works in a temporary folder that it removes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/database.h"
#include "runtime/sql/transaction.h"

namespace {

struct Options {
  host::DatabaseContents contents = host::DatabaseContents::Demo;
  std::string file;  // empty: a temporary one
};

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--empty") options.contents = host::DatabaseContents::Empty;
    else if (!arg.starts_with("-") && options.file.empty()) options.file = arg;
    else return false;
  }
  return true;
}

std::filesystem::path make_temp_dir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "materials-dbinit-XXXXXX").string();
  return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// Tables and views of the schema, tables first, each by name.
std::vector<std::string> relations(rt::sql::Transaction& sqlca) {
  rt::sql::Cursor names(sqlca,
                        "select name from sqlite_master where type in ('table', 'view') and name not like "
                        "'sqlite%' order by type, name",
                        {});
  std::vector<std::string> found;
  rt::Value name;
  names.open();
  while (names.fetch({&name}) == 0) found.push_back(name.as_string());
  names.close();
  return found;
}

int print_row_counts(const std::string& path) {
  rt::sql::Transaction sqlca;
  if (!sqlca.connect_sqlite(path)) return std::fprintf(stderr, "cannot open %s\n", path.c_str()), 1;
  std::printf("%s\n", path.c_str());
  for (const std::string& name : relations(sqlca)) {
    rt::Value count = rt::Value::null(rt::Type::Long);
    sqlca.select_into("select count(*) from " + name, {}, {&count});
    std::printf("  %-14s %s\n", name.c_str(), count.debug().c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) return std::fprintf(stderr, "usage: materials-dbinit [--empty] [FILE]\n"), 2;
  std::filesystem::path temp_dir = options.file.empty() ? make_temp_dir() : std::filesystem::path();
  std::string path = options.file.empty() ? (temp_dir / "materials.db").string() : options.file;
  std::string error;
  int status = host::Database::create(path, options.contents, error) ? print_row_counts(path) : 1;
  if (status == 1 && !error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
  if (!temp_dir.empty()) std::filesystem::remove_all(temp_dir);
  return status;
}
