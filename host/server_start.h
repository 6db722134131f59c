// A desk's start on the works' PostgreSQL database, split from database.cpp
// since the server has its own ways of failing. It connects under an
// application name that tells the desks apart in the server's activity
// view, then reads before it writes: the collation, whether the database
// holds the program's tables, another program's, or none. Only a database
// holding none is created, under the writers' lock, so a desk starting
// while another saves does not wait for it; tables found are checked
// against schema.sql and for the rights the desk's role needs. Every
// refusal says which of these it was, so an administrator is sent to the
// network, the login, the database or the grants, as the case is.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "host/database.h"

namespace rt::sql {
class Transaction;
}

namespace host {

class ServerStart {
 public:
  // `application_name` is what the server shows for the connection unless
  // the connection string names one itself.
  ServerStart(std::string conninfo, std::string application_name);

  // Connects `tx` and makes the database ready; false, with error() for the
  // user and `tx` disconnected, when it cannot be used.
  bool open(rt::sql::Transaction& tx, DatabaseContents contents);

  const std::string& error() const { return error_; }
  // What libpq would only print on the error output (a password file
  // others can read), for the program's log.
  const std::vector<std::string>& warnings() const { return warnings_; }

  // "服务器 HOST:PORT 的数据库 NAME（用户 ROLE）" of a connected `tx`.
  static std::string describe(rt::sql::Transaction& tx);
  // describe() of the database open() connected to.
  const std::string& where() const { return where_; }

 private:
  bool connect(rt::sql::Transaction& tx);
  bool refuse(rt::sql::Transaction& tx, std::string message);
  bool check_collation(rt::sql::Transaction& tx);
  bool create_or_check(rt::sql::Transaction& tx, DatabaseContents contents);
  bool create(rt::sql::Transaction& tx, DatabaseContents contents);
  // Against `expected`, the names of every table, view and column schema.sql makes there.
  bool check_tables(rt::sql::Transaction& tx, const std::set<std::string>& expected);
  bool check_rights(rt::sql::Transaction& tx, const std::set<std::string>& expected);
  void note_password_file();

  std::string conninfo_;
  std::string where_;
  std::string error_;
  std::vector<std::string> warnings_;
};

}  // namespace host
