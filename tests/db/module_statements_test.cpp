// Every statement the module sends, as it sends it, prepared against the
// application schema after the backend's translation into its dialect; a few
// are run for their results.
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/bill_number.h"
#include "common/operation_log.h"
#include "direct_issues/d_zemo1.h"
#include "direct_issues/d_zemo2.h"
#include "direct_issues/d_zemo_print.h"
#include "direct_issues/issue_statements.h"
#include "direct_receipts/d_clrkyb.h"
#include "direct_receipts/d_clrkyb_1.h"
#include "direct_receipts/d_clrkyb_print.h"
#include "direct_receipts/direct_receipt_statements.h"
#include "dispatch_slips/d_ccd.h"
#include "dispatch_slips/d_ccd1.h"
#include "dispatch_slips/d_ccdtj.h"
#include "dispatch_slips/d_ccr.h"
#include "dispatch_slips/slip_statements.h"
#include "outside/dropdown_objects.h"
#include "purchase_receipts/d_clrk.h"
#include "purchase_receipts/d_clrk_1.h"
#include "purchase_receipts/d_clrk_print.h"
#include "purchase_receipts/d_gys_order_xz.h"
#include "purchase_receipts/order_status_upkeep.h"
#include "purchase_receipts/receipt_statements.h"
#include "runtime/sql/transaction.h"
#include "tests/support/demo_db.h"

