#include "host/script/temporary_server_database.h"

#include <unistd.h>

#include <stdexcept>

#include "runtime/sql/postgres_backend.h"
#include "runtime/sql/transaction.h"

namespace host::script {
namespace {

// The statement run on the database the host was given, outside any transaction.
bool run_on_server(const std::string& server, const std::string& sql, std::string& error) {
  rt::sql::Transaction admin;
  if (!rt::sql::connect_postgres(admin, server)) return error = admin.sqlerrtext, false;
  if (!admin.backend()->exec(sql)) return error = admin.backend()->last_error().text, false;
  return true;
}

std::string unique_name() {
  static int made = 0;
  return "materials_scenario_" + std::to_string(getpid()) + "_" + std::to_string(++made);
}

}  // namespace

TemporaryServerDatabase::TemporaryServerDatabase(const std::string& server)
    : server_(server), name_(unique_name()), conninfo_(server + " dbname=" + name_) {
  std::string error;
  if (!run_on_server(server_, "CREATE DATABASE " + name_, error))
    throw std::runtime_error("cannot make a database on the server: " + error);
}

TemporaryServerDatabase::~TemporaryServerDatabase() {
  std::string ignored;  // a server gone meanwhile took the database with it
  run_on_server(server_, "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)", ignored);
}

}  // namespace host::script
