/*
 * Checks that columns line up when Chinese characters take two display columns.
 */
#include "host/script/text_table.h"

#include <gtest/gtest.h>

#include <sstream>

namespace host::script {
namespace {

TEST(TextTable, AlignsColumnsCountingChineseCharactersAsTwoColumns) {
  TextTable table;
  table.add({"row", "lsh", "gys", "zt"});
  table.add({"*1", "0000000001", "晨光纸业", "未结算"});
  table.add({"2", "0000000002", "GX", ""});
  std::ostringstream out;
  table.print(out, "  ");
  // The widest cell sets a column's width, here 晨光纸业 with 8, and no blanks follow a row's last
  // text.
  EXPECT_EQ(out.str(),
            "  row  lsh         gys       zt\n"
            "  *1   0000000001  晨光纸业  未结算\n"
            "  2    0000000002  GX\n");
}

TEST(TextTable, DisplayWidthOfMixedText) {
  EXPECT_EQ(display_width(""), 0u);
  EXPECT_EQ(display_width("G001:上海"), 9u);
  // Four for 300g, one blank and eight for 787×1092 make 13.
  EXPECT_EQ(display_width("300g 787×1092"), 13u);  // × is narrow
  EXPECT_EQ(display_width("存盘成功！"), 10u);     // full-width exclamation mark
}

}  // namespace
}  // namespace host::script
