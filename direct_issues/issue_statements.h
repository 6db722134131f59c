// The issue window's own statements, as the window sends them: the
// date range and the supplier list of the filter area, the region of the
// user, the material and stock lookups of the line grid, the numbering, the
// settlement count, the approval, and its log rows.
#pragma once

#include "common/approval_toggle.h"
#include "common/bill_number.h"
#include "common/operation_log.h"
#include "common/settlement_guard.h"
#include "direct_issues/issue_texts.h"

namespace direct_issues::statements {

inline constexpr const char* kDateRange = "SELECT Min ( rkrq ) , Max ( rkrq ) From cl_ck";
inline constexpr const char* kSuppliersOfIssues =
    "select distinct suppliercode , jc from supplier where suppliercode in ( select gys from cl_ck )";
inline constexpr const char* kRegionOfUser = "select quyu from empoyee where empcode = :gs_userid";
inline constexpr const char* kMaterial = "select name, dw, pp, ys from dzyj where bh = :clbh";
inline constexpr const char* kStock = "select sum(qty) from V_cljcmx_kc where clbh = :clbh";
// Issues are numbered within cl_ck.
inline constexpr common::BillSequence kBillSequence{"cl_ck", "SELECT Max ( lsh ) From cl_ck"};
inline constexpr common::SettlementGuard kSettlementGuard{"select count(*) from yfk_gys where lb = '0' and lsh = :lsh"};
inline constexpr common::ApprovalStatements kApproval{
    "update cl_ck SET sh = 1, shr = :gs_userid, shsj = :shsj Where lsh = :htbh",
    "update cl_ck SET sh = 0, shr = '', shsj = null Where lsh = :htbh"};
inline constexpr common::OperationLog kLog{texts::kBillKind};

}  // namespace direct_issues::statements
