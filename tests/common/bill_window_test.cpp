// The bill-window base and the shared steps, driven through a window of the
// tests' own that derives from it over the demo's issue lines: the standard
// handlers as the user meets them (open, access modes, bill loading, the
// new/cancel toggle, exit, approval), the line-grid helpers, the bill
// delete and print, and the material bill save with its log rows.
#include "common/bill_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/bill_delete.h"
#include "common/bill_print.h"
#include "common/line_grid.h"
#include "common/material_bill_save.h"
#include "common/window_layout.h"
#include "outside/app_globals.h"
#include "outside/dropdown_objects.h"
#include "outside/w_dw_print_preview.h"
#include "runtime/call_failed.h"
#include "runtime/dw/definition.h"
#include "runtime/ui/application.h"
#include "runtime/ui/user.h"
#include "runtime/ui/vtable.h"
#include "tests/seams/faulty_backend.h"
#include "tests/seams/fixed_clock.h"
#include "tests/support/demo_db.h"

namespace {

using rt::Type;

// Builds both spellings of a column from one short name: qty becomes cl_ck_qty for the handlers
// and cl_ck.qty for the database.
rt::dw::Column line(const char* name, Type type, int places = 0) {
  return {.name = std::string("cl_ck_") + name,
          .dbname = std::string("cl_ck.") + name,
          .type = type,
          .places = places,
          .tab = 10,
          .updatable = true};
}

// One row per stored issue bill.
const rt::dw::Definition& probe_bills() {
  // DISTINCT folds the lines of a bill into one row only while they agree in all five selected
  // columns; a line with another date would list its bill twice.
  static const rt::dw::Definition def{
      .name = "t_probe_bills",
      .select = "SELECT DISTINCT lsh , rkrq , zt , gys , djr FROM cl_ck WHERE lsh like :a1 ORDER BY lsh",
      .arguments = {{"a1", Type::String}},
      .columns = {{.name = "lsh", .dbname = "cl_ck.lsh", .tab = 10},
                  {.name = "rkrq", .dbname = "cl_ck.rkrq", .type = Type::DateTime, .tab = 20},
                  {.name = "zt", .dbname = "cl_ck.zt", .tab = 30},
                  {.name = "gys", .dbname = "cl_ck.gys", .tab = 40},
                  {.name = "djr", .dbname = "cl_ck.djr", .tab = 50}},
  };
  return def;
}

// The lines of one bill, with the red "×" and the amount compute the line
// handlers expect.
const rt::dw::Definition& probe_lines() {
  // The lambda lets the id column be adjusted before the definition becomes const, and the static
  // keeps it alive for every window that refers to it.
  static const rt::dw::Definition def = [] {
    rt::dw::Column id = line("id", Type::Decimal);
    // The id differs from the other columns as the row's key and as an identity value, which the
    // database assigns on insert.
    id.key = id.identity = true;
    id.tab = 0;
    return rt::dw::Definition{
        .name = "t_probe_lines",
        .select = "SELECT id , lsh , gys , rkrq , djr , qty , dj , je FROM cl_ck WHERE lsh = :a1 ORDER BY id",
        .arguments = {{"a1", Type::String}},
        .columns = {id, line("lsh", Type::String), line("gys", Type::String), line("rkrq", Type::DateTime),
                    line("djr", Type::String), line("qty", Type::Decimal, 3), line("dj", Type::Decimal, 4),
                    line("je", Type::Decimal, 2)},
        .computes = {{.name = "compute_1", .expression = "'×'", .type = Type::String},
                     {.name = "compute_2", .expression = "cl_ck_qty * cl_ck_dj"}},
        .objects = {{.name = "t_title", .kind = rt::dw::ObjectKind::text, .band = rt::dw::BandKind::header}},
        .update_table = "cl_ck",
    };
  }();
  return def;
}

// Both statements select by lsh alone, so one click reaches every line of the bill. The second
// takes the approval back by clearing the user and the time along with the flag.
constexpr common::ApprovalStatements kApproval{
    "update cl_ck SET sh = 1, shr = :gs_userid, shsj = :shsj Where lsh = :htbh",
    "update cl_ck SET sh = 0, shr = '', shsj = null Where lsh = :htbh"};
constexpr common::SettlementGuard kGuard{"select count(*) from yfk_gys where lb = '0' and lsh = :lsh"};
constexpr common::BillSequence kSequence{"cl_ck", "SELECT Max ( lsh ) From cl_ck"};
constexpr common::OperationLog kLog{"材料出库单"};
constexpr common::line_grid::Columns kLineColumns{"cl_ck_clbh", "cl_ck_jgcs", "cl_ck_qty", "cl_ck_dj", "cl_ck_je"};

constexpr common::ListRefill kSuppliers{.statement = "select distinct suppliercode , jc from supplier", .columns = 2};
// The constants serve as reference template arguments of w_probe, so they need static storage.
// kSlip repeats kBill except for keeps_supplier, which makes any difference between the two
// windows in a test come from that one setting.
constexpr common::BillWindow::Differences kBill{.date_range = "SELECT Min ( rkrq ) , Max ( rkrq ) From cl_ck",
                                                .party_list = kSuppliers,
                                                .approval = kApproval,
                                                .settlement_guard = kGuard};
constexpr common::BillWindow::Differences kSlip{.date_range = "SELECT Min ( rkrq ) , Max ( rkrq ) From cl_ck",
                                                .party_list = kSuppliers,
                                                .approval = kApproval,
                                                .settlement_guard = kGuard,
                                                .keeps_supplier = false};

// Taking the differences as a template argument gives each set its own window class with a default
// constructor. The class supplies search, delete, save, print and the line grid handlers; the
// new/cancel, exit and approval buttons run what the base provides.
template <const common::BillWindow::Differences& D>
class w_probe : public common::BillWindow {
 public:
  w_probe() : BillWindow(D) {
    common::window_layout::button_column(*this);
    common::window_layout::datawindows(*this, probe_bills(), probe_lines());
  }
  // The pattern % matches every bill number, so a search lists all bills. end_search then puts the
  // window back to no current bill and no lines, as the tests that click twice confirm.
  long cb_1_clicked() override {
    dw_1.retrieve("%");
    return end_search();
  }
  long cb_3_clicked() override {
    common::BillDelete(*this).run();
    return message().eventresult;
  }
  // run gives an optional result; when it holds no value, the event result already in the message
  // is returned instead.
  long cb_4_clicked() override {
    return common::MaterialBillSave(
               *this, {.lines = "cl_ck", .sequence = kSequence, .date_missing = "出库时间不能为空", .log = &kLog})
        .run()
        .value_or(message().eventresult);
  }
  // The last argument is the number of lines on a page, to which the printed bill is filled up.
  long cb_5_clicked() override {
    common::BillPrint::print(*this, dw_2, lsh, {"t_title", "材料出库单"}, 4);
    return message().eventresult;
  }
  // The cross is looked at only when take_click returns true, so a click it turns down can never
  // lead to a deletion.
  long dw_2_clicked(const rt::EventArgs& a) override {
    if (common::line_grid::take_click(*this, a)) common::line_grid::delete_on_cross(*this, a);
    return message().eventresult;
  }
  // Row 0 appends the new line after the last one, which is how the tests add lines to a bill.
  long dw_2_doubleclicked(const rt::EventArgs&) override { return dw_2.insertrow(0); }
  // This is no override, so it is reached only through the extra handler row that vtable_of adds
  // for dw_2. The typed text is accepted first so that the row already holds it when the amount is
  // worked out.
  long dw_2_editchanged(const rt::EventArgs& a) {
    dw_2.accepttext();
    common::line_grid::follow_keystroke(dw_2, a, kLineColumns);
    return message().eventresult;
  }
};

using w_probe_bill = w_probe<kBill>;
using w_probe_slip = w_probe<kSlip>;

// The static entry is built once for each window class, so the name passed on the first call stays
// for that class and later names are ignored. The returned pointer is valid until the program
// ends.
template <typename W>
const rt::ui::VtableInfo* vtable_of(const char* name) {
  static const rt::ui::VtableInfo info{
      name, &rt::ui::make_window<W>,
      W::handler_rows(name, {{"dw_2", rt::Event::editchanged, rt::ui::handler<&W::dw_2_editchanged>}})};
  return &info;
}

class BillWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    outside::register_objects();
    app.register_window(vtable_of<w_probe_bill>("w_probe_bill"));
    app.register_window(vtable_of<w_probe_slip>("w_probe_slip"));
    app.register_window(getVtableInfo_w_dw_print_preview());
    outside::set_application(&app);
    // The reset has to come before the user is set, or it would wipe the user code and name again.
    outside::reset_globals();
    outside::gs_userid = "0001";
    outside::sys_user = "张伟";
  }
  // The application is a member of the fixture and dies with it, so the global pointer to it must
  // be cleared here.
  void TearDown() override {
    outside::reset_globals();
    outside::set_application(nullptr);
  }

  // The class and the registered name must be given as a pair: the cast to a reference throws
  // std::bad_cast when the opened window is of another class.
  template <typename W = w_probe_bill>
  W& open(const rt::Value& mode = rt::Value(""), const char* name = "w_probe_bill") {
    return dynamic_cast<W&>(*user.open(name, mode));
  }
  // Rows count from 1 and the list is ordered by bill number, so in the demo data row 2 is bill
  // 0000000002. The search must come first, because the list has no rows to click before it.
  w_probe_bill& loaded(long row, const rt::Value& mode = rt::Value("")) {
    w_probe_bill& w = open(mode);
    EXPECT_TRUE(user.click(w.cb_1));
    EXPECT_TRUE(user.cell_click(w.dw_1, row, "lsh"));
    return w;
  }
  // Reads over the connection the window itself writes on, so it would show uncommitted rows as
  // well. That is why tests of a write also check that in_write is false.
  std::string stored(const std::string& sql) { return test_support::rows_text(db.sqlca(), sql); }
  std::string last_notice() const { return dialogs.shown().empty() ? "" : dialogs.shown().back().text; }

  // The order of these members matters: the application refers to the database, dialogs and clock,
  // and the user refers to the application. Each is built after what it needs and destroyed before
  // it.
  test_support::DemoDb db;
  rt::ui::ScriptedDialogs dialogs;
  rt::ui::FixedClock clock{rt::DateTime{{2026, 3, 20}, {9, 30, 5}}};
  rt::ui::Application app{db.sqlca(), dialogs, clock};
  rt::ui::User user{app};
};

