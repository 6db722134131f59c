// The settlement status codes of the bill tables: each stored code with the
// text a user sees, and the column code table built from them ("text, tab,
// code, slash" per entry). The set of the receipt and issue bills is here;
// a subsystem with states of its own keeps its set beside its window. The
// sets are constants; callers only read them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace common {

struct StatusCode {
  const char* code;
  const char* text;
};

class StatusCodeSet {
 public:
  explicit constexpr StatusCodeSet(std::span<const StatusCode> codes) : codes_(codes) {}

  std::span<const StatusCode> codes() const { return codes_; }
  // "未结算\t0/结算中\t1/..." in the order of the set.
  std::string code_table() const;
  std::optional<std::string> text_of(std::string_view code) const;
  std::optional<std::string> code_of(std::string_view text) const;

 private:
  std::span<const StatusCode> codes_;
};

namespace settlement_status {

inline constexpr const char* kNotSettled = "0";
inline constexpr const char* kBeingSettled = "1";
inline constexpr const char* kSettled = "2";
inline constexpr const char* kCancelled = "3";

inline constexpr StatusCode kBillCodes[] = {
    {kNotSettled, "未结算"}, {kBeingSettled, "结算中"}, {kSettled, "已结算"}, {kCancelled, "已取消"}};

// Receipts (both kinds) and issues.
inline constexpr StatusCodeSet bills{kBillCodes};

}  // namespace settlement_status
}  // namespace common
