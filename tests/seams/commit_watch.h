// A test backend that passes everything to a real one and, right after the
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

#include "runtime/sql/sql_tokens.h"
#include "tests/seams/forwarding_backend.h"

namespace rt::sql {

class CommitWatch : public ForwardingBackend {
 public:
  explicit CommitWatch(std::unique_ptr<Backend> inner) : ForwardingBackend(std::move(inner)) {}

  void after_commit_of(std::string marker, std::function<void()> then) {
    watches_.push_back({std::move(marker), std::move(then), false});
  }

  std::unique_ptr<Statement> prepare(const std::string& sql) override {
    for (Watch& w : watches_) w.seen = w.seen || (w.then && sql.find(w.marker) != std::string::npos);
    return inner().prepare(sql);
  }
  bool exec(const std::string& sql) override {
    bool ok = inner().exec(sql);
    if (ok && first_word_is(sql, "commit")) run_due();
    return ok;
  }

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

  std::vector<Watch> watches_;
};

}  // namespace rt::sql
