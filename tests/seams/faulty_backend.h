// A Backend for tests that passes everything to a real one, except the faults
// a test arms: the Nth statement from now fails when it runs (it changes
// nothing), or the next COMMIT fails and leaves the transaction open. BEGIN,
// COMMIT and ROLLBACK do not count as statements. The wrapper owns the real
// backend.
#pragma once

#include <memory>

#include "tests/seams/forwarding_backend.h"

namespace rt::sql {

class FaultyBackend : public ForwardingBackend {
 public:
  static constexpr long kInjectedCode = 10;  // what SQLite reports for an I/O error

  explicit FaultyBackend(std::unique_ptr<Backend> inner) : ForwardingBackend(std::move(inner)) {}

  void fail_statement(long nth) { countdown_ = nth; }  // 1: the next statement
  void fail_commit() { commit_fails_ = true; }
  long statements_run() const { return statements_; }

  std::unique_ptr<Statement> prepare(const std::string& sql) override;
  bool exec(const std::string& sql) override;
  bool begin_write() override { return injected_ = false, inner().begin_write(); }
  DbError last_error() const override;

 private:
  // Counts a statement; true when it is the one armed to fail.
  bool next_statement_fails();

  long countdown_ = 0;  // 0: no statement armed
  bool commit_fails_ = false;
  long statements_ = 0;
  bool injected_ = false;  // the last failure was injected
};

}  // namespace rt::sql
