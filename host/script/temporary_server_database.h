// A database of its own for one scenario on a PostgreSQL server, made through
// the connection string the host was given (which names a database there to
// connect to, e.g. dbname=postgres) and dropped when the owner lets it go;
// the server must let that user create databases.
#pragma once

#include <string>

namespace host::script {

class TemporaryServerDatabase {
 public:
  explicit TemporaryServerDatabase(const std::string& server);  // std::runtime_error when it cannot be made
  ~TemporaryServerDatabase();
  TemporaryServerDatabase(const TemporaryServerDatabase&) = delete;
  TemporaryServerDatabase& operator=(const TemporaryServerDatabase&) = delete;

  // The connection string of the new database.
  const std::string& conninfo() const { return conninfo_; }

 private:
  std::string server_;
  std::string name_;
  std::string conninfo_;
};

}  // namespace host::script
