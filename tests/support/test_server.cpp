/*
 * Gives a test its own PostgreSQL database and, where wanted, a login role. ServerDatabase copies
 * a template that make_template builds on first use under an advisory lock, so later tests pay
 * only for the copy. Databases are created and dropped from the postgres database, because a
 * session cannot drop the one it is connected to.
 */
#include "tests/support/test_server.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>

#include "runtime/sql/postgres_backend.h"
#include "runtime/sql/transaction.h"
#include "tests/runtime/sql/server_database.h"

namespace test_support {
namespace {

// Guards the making of the templates across the test processes.
constexpr long long kTemplateLock = 0x74656d706c;

// A connection to the server's maintenance database.
struct Maintenance {
  Maintenance() {
    if (!rt::sql::connect_postgres(tx, server_conninfo("postgres"))) throw std::runtime_error(tx.sqlerrtext);
  }
  void run(const std::string& sql) {
    if (!tx.backend()->exec(sql)) throw std::runtime_error(sql + ": " + tx.backend()->last_error().text);
  }
  bool exists(const std::string& database) {
    rt::Value n = rt::Value::null(rt::Type::Long);
    tx.select_into("select count(*) from pg_database where datname = :name", {database}, {&n});
    return !n.is_null() && n.as_long() > 0;
  }
  rt::sql::Transaction tx;
};

std::string template_of(host::DatabaseContents contents) {
  return contents == host::DatabaseContents::Demo ? "materials_template_demo" : "materials_template_empty";
}

// Made once per server by whichever test comes first, as the program makes a database.
void make_template(Maintenance& server, host::DatabaseContents contents) {
  std::string name = template_of(contents);
  // Waits while another process builds the template; exists() must be asked after this, or two
  // processes could both try to create it.
  server.run("SELECT pg_advisory_lock(" + std::to_string(kTemplateLock) + ")");
  std::string error;
  if (!server.exists(name)) {
    server.run("CREATE DATABASE " + name);
    // PostgreSQL refuses to copy a template while other sessions are connected to it, so `made`
    // must not outlive this block.
    rt::sql::Transaction made;
    if (!host::Database::open_server(made, server_conninfo(name), contents, error)) server.run("DROP DATABASE " + name);
  }
  server.run("SELECT pg_advisory_unlock(" + std::to_string(kTemplateLock) + ")");
  // Thrown only after the unlock, so a failed open_server does not keep other processes waiting.
  if (!error.empty()) throw std::runtime_error("cannot make " + name + ": " + error);
}

std::string unique_name() {
  static std::atomic<int> counter{0};
  // Process 4711 gets materials_test_4711_1, then materials_test_4711_2: the pid separates
  // parallel processes, the counter the names within one.
  return "materials_test_" + std::to_string(getpid()) + "_" + std::to_string(++counter);
}

}  // namespace

bool on_postgres() { return rt::sql::testing::on_postgres(); }

std::string server_conninfo(const std::string& dbname) { return rt::sql::testing::server_conninfo(dbname); }

ServerDatabase::ServerDatabase(std::optional<host::DatabaseContents> contents, const std::string& made_with)
    : name_(unique_name()), conninfo_(server_conninfo(name_)) {
  Maintenance server;
  if (contents) make_template(server, *contents);
  server.run("CREATE DATABASE " + name_ + (contents ? " TEMPLATE " + template_of(*contents) : "") + " " + made_with);
}

ServerDatabase::~ServerDatabase() {
  try {
    Maintenance server;
    // FORCE ends sessions still connected, which would otherwise make the drop fail.
    server.run("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
  } catch (const std::exception&) {
    // The server is gone with the cluster; nothing is left to drop.
  }
}

ServerRole::ServerRole(const ServerDatabase& database) : database_(database), name_(unique_name() + "_role") {
  Maintenance().run("CREATE ROLE " + name_ + " LOGIN");
}

ServerRole::~ServerRole() {
  try {
    rt::sql::Transaction owner;
    // DROP OWNED works on the objects and grants of the connected database, so it runs there
    // first; PostgreSQL refuses to drop a role that still holds privileges.
    if (rt::sql::connect_postgres(owner, database_.conninfo())) owner.backend()->exec("DROP OWNED BY " + name_);
    owner.disconnect();
    Maintenance().run("DROP ROLE IF EXISTS " + name_);
  } catch (const std::exception&) {
    // The server is gone with the cluster, and the role with it.
  }
}

}  // namespace test_support
