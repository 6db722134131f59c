// Titles and texts of the notices that every bill window shows alike.
#pragma once

namespace common::texts {

inline constexpr const char* kTitleSystem = "系统提示";       // checks, questions, approvals
inline constexpr const char* kTitleInformation = "信息提示";  // the success notice
inline constexpr const char* kTitleError = "出错提示";        // the failure notice
inline constexpr const char* kSaved = "存盘成功！";
inline constexpr const char* kSaveFailed = "存盘失败！";

}  // namespace common::texts
