// The purchase-order status upkeep: once a purchase receipt's lines are
// written (saved or deleted), the line state cgd.zt (0 open, 1 received in
// full) and the order state cgd.ddzt ('新订单' / '已完成') are recomputed from
// the quantities received, statement by statement, in the same transaction
// as the lines, so that a receipt and the states it gives are stored
// together or not at all. The save form covers the order lines of the saved
// bill and those of the lines the save removed (their receipt is gone, so
// their order line may have to reopen); the delete form covers every order
// line. Received areas play no part, and the states '1', '2', '3' that other
// parts of the application give an order are kept as the statements'
// conditions say. The first statement the database refuses ends the run and
// is named, "statement: the database's message", for the caller to log and
// roll back. Holds no state; commits nothing.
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
  static constexpr const char* kReopenUnreceived =
      "update cgd Set zt =0 Where cgd.id not In ( SELECT sbillno_id From cl_rk )";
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

  // The refused statement, nullopt when every statement ran. After a save of
  // bill `lsh`; `removed_order_lines` are the sbillno_id of the stored lines
  // the save deleted.
  static std::optional<std::string> after_save(rt::sql::Transaction& sqlca, const rt::Value& lsh,
                                               const std::vector<rt::Value>& removed_order_lines);
  static std::optional<std::string> after_delete(rt::sql::Transaction& sqlca);
  // Whether a run went through; a refusal is logged as a runtime error of
  // the running handler (the user sees the save's own failure notice).
  static bool went_through(rt::ui::Application& app, const std::optional<std::string>& refused);
};

}  // namespace purchase_receipts
