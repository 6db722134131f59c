// Direct issues at many desks at once and at a desk killed before every
// statement (see tests/support/desk_day.h): issues of two lines, their
// quantities changed, deleted or approved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "direct_issues/w_zemo.h"
#include "tests/support/desk_day.h"

namespace direct_issues_test {
namespace {

using direct_issues::w_zemo;

void enter_line(rt::ui::User& user, w_zemo& w, const char* material, const char* qty) {
  user.cell_dblclick(w.dw_2, 0, "");
  long line = w.dw_2.rowcount();
  user.cell_pick(w.dw_2, line, "cl_ck_clbh", material);
  user.cell_type(w.dw_2, line, "cl_ck_qty", qty);
}

const test_support::BillKind<w_zemo> kIssues{
    .window = "w_zemo",
    .table = "cl_ck",
    .lines = 2,
    .enter =
        [](rt::ui::User& user, w_zemo& w) {
          enter_line(user, w, "Z0001", "5");
          enter_line(user, w, "M0001", "2");
        },
    .change =
        [](rt::ui::User& user, w_zemo& w) {
          for (long line = 1; line <= w.dw_2.rowcount(); ++line) user.cell_type(w.dw_2, line, "cl_ck_qty", "3");
        },
    .changed_column = "qty",
    .changed_to = "3",
    .stored_bill = "0000000002",
    .new_bill = "0000000004",
};

TEST(DISABLED_IssueDesk, Child) {
  test_support::ChildDesk desk(test_support::open_backend(std::getenv("DESK_DB")));
  std::ofstream out(std::getenv("DESK_OUT"));
  test_support::desk_day(desk, kIssues, std::atoi(std::getenv("DESK_BILLS")), out);
  out.close();
  _exit(0);
}

TEST(DISABLED_IssueStopped, Child) {
  test_support::ChildDesk desk(test_support::stopping_backend());
  test_support::stopped_action(desk, kIssues, std::getenv("CRASH_ACTION"));
  _exit(0);
}

TEST(IssueDesks, EightDesksSaveChangeDeleteAndApproveEachBillWholeUnderItsOwnNumber) {
  test_support::run_desks(kIssues, "DISABLED_IssueDesk.Child", 8, 6);
}

class IssueStopped : public ::testing::TestWithParam<const char*> {};

TEST_P(IssueStopped, KilledBeforeEveryStatementTheBillStaysWhole) {
  long runs = 0;
  test_support::stop_at_every_step(kIssues, "DISABLED_IssueStopped.Child", GetParam(), runs);
  std::cout << "killed runs: " << runs << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Actions, IssueStopped, ::testing::Values("save", "change", "delete", "approve"));

}  // namespace
}  // namespace direct_issues_test
