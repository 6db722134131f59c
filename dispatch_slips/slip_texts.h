// The texts the dispatch-slip window shows of its own; what every bill
// window shows alike is in common/message_texts.h.
#pragma once

namespace dispatch_slips::texts {

// The save's checks of the slip form.
inline constexpr const char* kFillDriver = "请填写出车人";
inline constexpr const char* kFillTime = "请填写出车时间";

}  // namespace dispatch_slips::texts
