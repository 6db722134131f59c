// The desk tests of a bill window, over every backend: desks at once, each
// a child process saving new bills, changing and saving them again, then
// deleting or approving them; and a desk killed before every statement of
// a save, a change, a delete and an approval. A bill window's test file
// describes its bill kind (how a desk enters and changes a bill, where the
// lines are stored) and runs these on it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/child_desks.h"

namespace test_support {

template <typename W>
struct BillKind {
  const char* window;  // "w_clrkyb"
  const char* table;   // the table of its lines: "cl_rk"
  long lines;          // the lines of a bill a desk enters
  // After 新增: the header and the lines of a new bill.
  std::function<void(rt::ui::User&, W&)> enter;
  // Sets `changed_column` of every line of the loaded bill to `changed_to`.
  std::function<void(rt::ui::User&, W&)> change;
  const char* changed_column;
  const char* changed_to;   // as rows_text shows it
  const char* stored_bill;  // a bill of the demo data the desk may change, delete and approve
  const char* new_bill;     // the number the demo data's next bill gets
};

// The window in full editing (""), or as the approver's ("sh") with the 审核
// button the host shows.
template <typename W>
W& open_window(ChildDesk& desk, const BillKind<W>& kind, const char* mode) {
  W& w = dynamic_cast<W&>(*desk.user.open(kind.window, rt::Value(mode)));
  w.cb_7.visible = *mode != '\0';
  return w;
}

// Highlights the bill's row of the bill list (loading its lines); false when it is not listed.
template <typename W>
bool highlight(ChildDesk& desk, W& w, const rt::Value& lsh) {
  for (long row = 1; row <= w.dw_1.rowcount(); ++row) {
    if (w.dw_1.getitemstring(row, "lsh") == lsh) return desk.user.cell_click(w.dw_1, row, "lsh");
  }
  return false;
}

// One action of a desk: "<action> <bill> <last notice or none>" on `out`.
template <typename W>
void act(ChildDesk& desk, W& w, std::ostream& out, const char* action, const std::function<void()>& moves) {
  desk.dialogs.clear();
  moves();
  std::string notice = desk.dialogs.shown().empty() ? "none" : desk.dialogs.shown().back().text;
  std::string bill = w.lsh.debug();
  out << action << " " << (bill.empty() ? "-" : bill) << " " << notice << std::endl;
}

// The bill searched for and highlighted in a window opened in `mode`, then
// `moves` made on it (a question they meet answered yes); the window is
// closed after.
template <typename W>
void on_listed_bill(ChildDesk& desk, const BillKind<W>& kind, const char* mode, const std::string& lsh,
                    const std::function<void(W&)>& moves) {
  W& w = open_window(desk, kind, mode);
  desk.user.click(w.cb_1);
  if (highlight(desk, w, rt::Value(lsh))) moves(w);
  desk.user.close(w);
}

// A desk's day, in a child: `bills` times a new bill saved, changed and
// saved again, then deleted (every third) or, in the approver's window,
// approved.
template <typename W>
void desk_day(ChildDesk& desk, const BillKind<W>& kind, int bills, std::ostream& out) {
  rt::ui::User& user = desk.user;
  for (int i = 0; i < bills; ++i) {
    W& w = open_window(desk, kind, "");
    act(desk, w, out, "save", [&] {
      user.click(w.cb_2);
      kind.enter(user, w);
      user.click(w.cb_4);
    });
    std::string lsh = w.lsh.debug();
    act(desk, w, out, "change", [&] {
      if (!highlight(desk, w, w.lsh)) return;
      kind.change(user, w);
      user.click(w.cb_4);
    });
    user.close(w);
    bool deleting = i % 3 == 2;
    on_listed_bill<W>(desk, kind, deleting ? "" : "sh", lsh, [&](W& listed) {
      act(desk, listed, out, deleting ? "delete" : "approve", [&] {
        desk.dialogs.queue_answer(1);
        user.click(deleting ? listed.cb_3 : listed.cb_7);
      });
    });
  }
  for (const auto& e : desk.app.runtime_errors()) out << "error - " << e.what << std::endl;
}

// One action on a desk that CRASH_AT kills before a statement, in a child.
template <typename W>
void stopped_action(ChildDesk& desk, const BillKind<W>& kind, const std::string& action) {
  rt::ui::User& user = desk.user;
  if (action == "save") {
    W& w = open_window(desk, kind, "");
    user.click(w.cb_2);
    kind.enter(user, w);
    user.click(w.cb_4);
    return;
  }
  on_listed_bill<W>(desk, kind, action == "approve" ? "sh" : "", kind.stored_bill, [&](W& w) {
    if (action == "change") kind.change(user, w);
    desk.dialogs.queue_answer(1);
    user.click(action == "change" ? w.cb_4 : action == "delete" ? w.cb_3 : w.cb_7);
  });
}

// What the desks reported, read once all have ended.
struct DeskReports {
  long saves = 0;                     // new bills told 存盘成功！
  std::map<std::string, int> kept;    // per number: its saves less its deletes
  std::vector<std::string> troubles;  // every action not told its success, and every runtime error
};

inline DeskReports read_desk_reports(const std::vector<std::string>& reports) {
  const std::set<std::string> successes = {"存盘成功！", "审核成功!"};
  DeskReports r;
  for (const std::string& report : reports) {
    std::istringstream in(report);
    for (std::string action, bill, notice; in >> action >> bill && std::getline(in, notice);) {
      notice = notice.empty() ? notice : notice.substr(1);
      if (successes.count(notice) == 0) r.troubles.push_back(action + " " + bill + " " + notice);
      if (action == "save" && notice == "存盘成功！") ++r.saves, ++r.kept[bill];
      if (action == "delete" && notice == "存盘成功！") --r.kept[bill];
    }
  }
  return r;
}

// The lines of bill `lsh` of a kind, as rows_text gives `columns` of them.
template <typename W>
std::string bill_lines(rt::sql::Transaction& tx, const BillKind<W>& kind, const std::string& lsh,
                       const std::string& columns) {
  return rows_text(tx, "SELECT " + columns + " FROM " + kind.table + " WHERE lsh = '" + lsh + "' ORDER BY id");
}

// `desks` desks at once, each a day of `bills`: every save told 存盘成功！
// under a number no stored bill has, every action told its success, and
// what the table holds is exactly what the desks were told.
template <typename W>
void run_desks(const BillKind<W>& kind, const char* child_test, int desks, int bills) {
  DemoDb db;
  DeskReports r =
      read_desk_reports(run_desks_at_once(child_test, desks, db.path(), {"DESK_BILLS=" + std::to_string(bills)}));
  EXPECT_EQ(r.saves, desks * bills);
  for (const std::string& trouble : r.troubles) ADD_FAILURE() << trouble;
  std::string changed;
  for (long line = 0; line < kind.lines; ++line) changed.append(line ? " " : "").append(kind.changed_to).append("|1");
  // A number is given again only once its bill was deleted (the top number is).
  for (const auto& [number, kept] : r.kept) {
    EXPECT_TRUE(kept == 0 || kept == 1) << number << " stored " << kept << " times over";
    EXPECT_EQ(bill_lines(db.sqlca(), kind, number, std::string(kind.changed_column) + ", sh"), kept ? changed : "")
        << number;
  }
}

// The values of `changed_column` and of `sh` that the lines of a bill hold, each once.
struct LineValues {
  std::set<std::string> changed, approved;
};

inline LineValues line_values(const std::string& lines) {
  LineValues v;
  std::istringstream rows(lines);
  for (std::string row; rows >> row;) {
    v.changed.insert(row.substr(0, row.find('|')));
    v.approved.insert(row.substr(row.find('|') + 1));
  }
  return v;
}

// The lines of a bill `action` was stopped in: all changed or none, all
// approved or none, and once it ran through, changed or approved as it asks.
template <typename W>
void expect_lines_alike(const BillKind<W>& kind, const std::string& action, bool unchanged, const LineValues& v,
                        bool ran_through) {
  const std::set<std::string> changed = {kind.changed_to};
  if (action == "change") {
    EXPECT_TRUE(unchanged || v.changed == changed) << "some lines changed, others not";
  }
  EXPECT_LE(v.approved.size(), 1u) << "some lines approved, others not";
  if (ran_through && action == "change") {
    EXPECT_EQ(v.changed, changed);
  }
  if (ran_through && action == "approve") {
    EXPECT_EQ(v.approved, std::set<std::string>{"1"});
  }
}

// Kills a desk before each statement of `action` in turn, on a fresh demo
// database each time, until the action runs through: besides the bill being
// always wholly there or wholly gone, its lines are all changed or none, all
// approved or none. Adds the runs made to `runs`.
template <typename W>
void stop_at_every_step(const BillKind<W>& kind, const char* child_test, const std::string& action, long& runs) {
  const std::string bill = action == "save" ? kind.new_bill : kind.stored_bill;
  const std::string columns = std::string(kind.changed_column) + ", sh";
  std::string before;
  runs += stop_before_every_statement({
      .child_test = child_test,
      .action = action,
      .table = kind.table,
      .lsh = bill,
      .saved_lines = kind.lines,
      .step_limit = 300,
      .prepare = [&](DemoDb& db) { before = bill_lines(db.sqlca(), kind, bill, columns); },
      .check =
          [&](DemoDb& db, const std::string& when, bool ran_through) {
            std::string stored = bill_lines(db.sqlca(), kind, bill, columns);
            SCOPED_TRACE(when + ": " + stored);
            expect_lines_alike(kind, action, stored == before, line_values(stored), ran_through);
          },
  });
}

}  // namespace test_support

