// Titles and texts of the notices that every bill window shows alike.
#pragma once

namespace common::texts {

inline constexpr const char* kTitleSystem = "系统提示";       // checks, questions, approvals
inline constexpr const char* kTitleInformation = "信息提示";  // the success notice
inline constexpr const char* kTitleError = "出错提示";        // the failure notice
inline constexpr const char* kSaved = "存盘成功！";
inline constexpr const char* kSaveFailed = "存盘失败！";

// The new/cancel toggle's two captions.
inline constexpr const char* kNew = "新增";
inline constexpr const char* kCancel = "取消";

// The bill list's question before the supplier of picked lines changes, and
// the line grid's check before the order-line picker opens.
inline constexpr const char* kChangeSupplier = "更换供应商将导致明细表记录清空,是否确定更换?";
inline constexpr const char* kChooseSupplier = "请先选择供应商";

// Checks of the receipt windows' save (the wrong supplier also before the picker).
inline constexpr const char* kChooseSupplierToSave = "请选择供应商";
inline constexpr const char* kSupplierWrong = "供应商出错，请重新选择!";
inline constexpr const char* kReceiptDateMissing = "入库时间不能为空";

// Questions of the bill and line deletes and of the print.
inline constexpr const char* kDeleteQuestion = "是否确认删除此条记录";
inline constexpr const char* kPrintQuestion = "打印前请确认已经保存数据";

// The approval toggle: its two captions, the refusal without a selected bill,
// and the outcome of each direction.
inline constexpr const char* kApprove = "审核";
inline constexpr const char* kWithdraw = "反审";
inline constexpr const char* kSelectBillToApprove = "请先选择要审核的出库单！";
inline constexpr const char* kApproved = "审核成功!";
inline constexpr const char* kWithdrawn = "反审成功!";
inline constexpr const char* kApproveFailed = "审核失败!";
inline constexpr const char* kWithdrawFailed = "反审失败!";

}  // namespace common::texts