// The empty mode enables new, delete and save, "sh" enables only approval, and "visit" enables
// none of these four. The two dates are the earliest and latest rkrq stored in the demo issues.
TEST_F(BillWindowTest, OpeningPresetsTheStoredDateRangeAndTheAccessModeDecidesTheButtons) {
  struct Case {
    const char* mode;
    bool editing, approving;
  };
  for (const Case& c : {Case{"", true, false}, Case{"visit", false, false}, Case{"sh", false, true}}) {
    w_probe_bill& w = open(c.mode);
    EXPECT_EQ(w.uo_2.of_getdate(), rt::Value(rt::Date{2026, 3, 4})) << c.mode;
    EXPECT_EQ(w.uo_3.of_getdate(), rt::Value(rt::Date{2026, 3, 10})) << c.mode;
    for (const outside::uo_xpbutton1* b : {&w.cb_2, &w.cb_3, &w.cb_4}) EXPECT_EQ(b->enabled, c.editing) << c.mode;
    EXPECT_EQ(w.cb_7.enabled, c.approving) << c.mode;
    EXPECT_EQ(w.variable("is_type"), rt::Value(c.mode)) << c.mode;
    user.close(w);
  }
}

TEST_F(BillWindowTest, AWindowThatKeepsNoSupplierListsNeitherItsSupplierNorTheSavedStatus) {
  w_probe_bill& bill = open();
  EXPECT_EQ(bill.variable_names(), (std::vector<std::string>{"is_type", "zt", "rkzt", "lsh", "khcode"}));
  w_probe_slip& slip = open<w_probe_slip>(rt::Value(""), "w_probe_slip");
  EXPECT_EQ(slip.variable_names(), (std::vector<std::string>{"is_type", "zt", "lsh"}));
  // A variable the window does not list raises CallFailed when asked for; it does not read as
  // null.
  EXPECT_THROW(slip.variable("khcode"), rt::CallFailed);
}