// The desk tests of bill kind `kind` (a BillKind), named after `Name`: the
// two children's bodies, sixteen desks at once, and a desk killed before every
// statement of each action, the number of killed runs printed.
#define MATERIALS_DESK_TESTS(Name, kind)                                                         \
  TEST(DISABLED_##Name##Desk, Child) {                                                           \
    test_support::ChildDesk desk(test_support::open_backend(std::getenv("DESK_DB")));            \
    std::ofstream out(std::getenv("DESK_OUT"));                                                  \
    test_support::desk_day(desk, kind, std::atoi(std::getenv("DESK_BILLS")), out);               \
    out.close();                                                                                 \
    _exit(0);                                                                                    \
  }                                                                                              \
  TEST(DISABLED_##Name##Stopped, Child) {                                                        \
    test_support::ChildDesk desk(test_support::stopping_backend());                              \
    test_support::stopped_action(desk, kind, std::getenv("CRASH_ACTION"));                       \
    _exit(0);                                                                                    \
  }                                                                                              \
  TEST(Name##Desks, SixteenDesksSaveChangeDeleteAndApproveEachBillWholeUnderItsOwnNumber) {      \
    test_support::run_desks(kind, "DISABLED_" #Name "Desk.Child", 16, 10);                       \
  }                                                                                              \
  class Name##Stopped : public ::testing::TestWithParam<const char*> {};                         \
  TEST_P(Name##Stopped, KilledBeforeEveryStatementTheBillStaysWhole) {                           \
    long runs = 0;                                                                               \
    test_support::stop_at_every_step(kind, "DISABLED_" #Name "Stopped.Child", GetParam(), runs); \
    std::cout << "killed runs: " << runs << std::endl;                                           \
  }                                                                                              \
  INSTANTIATE_TEST_SUITE_P(Actions, Name##Stopped, ::testing::Values("save", "change", "delete", "approve"))
