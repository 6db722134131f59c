/*
 * Pins the slip status table to two pairs of code and text, looked up both ways, with an unknown
 * code or text giving nullopt.
 */
#include "dispatch_slips/slip_status.h"

#include <gtest/gtest.h>

namespace {

namespace status = dispatch_slips::slip_status;

TEST(SlipStatus, TwoStatesWithSettledAsOne) {
  EXPECT_EQ(status::codes.code_table(), "未结算\t0/已结算\t1/");
  EXPECT_EQ(status::codes.text_of("1"), "已结算");
  EXPECT_EQ(status::codes.code_of("未结算"), "0");
  // The bills' other states are no slip's.
  EXPECT_EQ(status::codes.text_of("2"), std::nullopt);
  EXPECT_EQ(status::codes.code_of("结算中"), std::nullopt);
}

}  // namespace