namespace rt::sql {
namespace {

// The parse result is dereferenced unchecked, so the text must be a valid decimal; it serves for
// literals in these tests.
Decimal dec(std::string_view text) { return *Decimal::parse(text); }

// Every statement the module sends, with host variables written :name, taken
// from the module itself so that what is tested is what is sent.
struct Statement {
  // The label is both what a failure prints and the key that sql_of looks up. Labels must differ,
  // since the first match wins.
  std::string sent_by;
  std::string sql;
};

using common::LogAction;
using purchase_receipts::OrderStatusUpkeep;
namespace purchases = purchase_receipts::statements;
namespace directs = direct_receipts::statements;
namespace issues = direct_issues::statements;
namespace slips = dispatch_slips::statements;

// Takes the select of each DataWindow definition and labels it with the definition's own name,
// which is why tests below ask for "d_ccd" or "d_gys_order_xz". A new definition is tested only
// once it is added to this list.
std::vector<Statement> objects() {
  std::vector<Statement> out;
  for (const rt::dw::Definition* d : {&purchase_receipts::d_clrk_1(),
                                      &purchase_receipts::d_clrk(),
                                      &purchase_receipts::d_clrk_print(),
                                      &purchase_receipts::d_gys_order_xz(),
                                      &direct_receipts::d_clrkyb_1(),
                                      &direct_receipts::d_clrkyb(),
                                      &direct_receipts::d_clrkyb_print(),
                                      &direct_issues::d_zemo1(),
                                      &direct_issues::d_zemo2(),
                                      &direct_issues::d_zemo_print(),
                                      &dispatch_slips::d_ccd(),
                                      &dispatch_slips::d_ccd1(),
                                      &dispatch_slips::d_ccdtj(),
                                      &dispatch_slips::d_ccr(),
                                      &outside::d_supplier(),
                                      &outside::d_gysb(),
                                      &outside::d_emloyee(),
                                      &outside::d_outer(),
                                      &outside::d_gc(),
                                      &outside::d_dzyj1(),
                                      &outside::d_guige(),
                                      &outside::d_ys(),
                                      &outside::d_unit()}) {
    out.push_back({d->name, d->select});
  }
  return out;
}

// The window name goes into the label after a comma and a space, giving for instance "log 新增,
// direct receipts"; sql_of needs exactly that text.
std::vector<Statement> logs(const char* window, const common::OperationLog& log) {
  return {{std::string("log 新增, ") + window, log.statement(LogAction::added)},
          {std::string("log 修改, ") + window, log.statement(LogAction::changed)},
          {std::string("log 删除, ") + window, log.statement(LogAction::deleted)}};
}

// Pairs the statement that reads the highest number with the one that asks whether a number is
// still unused; both come from the same sequence, so they concern the same bills.
std::vector<Statement> numbering(const char* window, const common::BillSequence& sequence) {
  return {{std::string("bill number, ") + window, sequence.max_statement},
          {std::string("bill number still unused, ") + window, common::BillNumber::unused_statement(sequence)}};
}

std::vector<Statement> approval(const char* window, const common::ApprovalStatements& statements) {
  return {{std::string("approval, ") + window, statements.approve},
          {std::string("withdrawal, ") + window, statements.withdraw}};
}

// The statements the windows send outside their DataWindows. The S and D labels are keys as well:
// the order completion test fetches S2 and S4 by them.
std::vector<Statement> windows() {
  return {
      {"date range, purchase receipts", purchases::kDateRange},
      {"supplier filter list, purchase receipts", purchases::kSuppliersOfReceipts},
      {"supplier validity, purchase receipts", purchases::kSupplierCount},
      {"settlement guard, purchase receipts", purchases::kSettlementGuard.count_statement()},
      {"order status S1", OrderStatusUpkeep::kReopenUnreceived},
      {"order status S2", OrderStatusUpkeep::kCompleteBillLines},
      {"order status S3", OrderStatusUpkeep::kReopenBillLines},
      {"order status S4", OrderStatusUpkeep::kCompleteOrders},
      {"order status S5", OrderStatusUpkeep::kReopenOrders},
      {"order status D2", OrderStatusUpkeep::kCompleteEveryLine},
      {"order status D3", OrderStatusUpkeep::kReopenEveryLine},
      {"order status, a removed line's order line complete", OrderStatusUpkeep::kCompleteRemovedLine},
      {"order status, a removed line's order line open", OrderStatusUpkeep::kReopenRemovedLine},
      {"date range, direct receipts", directs::kDateRange},
      {"supplier filter list, direct receipts", directs::kSuppliersOfReceipts},
      {"region rule, direct receipts", directs::kRegionOfUser},
      {"material lookup, direct receipts", directs::kMaterial},
      {"supplier validity, direct receipts", directs::kSupplierCount},
      {"settlement guard, direct receipts", directs::kSettlementGuard.count_statement()},
      {"date range, issues", issues::kDateRange},
      {"supplier filter list, issues", issues::kSuppliersOfIssues},
      {"region rule, issues", issues::kRegionOfUser},
      {"material lookup, issues", issues::kMaterial},
      {"stock lookup", issues::kStock},
      {"settlement guard, issues", issues::kSettlementGuard.count_statement()},
      {"date range, slips", slips::kDateRange},
      {"driver filter list", slips::kDrivers},
      {"settlement guard, slips", slips::kSettlementGuard.count_statement()},
  };
}

// The host's own, beside the module's.
const Statement kLogin{"login name", "SELECT empname FROM empoyee WHERE empcode = :code"};

const std::vector<Statement>& all_statements() {
  // Built once, on first use, by a lambda called on the spot. It must not change afterwards,
  // because sql_of hands out references to the strings inside.
  static const std::vector<Statement> all = [] {
    std::vector<Statement> out = objects();
    // Numbering and approval are listed for purchase receipts, direct receipts, issues and slips,
    // the log for direct receipts and issues alone.
    for (auto part : {windows(), logs("direct receipts", directs::kLog), logs("issues", issues::kLog),
                      numbering("purchase receipts", purchases::kBillSequence),
                      numbering("direct receipts", directs::kBillSequence), numbering("issues", issues::kBillSequence),
                      numbering("slips", slips::kSlipSequence), approval("receipts", purchases::kApproval),
                      approval("direct receipts", directs::kApproval), approval("issues", issues::kApproval),
                      approval("slips", slips::kApproval)}) {
      out.insert(out.end(), part.begin(), part.end());
    }
    out.push_back(kLogin);
    return out;
  }();
  return all;
}

const std::string& sql_of(std::string_view sent_by) {
  for (const auto& s : all_statements()) {
    if (sent_by == s.sent_by) return s.sql;
  }
  // An unknown label throws, so a mistyped or renamed one fails the test at once instead of
  // sending some other statement.
  throw std::invalid_argument(std::string(sent_by));
}

// The application schema, empty, made as the hosts make it.
class ApplicationSchema : public ::testing::Test {
 protected:
  // Nothing is committed here: the statements of a test share one transaction until it calls
  // commit itself.
  void run(const std::string& sql, const std::vector<Value>& params) {
    ASSERT_EQ(sqlca_.execute(sql, params), 0) << sql << ": " << sqlca_.sqlerrtext;
  }

