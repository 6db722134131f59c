// The purchase-receipt window's own statements, as the window sends them:
// the date range and the supplier list of the filter area, the supplier
// check, the numbering, the settlement count and the approval. The
// order-status statements live with the upkeep that runs them.
#pragma once

#include "common/approval_toggle.h"
#include "common/bill_number.h"
#include "common/settlement_guard.h"

namespace purchase_receipts::statements {

inline constexpr const char* kDateRange = "SELECT Min ( rkrq ) , Max ( rkrq ) From cl_rk";
inline constexpr const char* kSuppliersOfReceipts =
    "select distinct suppliercode , suppname from supplier where suppliercode in ( select gys from cl_rk )";
inline constexpr const char* kSupplierCount = "select count ( *) from supplier where suppliercode =:gys";
// Direct receipts are numbered in the same sequence of cl_rk.
inline constexpr common::BillSequence kBillSequence{"cl_rk", "select max ( lsh ) from cl_rk"};
inline constexpr common::SettlementGuard kSettlementGuard{"select count ( *) from yfk_gys where lb ='0' and lsh =:lsh"};
inline constexpr common::ApprovalStatements kApproval{
    "update cl_rk SET sh = 1, shr = :gs_userid, shsj = :shsj Where lsh = :htbh",
    "update cl_rk SET sh = 0, shr = '', shsj = null Where lsh = :htbh"};

}  // namespace purchase_receipts::statements
