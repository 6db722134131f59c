#include "common/status_code_set.h"

#include <gtest/gtest.h>

namespace {

namespace status = common::settlement_status;

TEST(StatusCodeSet, CodeTablesListTextTabCodeSlash) {
  EXPECT_EQ(status::bills.code_table(), "未结算\t0/结算中\t1/已结算\t2/已取消\t3/");
  EXPECT_EQ(status::dispatch_slips.code_table(), "未结算\t0/已结算\t1/");
}

TEST(StatusCodeSet, CodesAndTextsMapBothWays) {
  EXPECT_EQ(status::bills.text_of("2"), "已结算");
  EXPECT_EQ(status::dispatch_slips.text_of("1"), "已结算");
  EXPECT_EQ(status::bills.code_of("已取消"), "3");
  EXPECT_EQ(status::dispatch_slips.code_of("未结算"), "0");
  // What a set does not hold maps to nothing, the empty status included.
  EXPECT_EQ(status::dispatch_slips.text_of("2"), std::nullopt);
  EXPECT_EQ(status::dispatch_slips.code_of("结算中"), std::nullopt);
  EXPECT_EQ(status::bills.text_of(""), std::nullopt);
}

}  // namespace
