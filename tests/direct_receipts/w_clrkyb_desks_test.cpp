// Direct receipts at many desks at once and at a desk killed before every
// statement (see tests/support/desk_day.h): receipts of two lines entered by
// hand, their quantities changed, deleted or approved.
#include <gtest/gtest.h>

#include "direct_receipts/w_clrkyb.h"
#include "tests/support/desk_day.h"

namespace direct_receipts_test {
namespace {

using direct_receipts::w_clrkyb;

void enter_line(rt::ui::User& user, w_clrkyb& w, const char* material, const char* qty, const char* price) {
  user.cell_dblclick(w.dw_2, 0, "");
  long line = w.dw_2.rowcount();
  user.cell_pick(w.dw_2, line, "cl_rk_clbh", material);
  user.cell_type(w.dw_2, line, "cl_rk_qty", qty);
  user.cell_type(w.dw_2, line, "cl_rk_dj", price);
}

const test_support::BillKind<w_clrkyb> kReceipts{
    .window = "w_clrkyb",
    .table = "cl_rk",
    .lines = 2,
    .enter =
        [](rt::ui::User& user, w_clrkyb& w) {
          user.cell_pick(w.dw_1, 1, "gys", "G004");
          enter_line(user, w, "F0001", "5", "12.5");
          enter_line(user, w, "F0002", "2", "120.5");
        },
    .change =
        [](rt::ui::User& user, w_clrkyb& w) {
          for (long line = 1; line <= w.dw_2.rowcount(); ++line) user.cell_type(w.dw_2, line, "cl_rk_qty", "3");
        },
    .changed_column = "qty",
    .changed_to = "3",
    .stored_bill = "0000000004",
    .new_bill = "0000000007",
};

MATERIALS_DESK_TESTS(DirectReceipt, kReceipts);

}  // namespace
}  // namespace direct_receipts_test
