#include "common/status_code_set.h"

#include <gtest/gtest.h>

namespace {

namespace status = common::settlement_status;

TEST(StatusCodeSet, CodeTablesListTextTabCodeSlash) {
  EXPECT_EQ(status::bills.code_table(), "未结算\t0/结算中\t1/已结算\t2/已取消\t3/");
}

TEST(StatusCodeSet, CodesAndTextsMapBothWays) {
  EXPECT_EQ(status::bills.text_of("2"), "已结算");
  EXPECT_EQ(status::bills.code_of("已取消"), "3");
  // What a set does not hold maps to nothing, the empty status included.
  EXPECT_EQ(status::bills.text_of(""), std::nullopt);
  EXPECT_EQ(status::bills.code_of("未定"), std::nullopt);
}

}  // namespace
