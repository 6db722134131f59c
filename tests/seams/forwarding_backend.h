// The base of the test backends that wrap a real one: every call passes to
// the inner backend, which the wrapper owns; a wrapper overrides only the
// calls it watches or changes.
#pragma once

#include <memory>
#include <string>

#include "runtime/sql/backend.h"

namespace rt::sql {

class ForwardingBackend : public Backend {
 public:
  explicit ForwardingBackend(std::unique_ptr<Backend> inner) : inner_(std::move(inner)) {}

  std::string translate(const std::string& sql) override { return inner_->translate(sql); }
  std::unique_ptr<Statement> prepare(const std::string& sql) override { return inner_->prepare(sql); }
  bool exec(const std::string& sql) override { return inner_->exec(sql); }
  bool begin_write() override { return inner_->begin_write(); }
  long long last_insert_id() const override { return inner_->last_insert_id(); }
  long long changes() const override { return inner_->changes(); }
  DbError last_error() const override { return inner_->last_error(); }
  bool in_transaction() const override { return inner_->in_transaction(); }
  bool reachable() const override { return inner_->reachable(); }
  std::string name() const override { return inner_->name(); }

 protected:
  Backend& inner() const { return *inner_; }

 private:
  std::unique_ptr<Backend> inner_;
};

}  // namespace rt::sql
