// Direct issues at many desks at once and at a desk killed before every
// statement (see tests/support/desk_day.h): issues of two lines, their
// quantities changed, deleted or approved.
#include <gtest/gtest.h>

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

MATERIALS_DESK_TESTS(Issue, kIssues);

}  // namespace
}  // namespace direct_issues_test
