// The direct-receipt window's own statements, as the window sends them: the
// date range and the supplier list of the filter area, the region of the
// user, the material lookup, the supplier check, the numbering in the
// receipts' one sequence, the settlement count, the approval, and the
// operation log of its bill kind.
#pragma once

#include "common/approval_toggle.h"
#include "common/bill_number.h"
#include "common/operation_log.h"
#include "common/settlement_guard.h"
#include "direct_receipts/direct_receipt_texts.h"

namespace direct_receipts::statements {

inline constexpr const char* kDateRange = "SELECT Min ( rkrq ) , Max ( rkrq ) From cl_rk";
inline constexpr const char* kSuppliersOfReceipts =
    "select distinct suppliercode , jc from supplier where suppliercode in ( select gys from cl_rk )";
inline constexpr const char* kRegionOfUser = "select quyu from empoyee where empcode =:gs_userid";
inline constexpr const char* kMaterial = "select name , dw , pp , ys from dzyj where bh =:code";
inline constexpr const char* kSupplierCount = "SELECT count ( *) From supplier Where suppliercode =:gys";
// Purchase receipts are numbered in the same sequence of cl_rk.
inline constexpr common::BillSequence kBillSequence{"cl_rk", "SELECT Max ( lsh ) From cl_rk"};
inline constexpr common::SettlementGuard kSettlementGuard{"select count ( *) from yfk_gys where lb ='0' and lsh =:lsh"};
inline constexpr common::ApprovalStatements kApproval{
    "update cl_rk SET sh = 1, shr = :gs_userid, shsj = :shsj Where lsh = :htbh",
    "update cl_rk SET sh = 0, shr = '', shsj = null Where lsh = :htbh"};
inline constexpr common::OperationLog kLog{texts::kBillKind};

}  // namespace direct_receipts::statements
