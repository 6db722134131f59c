// A Backend for tests that passes everything to SQLite and, right after the
// first COMMIT that follows a statement holding a marker text, runs what the
// test asked for once: another desk acting in the gap between two of the
// window's transactions, or a look at what that desk would see then. The
// watch owns the real backend; the test owns what its callbacks touch.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/sql/backend.h"
#include "runtime/sql/sqlite_backend.h"

namespace direct_issues_test {

class CommitWatch : public rt::sql::Backend {
 public:
  explicit CommitWatch(std::unique_ptr<rt::sql::Backend> inner) : inner_(std::move(inner)) {}

  void after_commit_of(std::string marker, std::function<void()> then) {
    watches_.push_back({std::move(marker), std::move(then), false});
  }

  std::unique_ptr<rt::sql::Statement> prepare(const std::string& sql) override {
    for (Watch& w : watches_) w.seen = w.seen || (w.then && sql.find(w.marker) != std::string::npos);
    return inner_->prepare(sql);
  }
  bool exec(const std::string& sql) override {
    bool ok = inner_->exec(sql);
    if (ok && sql == "COMMIT") run_due();
    return ok;
  }
  long long last_insert_id() const override { return inner_->last_insert_id(); }
  long long changes() const override { return inner_->changes(); }
  rt::sql::DbError last_error() const override { return inner_->last_error(); }
  bool in_transaction() const override { return inner_->in_transaction(); }
  std::string name() const override { return inner_->name(); }

 private:
  struct Watch {
    std::string marker;
    std::function<void()> then;
    bool seen;
  };

  void run_due() {
    for (Watch& w : watches_) {
      if (!w.seen || !w.then) continue;
      std::function<void()> then = std::exchange(w.then, nullptr);
      then();
    }
  }

  std::unique_ptr<rt::sql::Backend> inner_;
  std::vector<Watch> watches_;
};

}  // namespace direct_issues_test
