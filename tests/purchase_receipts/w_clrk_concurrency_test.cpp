// Sixteen desks at once on one database, each a process of its own saving 25
// new purchase receipts of two order lines: every save reported 存盘成功！ is
// stored whole under a number no other bill has, a save reported 存盘失败！
// left nothing, no user is told of a lock, and the order states stored equal
// what the upkeep rules give from the stored lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "purchase_receipts/w_clrk.h"
#include "purchase_receipts/w_clrk_xz.h"
#include "tests/purchase_receipts/child_desk.h"

namespace purchase_receipts_test {
namespace {

constexpr int kDesks = 16;
constexpr int kReceiptsPerDesk = 25;
// Of supplier G003, with 500 and 300 ordered and nothing received: the second
// is completed on the way.
constexpr const char* kSupplier = "G003";
constexpr long kOrderLines[] = {8, 9};

// 新增, the supplier, both order lines from the picker with 1 received on each, 保存.
void enter_receipt(ChildDesk& desk, purchase_receipts::w_clrk& w) {
  rt::ui::User& user = desk.user;
  user.click(w.cb_2);
  user.cell_pick(w.dw_1, 1, "gys", kSupplier);
  user.cell_dblclick(w.dw_2, 0, "");
  auto& picker = dynamic_cast<purchase_receipts::w_clrk_xz&>(*desk.app.find_open("w_clrk_xz"));
  for (long row = 1; row <= picker.dw_1.rowcount(); ++row) {
    for (long id : kOrderLines) {
      if (picker.dw_1.getitemdecimal(row, "id") == rt::Value(id)) user.cell_tick(picker.dw_1, row, "xz");
    }
  }
  user.click(picker.cb_1);
  for (long line = 1; line <= w.dw_2.rowcount(); ++line) user.cell_type(w.dw_2, line, "cl_rk_qty", "1");
  user.click(w.cb_4);
}

// Run only as a child: one line per save in DESK_OUT, "<notice> <number>",
// then one line per runtime error, "error <text>".
TEST(DISABLED_ConcurrentDesk, Child) {
  ChildDesk desk(test_support::open_backend(std::getenv("DESK_DB")));
  std::ofstream out(std::getenv("DESK_OUT"));
  auto& w = dynamic_cast<purchase_receipts::w_clrk&>(*desk.user.open("w_clrk", rt::Value("")));
  size_t told = 0;
  for (int i = 0; i < kReceiptsPerDesk; ++i) {
    desk.dialogs.clear();
    enter_receipt(desk, w);
    std::string notice = desk.dialogs.shown().empty() ? "none" : desk.dialogs.shown().back().text;
    out << notice << " " << w.lsh.debug() << std::endl;
    for (; told < desk.app.runtime_errors().size(); ++told)
      out << "error " << desk.app.runtime_errors()[told].what << std::endl;
  }
  out.close();
  _exit(0);
}

struct Outcomes {
  std::multiset<std::string> saved;  // the numbers of the saves told 存盘成功！
  int failed = 0;
  std::vector<std::string> errors;
};

Outcomes read_reports(const std::vector<std::string>& reports) {
  Outcomes o;
  for (const std::string& report : reports) {
    std::istringstream in(report);
    for (std::string notice, rest; in >> notice && std::getline(in, rest);) {
      if (notice == "存盘成功！") o.saved.insert(rest.substr(1));
      if (notice == "error") o.errors.push_back(rest);
      if (notice != "存盘成功！" && notice != "error") ++o.failed;
    }
  }
  return o;
}

TEST(ConcurrentDesks, EverySaveIsStoredWholeUnderItsOwnNumberAndTheOrderStatesFollowTheLines) {
  test_support::DemoDb db;
  long long lines_before =
      test_support::query_value(db.sqlca(), "SELECT count(*) FROM cl_rk", {}, rt::Type::Long).as_long();
  Outcomes o = read_reports(test_support::run_desks_at_once("DISABLED_ConcurrentDesk.Child", kDesks, db.path()));

  EXPECT_EQ(o.saved.size() + o.failed, static_cast<size_t>(kDesks * kReceiptsPerDesk));
  EXPECT_EQ(o.failed, 0) << "every desk's save waits for the others";
  for (const std::string& e : o.errors) EXPECT_EQ(e.find("lock"), std::string::npos) << e;
  EXPECT_EQ(std::set<std::string>(o.saved.begin(), o.saved.end()).size(), o.saved.size()) << "a number given twice";
  for (const std::string& number : std::set<std::string>(o.saved.begin(), o.saved.end())) {
    EXPECT_EQ(
        test_support::query_value(db.sqlca(), "SELECT count(*) FROM cl_rk WHERE lsh = :lsh", {number}, rt::Type::Long)
            .as_long(),
        2)
        << number;
  }
  EXPECT_EQ(test_support::query_value(db.sqlca(), "SELECT count(*) FROM cl_rk", {}, rt::Type::Long).as_long(),
            lines_before + 2 * static_cast<long long>(o.saved.size()))
      << "a failed save left lines";
  OrderStates::expect_follow_the_lines(db.sqlca(), "after the desks");
}

}  // namespace
}  // namespace purchase_receipts_test
