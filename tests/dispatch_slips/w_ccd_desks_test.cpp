// Dispatch slips at many desks at once and at a desk killed before every
// statement (see tests/support/desk_day.h): slips entered in the form, their
// amount changed, deleted or approved.
#include <gtest/gtest.h>

#include "dispatch_slips/w_ccd.h"
#include "tests/support/desk_day.h"

namespace dispatch_slips_test {
namespace {

using dispatch_slips::w_ccd;

const test_support::BillKind<w_ccd> kSlips{
    .window = "w_ccd",
    .table = "ccd",
    .lines = 1,
    .enter =
        [](rt::ui::User& user, w_ccd& w) {
          user.cell_type(w.dw_2, 1, "ccr", "李建国");
          user.cell_pick(w.dw_2, 1, "lx", "大货车");
          user.cell_type(w.dw_2, 1, "sj", "2026-03-16");
          user.cell_type(w.dw_2, 1, "je", "260");
        },
    .change = [](rt::ui::User& user, w_ccd& w) { user.cell_type(w.dw_2, 1, "je", "300"); },
    .changed_column = "je",
    .changed_to = "300",
    .stored_bill = "0000000001",
    .new_bill = "0000000007",
};

MATERIALS_DESK_TESTS(Slip, kSlips);

}  // namespace
}  // namespace dispatch_slips_test