  // The variable enters select_into as a null of the wanted type, so a caller that goes on to
  // as_long must ask for Type::Long. On failure the test is marked failed and the value is
  // returned all the same.
  Value one(const std::string& sql, const std::vector<Value>& params, Type as = Type::String) {
    Value v = Value::null(as);
    EXPECT_EQ(sqlca_.select_into(sql, params, {&v}), 0) << sql << ": " << sqlca_.sqlerrtext;
    return v;
  }

  // Stores one receipt line. An order_line of 0 ties it to no order, since the received totals
  // leave out 0; area is not set, so pf stays at whatever the schema gives it.
  void receive(const char* lsh, long long order_line, const char* qty) {
    run("insert into cl_rk (lsh, gys, qty, sbillno_id) values (:lsh, 'G001', :qty, :id)",
        {lsh, dec(qty), Value(order_line)});
  }

  // Has to stand before sqlca_: members are initialised in order of declaration, and the reference
  // is taken from this object.
  test_support::DemoDb db_{host::DatabaseContents::Empty};
  Transaction& sqlca_ = db_.sqlca();
};

TEST_F(ApplicationSchema, EveryStatementOfTheModulePreparesAfterTranslation) {
  for (const auto& s : all_statements()) {
    std::string sqlite = sqlca_.backend()->translate(s.sql);
    // Preparing resolves table and column names without running anything, so an empty schema is
    // enough to find a misspelt column or a construct the translation left unreadable.
    auto prepared = sqlca_.backend()->prepare(sqlite);
    EXPECT_TRUE(prepared) << s.sent_by << ": " << sqlca_.backend()->last_error().text << "\n  " << sqlite;
    if (prepared) {
      // A different count would mean that the translation lost or added a host variable, and the
      // values would no longer fit their places.
      EXPECT_EQ(prepared->parameter_count(), static_cast<int>(host_variable_names(s.sql).size())) << s.sent_by;
    }
  }
}

TEST_F(ApplicationSchema, LogRowsJoinLiteralsAndBillNumberInsideTheStatement) {
  struct Case {
    const char* sent_by;
    const char* nr;
  } cases[] = {
      {"log 新增, direct receipts", "材料入库单编号：0000000007材料入库单新增。"},
      {"log 删除, direct receipts", "材料入库单编号：0000000007材料入库单删除。"},
      {"log 修改, issues", "材料出库单编号：0000000007材料出库单修改。"},
  };
  DateTime now{{2026, 3, 1}, {10, 0, 0, 0}};
  for (const auto& c : cases) {
    // The values are bound by position: user name, user code, time and bill number.
    run(sql_of(c.sent_by), {"张三", "0001", now, "0000000007"});
    EXPECT_EQ(one("select nr from OptLog where id = :id", {Value(sqlca_.last_insert_id())}).debug(), c.nr);
    // Counts characters, not bytes: 8 before the number, 10 digits and 8 after it make 26, while
    // the same text takes 58 bytes in UTF-8.
    EXPECT_EQ(text_length(c.nr), 26);
  }
  // The microseconds are 0 and so leave no fraction in the text.
  EXPECT_EQ(one("select begtime from OptLog where id = 1", {}).debug(), "2026-03-01 10:00:00");
  EXPECT_EQ(sqlca_.commit(), 0);
}

TEST_F(ApplicationSchema, ALogRowForANullBillNumberHasANullText) {
  // In SQL, joining a text with null gives null, so the row is stored but its whole text is lost,
  // not just the number.
  run(sql_of("log 新增, direct receipts"), {"张三", "0001", DateTime{}, Value::null(Type::String)});
  EXPECT_TRUE(one("select nr from OptLog", {}).is_null());
}

TEST_F(ApplicationSchema, ReceiptsOfPointSevenAndPointOneCompleteAnOrderLineOfPointEight) {
  // The first row of an empty table gets id 1, which is the order line the two receipts below
  // name.
  run("insert into cgd (lsh, sl, khbh, shenghe_r, ddzt, zt) values ('CG01', :sl, 'G001', 'boss', '新订单', 0)",
      {dec("0.8")});
  // In binary floating point 0.7 + 0.1 comes to 0.7999999999999999, which is less than 0.8 and
  // would leave the line open for good; the sum has to be exact.
  receive("0000000001", 1, "0.7");
  receive("0000000001", 1, "0.1");
  // The order matters: S2 marks the order lines of this bill complete in zt, and S4 then derives
  // the order's ddzt from its lines.
  run(sql_of("order status S2"), {"0000000001"});
  run(sql_of("order status S4"), {});
  EXPECT_EQ(one("select zt from cgd where id = 1", {}, Type::Long).as_long(), 1);
  EXPECT_EQ(one("select ddzt from cgd where id = 1", {}).debug(), "已完成");
  Query picker = sqlca_.query(sql_of("d_gys_order_xz"), {"G001"});
  ASSERT_TRUE(picker.ok());
  ASSERT_EQ(picker.next(), StepResult::Row);
  EXPECT_EQ(picker.get(17, Type::Decimal).as_decimal(), dec("0.8"));  // rk_sl
  EXPECT_EQ(picker.get(18, Type::Decimal).debug(), "0");              // rk_pf: no area received
  EXPECT_EQ(sqlca_.commit(), 0);
}

TEST_F(ApplicationSchema, TheHighestBillNumberAndTheSettlementCountReadAsTheModuleUsesThem) {
  receive("0000000041", 0, "1");
  receive("0000000009", 0, "1");
  // Both bills get a settlement record, but the guard counts only those with lb '0': hence 1 for
  // bill 41 and 0 for bill 9 below.
  run("insert into yfk_gys (lb, lsh) values ('0', '0000000041')", {});
  run("insert into yfk_gys (lb, lsh) values ('1', '0000000009')", {});
  EXPECT_EQ(sqlca_.commit(), 0);
  Value lsh = one(sql_of("bill number, purchase receipts"), {});
  // Follows the numbering by hand: 41 + 1 is 42, nine zeros before it give 00000000042, and the
  // rightmost ten characters are 0000000042.
  EXPECT_EQ(righttext("000000000" + totext(todecimal(lsh) + Value(1)), 10).debug(), "0000000042");
  EXPECT_EQ(one(sql_of("settlement guard, purchase receipts"), {"0000000041"}, Type::Decimal).debug(), "1");
  EXPECT_EQ(one(sql_of("settlement guard, purchase receipts"), {"0000000009"}, Type::Decimal).debug(), "0");
}

TEST_F(ApplicationSchema, TheSlipListTakesItsTimeRangeAsBoundDatetimes) {
  const char* insert_slip = "insert into ccd (lsh, ccr, sj, zt) values (:lsh, '王师傅', :sj, '0')";
  run(insert_slip, {"0000000001", DateTime{{2026, 3, 1}, {23, 59, 59, 0}}});
  run(insert_slip, {"0000000002", DateTime{{2026, 3, 1}, {23, 59, 59, 500000}}});
  run(insert_slip, {"0000000003", DateTime{{2026, 3, 2}, {0, 0, 0, 0}}});
  EXPECT_EQ(sqlca_.commit(), 0);
  // The upper bound is the midnight that begins the next day, and it is exclusive. The slip at
  // 23:59:59.5 is therefore listed and the one at 00:00:00 on the 2nd is not; a bound of 23:59:59
  // would lose the former.
  Value from = todatetime(Date{2026, 3, 1}), to = todatetime(Date{2026, 3, 2});
  Query list = sqlca_.query(sql_of("d_ccd"), {"%", from, to, "%", "%"});
  ASSERT_TRUE(list.ok());
  std::vector<std::string> listed;
  while (list.next() == StepResult::Row) listed.push_back(list.get(2, Type::DateTime).debug());
  EXPECT_EQ(listed, (std::vector<std::string>{"2026-03-01 23:59:59", "2026-03-01 23:59:59.500000"}));
}

}  // namespace
}  // namespace rt::sql
