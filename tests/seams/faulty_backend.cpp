/*
 * Injects failures into an otherwise real backend. prepare and exec count statements through
 * next_statement_fails, and the armed one either gets a statement whose step fails or is refused
 * outright. The flag injected_ ties this to last_error, which reports the made-up error until a
 * later call resets the flag.
 */
#include "tests/seams/faulty_backend.h"

#include "runtime/sql/sql_tokens.h"

namespace rt::sql {
namespace {

// Binds and describes itself like the real statement, but fails when run.
class FailingStatement : public Statement {
 public:
  explicit FailingStatement(std::unique_ptr<Statement> real) : real_(std::move(real)) {}
  bool bind(int index, const Value& v) override { return real_->bind(index, v); }
  // The real statement is never stepped, so the database stays as it was.
  StepResult step() override { return StepResult::Error; }
  int column_count() const override { return real_->column_count(); }
  int parameter_count() const override { return real_->parameter_count(); }
  Value column(int, Type as) const override { return Value::null(as); }
  Value column_natural(int) const override { return Value(); }
  std::string column_name(int index) const override { return real_->column_name(index); }

 private:
  std::unique_ptr<Statement> real_;
};

bool transaction_control(const std::string& sql) {
  return first_word_is(sql, "begin") || first_word_is(sql, "commit") || first_word_is(sql, "rollback");
}

}  // namespace

std::unique_ptr<Statement> FaultyBackend::prepare(const std::string& sql) {
  // Counted before preparing, so a statement the real backend refuses also uses up its place in
  // the count.
  bool fails = next_statement_fails();
  auto real = inner().prepare(sql);
  // When the real prepare fails, its own error stands, since injected_ is still false.
  if (!real || !fails) return real;
  // Set here and not at the step, because the statement has no way back to the backend.
  injected_ = true;
  return std::make_unique<FailingStatement>(std::move(real));
}

bool FaultyBackend::exec(const std::string& sql) {
  // Fails once without reaching the inner backend, so the transaction stays open and a later
  // COMMIT can succeed.
  if (commit_fails_ && first_word_is(sql, "commit")) {
    commit_fails_ = false;
    return injected_ = true, false;
  }
  // Transaction control is tested first, so that the short circuit leaves the count alone.
  if (!transaction_control(sql) && next_statement_fails()) return injected_ = true, false;
  injected_ = false;
  return inner().exec(sql);
}

DbError FaultyBackend::last_error() const {
  if (injected_) return {kInjectedCode, "disk I/O error (injected fault)"};
  return inner().last_error();
}

bool FaultyBackend::next_statement_fails() {
  ++statements_;
  injected_ = false;
  // Zero means nothing is armed. With 2 armed, the first call lowers it to 1 and passes, the
  // second reaches 0 and fails, and later calls pass again.
  if (countdown_ == 0) return false;
  return --countdown_ == 0;
}

}  // namespace rt::sql
