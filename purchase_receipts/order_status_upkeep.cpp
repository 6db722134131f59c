/*
 * Runs fixed update statements over cgd through one helper that stops at the first refusal and
 * returns its text. Both entry points settle line states first and order states last, because the
 * order statements read the zt values the line statements have just written. Nothing here commits,
 * so the caller's transaction decides whether the changes stay.
 */
#include "purchase_receipts/order_status_upkeep.h"

#include <initializer_list>
#include <utility>

#include "purchase_receipts/purchase_receipt_texts.h"

namespace purchase_receipts {
namespace {

using Step = std::pair<const char*, std::vector<rt::Value>>;

// Runs the steps in order; the first refused one, with the database's reason.
std::optional<std::string> run(rt::sql::Transaction& sqlca, std::initializer_list<Step> steps) {
  for (const auto& [statement, binds] : steps) {
    if (sqlca.execute(statement, binds) != 0) return statement + (": " + sqlca.sqlerrtext);
  }
  return std::nullopt;
}

std::optional<std::string> settle_orders(rt::sql::Transaction& sqlca) {
  return run(sqlca, {{OrderStatusUpkeep::kCompleteOrders, {}}, {OrderStatusUpkeep::kReopenOrders, {}}});
}

}  // namespace

std::optional<std::string> OrderStatusUpkeep::after_save(rt::sql::Transaction& sqlca, const rt::Value& lsh,
                                                         const std::vector<rt::Value>& removed_order_lines) {
  // The two bill statements split on the quantity: with sl 10, a received sum of 10 sets zt to 1
  // and a sum of 9 sets it to 0.
  auto refused = run(sqlca, {{kReopenUnreceived, {}}, {kCompleteBillLines, {lsh}}, {kReopenBillLines, {lsh}}});
  for (const rt::Value& id : removed_order_lines) {
    // After a refusal the remaining ids are passed over, so the first message is the one returned.
    if (!refused) refused = run(sqlca, {{kCompleteRemovedLine, {id}}, {kReopenRemovedLine, {id}}});
  }
  return refused ? refused : settle_orders(sqlca);
}

bool OrderStatusUpkeep::went_through(rt::ui::Application& app, const std::optional<std::string>& refused) {
  if (refused) app.runtime_error(app.current_event(), texts::kOrderStatusFailed + *refused, false);
  return !refused;
}

std::optional<std::string> OrderStatusUpkeep::after_delete(rt::sql::Transaction& sqlca) {
  auto refused = run(sqlca, {{kReopenUnreceived, {}}, {kCompleteEveryLine, {}}, {kReopenEveryLine, {}}});
  return refused ? refused : settle_orders(sqlca);
}

}  // namespace purchase_receipts