TEST_F(BillWindowTest, ClickingABillMakesItCurrentAndShowsItsLines) {
  w_probe_bill& w = loaded(2);
  EXPECT_EQ(w.lsh, rt::Value("0000000002"));
  EXPECT_EQ(w.dw_2.rowcount(), 2);
  EXPECT_EQ(w.dw_1.getselectedrow(0), 2);
  // The second search drops the current bill and its lines, so a later delete or print cannot act
  // on a bill that is no longer highlighted.
  EXPECT_TRUE(user.click(w.cb_1));
  EXPECT_EQ(w.lsh, rt::Value(""));
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_EQ(w.zt, rt::Value("edit"));
}

// One button serves as both new and cancel, and its caption tells which comes next. Cancelling
// does not search again, so the list stays empty although bills were listed before the first
// click.
TEST_F(BillWindowTest, NewStartsAHeaderDatedNowAndCancelLeavesTheNewStateWithNothingListed) {
  w_probe_bill& w = loaded(1);
  ASSERT_TRUE(user.click(w.cb_2));
  EXPECT_EQ(w.zt, rt::Value("new"));
  EXPECT_EQ(w.dw_1.rowcount(), 1);
  EXPECT_EQ(w.dw_2.rowcount(), 0);
  EXPECT_EQ(w.dw_1.getitem(1, "rkrq"), rt::Value(rt::DateTime{{2026, 3, 20}, {9, 30, 5}}));
  EXPECT_EQ(w.cb_2.text, "取消");
  // The negated "or" demands that both buttons are disabled, while the "and" after cancelling
  // demands that both are enabled.
  EXPECT_FALSE(w.cb_1.enabled || w.cb_3.enabled);
  ASSERT_TRUE(user.click(w.cb_2));
  EXPECT_EQ(w.zt, rt::Value("edit"));
  EXPECT_EQ(w.dw_1.rowcount(), 0);
  EXPECT_EQ(w.cb_2.text, "新增");
  EXPECT_TRUE(w.cb_1.enabled && w.cb_3.enabled);
}

