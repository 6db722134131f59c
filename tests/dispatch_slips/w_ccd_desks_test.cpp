// Dispatch slips at many desks at once and at a desk killed before every
// statement (see tests/support/desk_day.h): slips entered in the form, their
// amount changed, deleted or approved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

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

TEST(DISABLED_SlipDesk, Child) {
  test_support::ChildDesk desk(test_support::open_backend(std::getenv("DESK_DB")));
  std::ofstream out(std::getenv("DESK_OUT"));
  test_support::desk_day(desk, kSlips, std::atoi(std::getenv("DESK_BILLS")), out);
  out.close();
  _exit(0);
}

TEST(DISABLED_SlipStopped, Child) {
  test_support::ChildDesk desk(test_support::stopping_backend());
  test_support::stopped_action(desk, kSlips, std::getenv("CRASH_ACTION"));
  _exit(0);
}

TEST(SlipDesks, EightDesksSaveChangeDeleteAndApproveEachSlipWholeUnderItsOwnNumber) {
  test_support::run_desks(kSlips, "DISABLED_SlipDesk.Child", 8, 6);
}

class SlipStopped : public ::testing::TestWithParam<const char*> {};

TEST_P(SlipStopped, KilledBeforeEveryStatementTheSlipStaysWhole) {
  long runs = 0;
  test_support::stop_at_every_step(kSlips, "DISABLED_SlipStopped.Child", GetParam(), runs);
  std::cout << "killed runs: " << runs << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Actions, SlipStopped, ::testing::Values("save", "change", "delete", "approve"));

}  // namespace
}  // namespace dispatch_slips_test
