#include "purchase_receipts/order_status_upkeep.h"

namespace purchase_receipts {
namespace {

using Outcome = OrderStatusUpkeep::Outcome;

// One statement and its own COMMIT; a refusal of either is noted.
void run(rt::sql::Transaction& sqlca, const char* statement, const std::vector<rt::Value>& binds, Outcome& outcome) {
  if (sqlca.execute(statement, binds) != 0) outcome.refusals.push_back(statement + (": " + sqlca.sqlerrtext));
  if (sqlca.commit() != 0) outcome.refusals.push_back("COMMIT: " + sqlca.sqlerrtext);
}

void settle_orders(rt::sql::Transaction& sqlca, Outcome& outcome) {
  run(sqlca, OrderStatusUpkeep::kCompleteOrders, {}, outcome);
  run(sqlca, OrderStatusUpkeep::kReopenOrders, {}, outcome);
}

}  // namespace

std::string Outcome::text() const {
  std::string out;
  for (const std::string& refusal : refusals) out += (out.empty() ? "" : "\n") + refusal;
  return out;
}

std::optional<std::string> Outcome::reported(rt::ui::Application& app) const {
  if (ok()) return std::nullopt;
  app.runtime_error(app.current_event(), "采购订单状态更新失败：\n" + text(), false);
  return kNotUpdated;
}

Outcome OrderStatusUpkeep::after_save(rt::sql::Transaction& sqlca, const rt::Value& lsh,
                                      const std::vector<rt::Value>& removed_order_lines) {
  Outcome outcome;
  run(sqlca, kReopenUnreceived, {}, outcome);
  run(sqlca, kCompleteBillLines, {lsh}, outcome);
  run(sqlca, kReopenBillLines, {lsh}, outcome);
  for (const rt::Value& id : removed_order_lines) {
    run(sqlca, kCompleteRemovedLine, {id}, outcome);
    run(sqlca, kReopenRemovedLine, {id}, outcome);
  }
  settle_orders(sqlca, outcome);
  return outcome;
}

Outcome OrderStatusUpkeep::after_delete(rt::sql::Transaction& sqlca) {
  Outcome outcome;
  run(sqlca, kReopenUnreceived, {}, outcome);
  run(sqlca, kCompleteEveryLine, {}, outcome);
  run(sqlca, kReopenEveryLine, {}, outcome);
  settle_orders(sqlca, outcome);
  return outcome;
}

}  // namespace purchase_receipts
