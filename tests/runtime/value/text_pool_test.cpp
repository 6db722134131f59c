#include "runtime/value/text_pool.h"

#include <gtest/gtest.h>

#include <string>

namespace rt {
namespace {

// Whatever it holds already, and past the number of texts it keeps, a pool
// gives every text back as it was read.
TEST(TextPool, GivesEveryTextBackAsRead) {
  TextPool pool;
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 40000; ++i) {
      std::string text = "G";
      text.append(std::to_string(i % (round ? 40000 : 97)));
      Value v = pool.value_of(text);
      ASSERT_EQ(v.type(), Type::String);
      ASSERT_EQ(v.as_string(), text) << "round " << round << ", text " << i;
    }
  }
  EXPECT_EQ(pool.value_of("").as_string(), "");
  EXPECT_FALSE(pool.value_of("").is_null());
  EXPECT_EQ(pool.value_of("铜版纸").as_string(), "铜版纸");
  EXPECT_EQ(pool.value_of("铜版纸 157g").as_string(), "铜版纸 157g");
}

TEST(TextPool, ItsValuesOutliveIt) {
  Value kept;
  {
    TextPool pool;
    pool.value_of("0000000001");
    kept = pool.value_of("0000000001");
  }
  EXPECT_EQ(kept.as_string(), "0000000001");
}

}  // namespace
}  // namespace rt