TEST_F(BillWindowTest, ExitClosesTheWindowWithoutAsking) {
  w_probe_bill& w = open();
  EXPECT_TRUE(user.click(w.cb_6));
  EXPECT_TRUE(app.open_windows().empty());
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(BillWindowTest, ApprovalWritesEveryLineOfTheHighlightedBillAndTurnsTheCaption) {
  w_probe_bill& w = loaded(2, "sh");
  w.cb_7.visible = true;  // shown where approvers work
  w.cb_7.text = "审核";
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(last_notice(), "审核成功!");
  EXPECT_EQ(w.cb_7.text, "反审");
  // Bill 0000000002 has two lines, so the same text is expected twice: fields are joined by a bar
  // and rows by a blank. The user is gs_userid and the time comes from the fixed clock.
  EXPECT_EQ(stored("select sh, shr, shsj from cl_ck where lsh = '0000000002'"),
            "1|0001|2026-03-20 09:30:05 1|0001|2026-03-20 09:30:05");
  // The read above would pass on an uncommitted update too; only this check shows that the write
  // was ended.
  EXPECT_FALSE(db.sqlca().in_write());
}

TEST_F(BillWindowTest, ApprovalWithoutAHighlightedBillAsksForOneAndWritesNothing) {
  w_probe_bill& w = open("sh");
  w.cb_7.visible = true;
  ASSERT_TRUE(user.click(w.cb_1));
  ASSERT_TRUE(user.click(w.cb_7));
  EXPECT_EQ(last_notice(), "请先选择要审核的出库单！");
  // The demo data already holds two approved lines, so an unchanged count of 2 shows that nothing
  // was written.
  EXPECT_EQ(stored("select count(*) from cl_ck where sh = 1"), "2");
}

TEST_F(BillWindowTest, TheLineGridFollowsKeystrokesAndRemovesALineOnlyOutsideBrowsing) {
  w_probe_bill& w = loaded(2);
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_ck_qty", "4"));
  // The amount follows from quantity times price: the line's price is 18.5, and 4 x 18.5 = 74.
  EXPECT_EQ(w.dw_2.getitem(1, "cl_ck_je").debug(), "74");
  // The answer must be queued before the click that raises the question; 1 confirms and 2
  // declines.
  dialogs.queue_answer(1);
  ASSERT_TRUE(user.cell_click(w.dw_2, 2, "compute_1"));
  EXPECT_EQ(last_notice(), "是否确认删除此条记录");
  EXPECT_EQ(w.dw_2.rowcount(), 1);
  // The removed line moves to the deleted rows and stays in the database, since nothing has been
  // saved yet. That is why the same bill shows two lines again when it is reopened below.
  EXPECT_EQ(w.dw_2.deletedcount(), 1);
  user.close(w);

  w_probe_bill& browsing = loaded(2, "visit");
  // The question from the first half is still among the shown dialogs, so last_notice could not
  // tell whether a new one appeared. Comparing the counts can.
  std::size_t shown = dialogs.shown().size();
  ASSERT_TRUE(user.cell_click(browsing.dw_2, 2, "compute_1"));
  EXPECT_EQ(dialogs.shown().size(), shown);
  EXPECT_EQ(browsing.dw_2.rowcount(), 2);
  EXPECT_EQ(browsing.dw_2.getselectedrow(0), 2);
}

// The demo's highest issue is 0000000003, so the new bill becomes 0000000004. Of the two lines
// added, the one with quantity 0 counts as empty and is dropped, which leaves one stored row with
// quantity 3.
TEST_F(BillWindowTest, ANewBillIsSavedWithoutItsEmptyLinesUnderTheNextNumberAndLoggedTwice) {
  w_probe_bill& w = open();
  ASSERT_TRUE(user.click(w.cb_2));
  ASSERT_TRUE(user.cell_dblclick(w.dw_2, 0, ""));
  ASSERT_TRUE(user.cell_dblclick(w.dw_2, 0, ""));
  ASSERT_TRUE(user.cell_type(w.dw_2, 1, "cl_ck_qty", "3"));
  ASSERT_TRUE(user.cell_type(w.dw_2, 2, "cl_ck_qty", "0"));
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(last_notice(), "存盘成功！");
  EXPECT_EQ(w.lsh, rt::Value("0000000004"));
  EXPECT_EQ(w.dw_1.getitem(1, "lsh"), rt::Value("0000000004"));
  EXPECT_EQ(w.zt, rt::Value("edit"));
  // The stored line carries the header's date and the user code, neither of which was typed into
  // the line.
  EXPECT_EQ(stored("select qty, djr, rkrq from cl_ck where lsh = '0000000004'"), "3|0001|2026-03-20 09:30:05");
  // A single save of a new bill logs an "added" row and then a "changed" row; ordering by id
  // checks that sequence as well.
  EXPECT_EQ(stored("select nr from OptLog where nr like '材料出库单编号：0000000004%' order by id"),
            "材料出库单编号：0000000004材料出库单新增。 材料出库单编号：0000000004材料出库单修改。");
  EXPECT_FALSE(db.sqlca().in_write());
}

TEST_F(BillWindowTest, ASaveWithoutADateSaysSoAndWritesNothing) {
  w_probe_bill& w = open();
  ASSERT_TRUE(user.click(w.cb_2));
  ASSERT_TRUE(user.cell_type(w.dw_1, 1, "rkrq", ""));
  ASSERT_TRUE(user.cell_dblclick(w.dw_2, 0, ""));
  ASSERT_TRUE(user.click(w.cb_4));
  EXPECT_EQ(last_notice(), "出库时间不能为空");
  // Five is the number of issue lines in the demo data. The log is searched for 0000000004 because
  // that is the number this bill would have been given.
  EXPECT_EQ(stored("select count(*) from cl_ck"), "5");
  EXPECT_EQ(stored("select count(*) from OptLog where nr like '材料出库单编号：0000000004%'"), "0");
}

// Each case states what the bill has left in the database and how many bills stay listed. A
// declined or failed delete must leave both unchanged, and only the confirmed one takes the list
// from 3 to 2.
TEST_F(BillWindowTest, ADeleteRemovesTheHighlightedBillOnlyWhenConfirmedAndWrittenWhole) {
  struct Case {
    const char* name;
    int answer;
    bool statement_fails;
    const char* notice;
    const char* lines_stored;
    long listed;
  };
  // In this order: each case but the last leaves the bill stored.
  const Case cases[] = {{"declined", 2, false, "是否确认删除此条记录", "1", 3},
                        {"refused by the database", 1, true, "存盘失败！", "1", 3},
                        {"confirmed", 1, false, "存盘成功！", "0", 2}};
  for (const Case& c : cases) {
    auto faulty = std::make_unique<rt::sql::FaultyBackend>(db.open_backend());
    if (c.statement_fails) faulty->fail_statement(1);
    w_probe_bill& w = loaded(3);
    // The failing backend is attached only after the bill is loaded, so the statement that fails
    // is the first one the delete runs and not one of the search.
    db.sqlca().attach(std::move(faulty));
    dialogs.queue_answer(c.answer);
    ASSERT_TRUE(user.click(w.cb_3)) << c.name;
    // In the declined case the question itself is the last notice, which shows that no result
    // message followed it.
    EXPECT_EQ(last_notice(), c.notice) << c.name;
    EXPECT_EQ(stored("select count(*) from cl_ck where lsh = '0000000003'"), c.lines_stored) << c.name;
    EXPECT_EQ(w.dw_1.rowcount(), c.listed) << c.name;
    EXPECT_FALSE(db.sqlca().in_write()) << c.name;
    user.close(w);
  }
}

TEST_F(BillWindowTest, PrintAsksFirstThenPreviewsTheCurrentBillFilledToWholePages) {
  w_probe_bill& w = open();
  ASSERT_TRUE(user.click(w.cb_1));
  ASSERT_TRUE(user.click(w.cb_5));
  // With no current bill the print ends before its question, so no answer is queued for this
  // click.
  EXPECT_TRUE(dialogs.shown().empty()) << "no current bill: nothing asked";
  ASSERT_TRUE(user.cell_click(w.dw_1, 2, "lsh"));
  dialogs.queue_answer(2);
  ASSERT_TRUE(user.click(w.cb_5));
  EXPECT_EQ(last_notice(), "打印前请确认已经保存数据");
  EXPECT_EQ(app.find_open("w_dw_print_preview"), nullptr);
  dialogs.queue_answer(1);
  ASSERT_TRUE(user.click(w.cb_5));
  auto* preview = dynamic_cast<outside::w_dw_print_preview*>(app.find_open("w_dw_print_preview"));
  // This has to be an ASSERT, because the lines below dereference the pointer.
  ASSERT_NE(preview, nullptr);
  // The bill has two lines and the page length given by the window is 4, so two filler rows bring
  // the preview to 4.
  EXPECT_EQ(preview->snapshot().rows.size(), 4u);
  ASSERT_NE(preview->snapshot().object("t_title"), nullptr);
  EXPECT_EQ(preview->snapshot().object("t_title")->text, "材料出库单");
}

}  // namespace
