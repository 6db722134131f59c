// The purchase-order status upkeep: after a purchase receipt is saved or
// deleted, the line state cgd.zt (0 open, 1 received in full) and the order
// state cgd.ddzt ('新订单' / '已完成') are recomputed from the quantities
// received, statement by statement, each committed at once. The save form
// covers the order lines of the saved bill and those of the lines the save
// removed (their receipt is gone, so their order line may have to reopen);
// the delete form covers every order line. Received areas play no part, and
// the states '1', '2', '3' that other parts of the application give an order
// are kept as the statements' conditions say. A statement the database
// refuses leaves its rows as they were and the next one still runs; the
// outcome names every refusal, for the caller to report. Holds no state.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/sql/transaction.h"
#include "runtime/ui/application.h"
#include "runtime/value/value.h"

namespace purchase_receipts {

class OrderStatusUpkeep {
 public:
  // Order lines that no receipt line refers to are open.
  static constexpr const char* kReopenUnreceived = "update cgd Set zt =0 Where cgd.id not In ( SELECT sbillno_id From cl_rk )";
  // The saved bill's order lines, complete or open by their received quantity.
  static constexpr const char* kCompleteBillLines =
      "update cgd Set zt =1 Where sl <= ( SELECT IsNull ( sum ( sum_qty ) , 0 ) From V_cgd_clrk Where "
      "sbillno_id =cgd.id ) And cgd.id In ( SELECT sbillno_id From cl_rk Where lsh =:lsh )";
  static constexpr const char* kReopenBillLines =
      "update cgd Set zt =0 Where sl > ( SELECT IsNull ( sum ( sum_qty ) , 0 ) From V_cgd_clrk Where "
      "sbillno_id =cgd.id ) And cgd.id In ( SELECT sbillno_id From cl_rk Where lsh =:lsh )";
  // The same rules for one order line that a removed receipt line referred to.
  static constexpr const char* kCompleteRemovedLine =
      "update cgd Set zt =1 Where sl <= ( SELECT IsNull ( sum ( sum_qty ) , 0 ) From V_cgd_clrk Where "
      "sbillno_id =cgd.id ) And cgd.id =:sbillno_id";
  static constexpr const char* kReopenRemovedLine =
      "update cgd Set zt =0 Where sl > ( SELECT IsNull ( sum ( sum_qty ) , 0 ) From V_cgd_clrk Where "
      "sbillno_id =cgd.id ) And cgd.id =:sbillno_id";
  // Orders without an open line and with a complete one; orders with an open line.
  static constexpr const char* kCompleteOrders =
      "update cgd Set ddzt ='已完成' Where ddzt <> '3' and ddzt <> '2' And lsh Not In ( SELECT distinct lsh "
      "From cgd Where zt =0 ) And lsh In ( SELECT lsh sbillno From cgd Where zt =1 )";
  static constexpr const char* kReopenOrders =
      "update cgd Set ddzt ='新订单' Where ddzt <> '3' and ddzt <> '1' And lsh In ( SELECT distinct lsh From "
      "cgd Where zt =0 )";
  // Every order line, complete or open by its received quantity.
  static constexpr const char* kCompleteEveryLine =
      "update cgd Set zt =1 Where sl <= ( SELECT IsNull ( sum ( sum_qty ) , 0 ) From V_cgd_clrk Where "
      "sbillno_id =cgd.id )";
  static constexpr const char* kReopenEveryLine =
      "update cgd Set zt =0 Where sl > ( SELECT IsNull ( sum ( sum_qty ) , 0 ) From V_cgd_clrk Where "
      "sbillno_id =cgd.id )";

  // What the windows tell the user when a statement was refused.
  static constexpr const char* kNotUpdated = "采购订单的完成状态未能更新，订单状态可能与实际入库数量不符！";

  // The refusals of one run, each as "statement: the database's message".
  struct Outcome {
    std::vector<std::string> refusals;
    bool ok() const { return refusals.empty(); }
    std::string text() const;  // one refusal a line
    // After a refusal: logs the refusals as a runtime error of the running
    // handler and gives the notice for the user; nullopt when all went through.
    std::optional<std::string> reported(rt::ui::Application& app) const;
  };

  // After a save of bill `lsh`; `removed_order_lines` are the sbillno_id of
  // the stored lines the save deleted.
  static Outcome after_save(rt::sql::Transaction& sqlca, const rt::Value& lsh,
                            const std::vector<rt::Value>& removed_order_lines);
  static Outcome after_delete(rt::sql::Transaction& sqlca);
};

}  // namespace purchase_receipts
