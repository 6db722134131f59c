/*
 * Runs DataWindow against a database through sqlca: retrieving, the statuses and buffers that
 * edits leave, the update plan as text, and the writing of that plan with its failures. SetUp
 * commits six lines in four bills; a typical test retrieves one bill, changes rows, compares
 * plan() with the expected statements, calls update() and then queries the table. A successful
 * update leaves the commit to its caller, so tests commit or roll back themselves. Events land in
 * a shared log. Codes, messages and identities that differ between the backends are chosen by a
 * check of which one is running.
 */
#include <gtest/gtest.h>

#include "dw_fixture.h"
#include "runtime/call_failed.h"
#include "tests/runtime/sql/server_database.h"

namespace rt::dw {
namespace {

using testing::dec;
using Lines = std::vector<std::string>;

const DateTime kMarch1{{2026, 3, 1}, {10, 0, 0, 0}};
const DateTime kMarch2{{2026, 3, 2}, {23, 59, 59, 0}};
// The range takes in both ends: bills 2 and 3 lie exactly on kTo, and bill 4, at midnight one
// second later, falls outside.
const DateTime kFrom{{2026, 3, 1}, {0, 0, 0, 0}};
const DateTime kTo{{2026, 3, 2}, {23, 59, 59, 0}};

class DataWindowDatabase : public testing::EngineDb {
 protected:
  void SetUp() override {
    EngineDb::SetUp();
    // The insertion order matters, since the lines get the ids 1 to 6 and expected plans name
    // them; the next identity is 7. P9 has no row in parts, which gives a line whose join finds
    // nothing.
    add_line("0000000001", "1", "P1", kMarch1);
    add_line("0000000001", "2", "P2", kMarch1);
    add_line("0000000001", "3", "P9", kMarch1);
    // The trailing 1 makes bill 2 sort behind bill 3, so an order by number alone would show up as
    // wrong.
    add_line("0000000002", "4", "P1", kMarch2, "002", 1);
    add_line("0000000003", "5", "P1", kMarch2, "002");
    add_line("0000000004", "6", "P1", DateTime{{2026, 3, 3}, {0, 0, 0, 0}});
    // Committed, so that a rollback inside a test takes back only that test's work.
    ASSERT_EQ(sqlca.commit(), 0);
    lines.settransobject(sqlca);
    lines.set_notifier(log.notifier());
  }

  // Joins the displayed texts of one column with commas. A null shows as nothing between two
  // commas, as in "1,,-1".
  std::string column_texts(DataWindow& dw, const char* column) {
    std::string out;
    for (long r = 1; r <= dw.rowcount(); ++r) {
      if (r > 1) out += ',';
      out += dw.display_text(r, column);
    }
    return out;
  }

  DataWindow lines{testing::lines_object()};
  testing::EventLog log;
};

// Bill 1 retrieved, then one of each pending change: a deleted line, an
// edited line and a new line of quantity `qty`, whose row it gives.
long pend_one_of_each(rt::dw::DataWindow& lines, const char* qty) {
  lines.retrieve(Value("0000000001"));
  lines.deleterow(1);
  // Deleting row 1 moved the others up, so row 1 is now the line with id 2, and that is where
  // "kept" ends up.
  lines.setitem(1, "lines_bz", Value("kept"));
  // Row 0 means append. Three lines less one deleted plus this one make it row 3, the number the
  // callers check against.
  long added = lines.insertrow(0);
  lines.setitem(added, "lines_lsh", Value("0000000001"));
  lines.setitem(added, "lines_qty", dec(qty));
  return added;
}

TEST_F(DataWindowDatabase, RetrieveBindsArgumentsByNameAndSorts) {
  DataWindow bills(testing::bills_object());
  bills.settransobject(sqlca);
  // Both "*" here and "%" further down let bill 1 through in the fourth place, while "002" narrows
  // the result to bills 2 and 3.
  EXPECT_EQ(bills.retrieve(Value("%"), Value(kFrom), Value(kTo), Value("*")), 3);
  EXPECT_EQ(column_texts(bills, "lsh"), "0000000001,0000000003,0000000002") << "sh, then lsh";
  EXPECT_EQ(bills.getselectedrow(0), 0);
  EXPECT_EQ(bills.retrieve(Value("%"), Value(kFrom), Value(kTo), Value("002")), 2);
  EXPECT_EQ(column_texts(bills, "lsh"), "0000000003,0000000002");
  // The underscore stands for exactly one character, so of the bills only 0000000001 matches. Its
  // own time serves as the upper limit and still counts as inside.
  EXPECT_EQ(bills.retrieve(Value("00000000_1"), Value(kFrom), Value(kMarch1), Value("%")), 1);
  EXPECT_EQ(bills.getitemdatetime(1, "rkrq").debug(), "2026-03-01 10:00:00");
  // A wrong number of arguments is a mistake of the caller and throws; a database failure instead
  // returns -1 and raises dberror.
  EXPECT_THROW(bills.retrieve(Value("%")), CallFailed) << "four arguments are declared";
}

TEST_F(DataWindowDatabase, RetrieveReplacesRowsAndRoundsDecimals) {
  exec("UPDATE lines SET qty = 1.23456 WHERE qty = 1");
  ASSERT_EQ(sqlca.commit(), 0);
  ASSERT_EQ(lines.retrieve(Value("0000000001")), 3);
  // 1.23456 is rounded to the three places of the column, giving 1.235.
  EXPECT_EQ(lines.getitemdecimal(1, "lines_qty").debug(), "1.235");
  EXPECT_EQ(lines.display_text(1, "parts_name"), "铜版纸");
  EXPECT_TRUE(lines.getitemstring(3, "parts_name").is_null()) << "a part that is not there joins nothing";
  // From here row 1 is edited and selected, a line is deleted and a blank one added. The next
  // retrieve has to drop all of that, or leftovers from bill 1 would be written or shown along
  // with bill 2.
  lines.setitem(1, "lines_bz", Value("x"));
  lines.deleterow(2);
  lines.insertrow(0);
  lines.selectrow(1, true);
  EXPECT_EQ(lines.retrieve(Value("0000000002")), 1);
  EXPECT_EQ(lines.deletedcount(), 0);
  EXPECT_EQ(lines.modifiedcount(), 0);
  EXPECT_EQ(lines.getitemstatus(1), RowStatus::not_modified);
  EXPECT_FALSE(lines.isselected(1));
  EXPECT_TRUE(log.lines.empty());
}

// A REAL comes back in binary floating point, where 0.1 + 0.2 is 0.30000000000000004, yet the
// decimal has to read 0.3. The last case has 21 digits, more than a 64-bit integer holds, and must
// be read without an exponent.
TEST_F(DataWindowDatabase, DecimalsStoredAsRealsKeepTheirDigits) {
  struct Case {
    const char* stored;  // an SQL expression giving a REAL
    const char* read;
  } cases[] = {{"0.1", "0.1"},
               {"-2.75", "-2.75"},
               {"0.0000001", "0.0000001"},
               {"123456789012.5", "123456789012.5"},
               {"0.1 + 0.2", "0.3"},
               {"1.0e20 * 3", "300000000000000000000"}};
  Definition reals;
  reals.name = "d_test_reals";
  Column amount = testing::col("amount", Type::Decimal);
  // Ten places leave room for 0.0000001, so rounding to the column does not swallow the digits
  // being tested.
  amount.places = 10;
  reals.columns = {amount};
  for (const auto& c : cases) {
    reals.select = std::string("SELECT ") + c.stored;
    DataWindow dw(reals);
    dw.settransobject(sqlca);
    ASSERT_EQ(dw.retrieve(), 1) << c.stored;
    EXPECT_EQ(dw.getitemdecimal(1, "amount").debug(), c.read) << c.stored;
  }
}

// The line grid, but a line whose remark reads "boom" fails the SELECT as it
// is read (an integer overflow), after the lines before it came through. The
// row's own column keeps the overflow from being computed once beforehand.
Definition fragile_lines_object() {
  Definition d = testing::lines_object();
  // The comma belongs to the search text, so the replacement must supply one as well. If the
  // SELECT no longer contained this text, replace would throw std::out_of_range rather than leave
  // the SELECT unchanged.
  std::string plain = "lines.bz,";
  // -9223372036854775807 - 1 is the smallest 64-bit integer, and its absolute value is one more
  // than the largest, hence the overflow. The cast to text gives both branches of the CASE the
  // same kind of value.
  d.select.replace(
      d.select.find(plain), plain.size(),
      "CASE WHEN lines.bz = 'boom' THEN CAST(abs(-9223372036854775807 - 1 + 0 * length(lines.bz)) AS VARCHAR(20)) "
      "ELSE lines.bz END,");
  return d;
}

// The words the backend's message of an integer overflow holds.
const char* overflow_words() { return rt::sql::testing::on_postgres() ? "out of range" : "overflow"; }

// One case fails before a row arrives, the other after the first line has been read. In both the
// control must show its former rows, so newly read rows may not replace them until the whole
// result is in.
TEST_F(DataWindowDatabase, AFailedRetrieveRaisesDbErrorAndKeepsWhatTheControlHad) {
  struct Case {
    const char* what;
    const char* breaks;  // a statement that makes the next retrieve of bill 1 fail
    const char* mends;   // and one that undoes it
    const char* reason;  // in the database's message
  } cases[] = {
      {"the SELECT does not prepare", "ALTER TABLE parts RENAME TO parts_gone",
       "ALTER TABLE parts_gone RENAME TO parts", "parts"},
      {"a row fails as it is read", "UPDATE lines SET bz = 'boom' WHERE clbh = 'P2'",
       "UPDATE lines SET bz = NULL WHERE clbh = 'P2'", overflow_words()},
  };
  const Definition fragile = fragile_lines_object();
  for (const auto& c : cases) {
    DataWindow dw(fragile);
    dw.settransobject(sqlca);
    long added = pend_one_of_each(dw, "7");
    // Attached only now, so that the one event expected in the log belongs to the failing
    // retrieve.
    dw.set_notifier(log.notifier());
    std::string before = dw.plan().text();
    exec(c.breaks);
    ASSERT_EQ(sqlca.commit(), 0);
    EXPECT_EQ(dw.retrieve(Value("0000000001")), -1) << c.what;
    ASSERT_EQ(log.lines.size(), 1u) << c.what;
    EXPECT_EQ(log.lines[0].rfind("dberror", 0), 0u) << c.what;
    // The event carries the SELECT as the definition has it, with the argument names still in
    // place of their values.
    EXPECT_EQ(log.last.sqlsyntax, fragile.select) << c.what;
    EXPECT_NE(log.last.sqlerrtext.find(c.reason), std::string::npos) << c.what << ": " << log.last.sqlerrtext;
    EXPECT_EQ(dw.rowcount(), added) << c.what;
    EXPECT_EQ(dw.getitemstring(1, "lines_bz").debug(), "kept") << c.what;
    EXPECT_EQ(dw.plan().text(), before) << c.what << ": every pending change is still there";
    // The damage is committed to shared tables, so it is undone and committed before the next
    // case, and the shared log is emptied too.
    exec(c.mends);
    ASSERT_EQ(sqlca.commit(), 0);
    log.lines.clear();
  }
}

TEST_F(DataWindowDatabase, ARetrieveWithoutTransactionRaisesDbError) {
  DataWindow unbound(testing::lines_object());
  unbound.set_notifier(log.notifier());
  EXPECT_EQ(unbound.retrieve(Value("1")), -1);
  // The code is -1 and the row 0, because no database was asked and no row is concerned.
  EXPECT_EQ(log.lines, Lines{"dberror code=-1 row=0"});
}

TEST_F(DataWindowDatabase, StatusesThroughRetrieveEditDeleteAndReset) {
  lines.retrieve(Value("0000000001"));
  EXPECT_EQ(lines.getitemstatus(1), RowStatus::not_modified);
  lines.setitem(1, "lines_bz", Value("changed"));
  EXPECT_EQ(lines.getitemstatus(1), RowStatus::data_modified);
  // original() counts columns from 0, unlike the rows, which start at 1; index 5 is lines_bz.
  EXPECT_EQ(lines.row_at(1).original(5).debug(), "无") << "the value as read stays known";
  // Read before the deletion, because afterwards row 2 is a different line.
  Value lines_qty_of_row_2 = lines.getitemdecimal(2, "lines_qty");
  lines.deleterow(2);
  EXPECT_EQ(lines.deletedcount(), 1) << "a stored row waits in the delete buffer";
  // The delete buffer numbers its rows on its own from 1: the former row 2 is row 1 there, and
  // asking for row 2 throws.
  EXPECT_EQ(lines.getitemdecimal(1, "lines_qty", DwBuffer::del).debug(), "2");
  EXPECT_THROW(lines.getitemdecimal(2, "lines_qty", DwBuffer::del), CallFailed);
  EXPECT_EQ(lines.getitemdecimal(1, "lines_qty", rt::DwBuffer::del), lines_qty_of_row_2)
      << "a removed row's values stay readable until the update";
  EXPECT_THROW(lines.getitemdecimal(2, "lines_qty", rt::DwBuffer::del), rt::CallFailed);
  // reset drops the rows and the delete buffer without writing. The update that follows therefore
  // succeeds with nothing to do, and the table still has its three lines with the old remark.
  lines.reset();
  EXPECT_EQ(lines.deletedcount(), 0);
  EXPECT_EQ(lines.update(), 1) << "nothing left to write";
  EXPECT_EQ(query("SELECT count(*) FROM lines WHERE lsh = '0000000001' AND bz = '无'"), "3");
}

TEST_F(DataWindowDatabase, UpdatePlanDeletesThenUpdatesThenInserts) {
  lines.retrieve(Value("0000000001"));
  lines.setitem(1, "lines_qty", dec("7"));
  lines.setitem(1, "lines_bz", Value("note"));
  // parts_name comes from the joined table and yields no statement, although the row was changed.
  lines.setitem(3, "parts_name", Value("display only"));
  lines.deleterow(2);
  long added = lines.insertrow(0);
  lines.setitem(added, "lines_lsh", Value("0000000001"));
  lines.setitem(added, "lines_clbh", Value("P2"));
  lines.insertrow(0);  // never given a value: not written
  // The UPDATE binds the new values 7 and note, then the key 1, then the old value of each changed
  // column twice, once to compare and once for the NULL test, since "= NULL" is never true in SQL.
  // The INSERT carries qty with 0 although nothing set it, but leaves out the untouched remark.
  EXPECT_EQ(lines.plan().text(),
            "DELETE FROM lines WHERE id = ? | 2\n"
            "UPDATE lines SET qty = ?, bz = ? WHERE id = ? AND ( qty = ? OR ( qty IS NULL AND ? IS NULL ) ) AND "
            "( bz = ? OR ( bz IS NULL AND ? IS NULL ) ) | 7, note, 1, 1, 1, 无, 无\n"
            "INSERT INTO lines (lsh, qty, clbh) VALUES (?, ?, ?) | 0000000001, 0, P2");
  ASSERT_EQ(lines.update(), 1) << sqlca.sqlerrtext;
  // The deletion moved the third line up to row 2, so the new line is row 3. Ids 1 to 6 are taken,
  // which makes its identity 7.
  EXPECT_EQ(lines.getitemnumber(3, "lines_id").debug(), "7") << "the identity comes back";
  EXPECT_EQ(lines.getitemstatus(3), RowStatus::not_modified);
  EXPECT_EQ(lines.getitemstatus(4), RowStatus::new_row);
  EXPECT_EQ(lines.deletedcount(), 0);
  EXPECT_EQ(lines.plan().text(), "");
  EXPECT_EQ(query("SELECT id, qty, bz, zt FROM lines WHERE lsh = '0000000001' ORDER BY id"),
            "1|7|note|0\n3|3|无|0\n7|0|无|0")
      << "the database's defaults fill what the insert left out";
  ASSERT_EQ(sqlca.rollback(), 0);
  EXPECT_EQ(query("SELECT count(*) FROM lines WHERE lsh = '0000000001'"), "3") << "update does not commit";
}

// New rows given other columns than the row before take their own INSERT,
// and one given the same columns as an earlier row takes that row's again.
TEST_F(DataWindowDatabase, EachNewRowIsInsertedWithTheColumnsItWasGiven) {
  struct Given {
    const char* lsh;
    const char* column;
    const char* value;
  } rows[] = {{"0000000005", "lines_bz", "note"},
              {"0000000005", "lines_clbh", "P1"},
              {"0000000005", "lines_clbh", "P2"},
              {"0000000006", "lines_bz", "other"}};
  for (const Given& g : rows) {
    long row = lines.insertrow(0);
    lines.setitem(row, "lines_lsh", Value(g.lsh));
    lines.setitem(row, g.column, Value(g.value));
  }
  // Sharing a statement must not regroup the rows: the fourth row reuses the first one's INSERT
  // but still goes last.
  EXPECT_EQ(lines.plan().text(),
            "INSERT INTO lines (lsh, qty, bz) VALUES (?, ?, ?) | 0000000005, 0, note\n"
            "INSERT INTO lines (lsh, qty, clbh) VALUES (?, ?, ?) | 0000000005, 0, P1\n"
            "INSERT INTO lines (lsh, qty, clbh) VALUES (?, ?, ?) | 0000000005, 0, P2\n"
            "INSERT INTO lines (lsh, qty, bz) VALUES (?, ?, ?) | 0000000006, 0, other");
  ASSERT_EQ(lines.update(), 1) << sqlca.sqlerrtext;
  // The second and third rows were given no remark and receive the database's default. An INSERT
  // that named the column with NULL would have suppressed it.
  EXPECT_EQ(query("SELECT lsh, bz, clbh FROM lines WHERE lsh >= '0000000005' ORDER BY id"),
            "0000000005|note|null\n0000000005|无|P1\n0000000005|无|P2\n0000000006|other|null");
}

TEST_F(DataWindowDatabase, AFailedUpdateKeepsEverythingPendingAndARetryWritesIt) {
  // The quantity -1 breaks the table's check. The new row is written last, so the DELETE and the
  // UPDATE have already gone through when the failure comes and need to be undone.
  long added = pend_one_of_each(lines, "-1");
  std::string plan = lines.plan().text();
  EXPECT_EQ(lines.update(), -1);
  // 19 is SQLite's code for a constraint failure and 23514 is PostgreSQL's SQLSTATE for a check
  // violation. Row 3 is the new line's place in the primary buffer.
  ASSERT_EQ(log.lines, Lines{"dberror code=" + std::to_string(db_.code(19, "23514")) + " row=3"})
      << "the database refused a constraint";
  EXPECT_EQ(log.last.buffer, DwBuffer::primary);
  EXPECT_EQ(log.last.sqlsyntax, "INSERT INTO lines (lsh, qty) VALUES (?, ?) | 0000000001, -1");
  EXPECT_NE(log.last.sqlerrtext.find(db_.on_server() ? "violates check constraint" : "CHECK constraint failed"),
            std::string::npos)
      << log.last.sqlerrtext;
  EXPECT_EQ(sqlca.sqlerrtext, log.last.sqlerrtext) << "the error stays in the transaction for the handler";
  EXPECT_FALSE(sqlca.in_write()) << "the update opened the write transaction and gives the lock back";
  EXPECT_EQ(lines.plan().text(), plan);
  EXPECT_EQ(lines.deletedcount(), 1);
  EXPECT_EQ(query("SELECT id, bz FROM lines WHERE lsh = '0000000001' ORDER BY id"), "1|无\n2|无\n3|无")
      << "none of the plan stays written";
  // Only the faulty value is corrected; the deletion and the edit are still pending and go out
  // with the retry. On the server the refused insert has already used up identity 7, so the line
  // gets 8 there.
  lines.setitem(added, "lines_qty", dec("1"));
  ASSERT_EQ(lines.update(), 1) << sqlca.sqlerrtext;
  ASSERT_EQ(sqlca.commit(), 0);
  EXPECT_EQ(query("SELECT id, qty, bz FROM lines WHERE lsh = '0000000001' ORDER BY id"),
            std::string("2|2|kept\n3|3|无\n") + (db_.on_server() ? "8" : "7") + "|1|无")
      << "the server never gives an identity twice";
}

TEST_F(DataWindowDatabase, AFailedUpdateKeepsTheWorkDoneBeforeItInTheTransaction) {
  lines.retrieve(Value("0000000001"));
  // This statement opens the write transaction before update() does. A failing update may then
  // undo its own statements only, because a full rollback would also lose the new part.
  exec("INSERT INTO parts VALUES ('P7', '牛皮纸')");
  lines.setitem(1, "lines_bz", Value("lost"));
  // Row 1 is written first and accepted, row 2 is refused. The query below looks for both, to show
  // that the accepted one was taken back as well.
  lines.setitem(2, "lines_qty", dec("-2"));
  EXPECT_EQ(lines.update(), -1);
  EXPECT_EQ(log.last.row, 2);
  EXPECT_TRUE(sqlca.in_write()) << "the transaction stays open for the handler's ROLLBACK or COMMIT";
  ASSERT_EQ(sqlca.commit(), 0);
  EXPECT_EQ(query("SELECT name FROM parts WHERE bh = 'P7'"), "牛皮纸");
  EXPECT_EQ(query("SELECT count(*) FROM lines WHERE bz = 'lost' OR qty < 0"), "0") << "none of the plan was kept";
  EXPECT_EQ(lines.getitemstatus(1), RowStatus::data_modified);
}

// A key column that is itself changed still finds its row by the value read;
// rows that change the same columns share one statement.
TEST_F(DataWindowDatabase, AChangedKeyIsFoundByItsOriginalValue) {
  // A copy of the supplier list is made writable: it gets a table to update, updatable columns and
  // its first column as key.
  Definition suppliers = testing::supplier_object();
  suppliers.name = "d_test_supplier_edit";
  suppliers.update_table = "supplier";
  for (auto& c : suppliers.columns) c.updatable = true;
  suppliers.columns[0].key = true;
  DataWindow dw(suppliers);
  dw.settransobject(sqlca);
  ASSERT_EQ(dw.retrieve(), 3);
  // The SET takes the new code 009, while the WHERE has to use 001, the value still stored. With
  // 009 there, no row would be found.
  dw.setitem(1, "suppliercode", Value("009"));
  dw.setitem(1, "suppname", Value("华光新纸业"));
  dw.setitem(2, "suppname", Value("某纸业公司"));
  dw.setitem(3, "suppname", Value("AB"));
  EXPECT_EQ(dw.plan().text(),
            "UPDATE supplier SET suppliercode = ?, suppname = ? WHERE suppliercode = ? AND ( suppname = ? OR ( "
            "suppname IS NULL AND ? IS NULL ) ) | "
            "009, 华光新纸业, 001, 华光纸业, 华光纸业\n"
            "UPDATE supplier SET suppname = ? WHERE suppliercode = ? AND ( suppname = ? OR ( suppname IS NULL AND ? IS "
            "NULL ) ) | 某纸业公司, 002, 某纸业, 某纸业\n"
            "UPDATE supplier SET suppname = ? WHERE suppliercode = ? AND ( suppname = ? OR ( suppname IS NULL AND ? IS "
            "NULL ) ) | AB, 003, It's AB, It's AB");
  ASSERT_EQ(dw.update(), 1) << sqlca.sqlerrtext;
  EXPECT_EQ(query("SELECT suppliercode, suppname FROM supplier ORDER BY suppliercode"),
            "002|某纸业公司\n003|AB\n009|华光新纸业");
  // Asks for a second plan after the first was written. The original values must have moved on to
  // 009 and the new name, or this UPDATE would look for a supplier 001 that no longer exists.
  dw.setitem(1, "suppname", Value("华光"));
  EXPECT_EQ(dw.plan().text(),
            "UPDATE supplier SET suppname = ? WHERE suppliercode = ? AND ( suppname = ? OR ( suppname IS NULL AND ? IS "
            "NULL ) ) | 华光, 009, 华光新纸业, 华光新纸业")
      << "after the update the stored key is the new one";
}

// As in the printed issue bill, where one column is selected twice under one name.
TEST_F(DataWindowDatabase, AResultColumnMayAppearTwiceUnderOneName) {
  Definition print;
  print.name = "d_test_print";
  // The first and the last result column are both called clbh, so the values have to be matched to
  // the columns below by place and not by name.
  print.select = "SELECT lines.clbh, lines.qty, clbh FROM lines WHERE lsh = :a1 ORDER BY id";
  print.arguments = {{"a1", Type::String}};
  print.columns = {testing::col("lines_clbh", Type::String), testing::col("lines_qty", Type::Decimal),
                   testing::col("lines_clbh", Type::String)};
  DataWindow dw(print);
  dw.settransobject(sqlca);
  ASSERT_EQ(dw.retrieve(Value("0000000001")), 3);
  EXPECT_EQ(column_texts(dw, "lines_clbh"), "P1,P2,P9");
  EXPECT_EQ(dw.getitemdecimal(3, "lines_qty").debug(), "3") << "the columns after the first keep their places";
  // Rows count from 1 and columns from 0, so this is the third column of the second line.
  EXPECT_EQ(dw.row_at(2).get(2).debug(), "P2") << "the second of the pair holds its own value";
}

// Shaped like the order-line picker: an open flag computed from an open
// quantity, itself computed, and the list sorted by the flag.
TEST_F(DataWindowDatabase, ComputedFieldsReadOtherComputedFieldsAndSortByThem) {
  exec("INSERT INTO lines (lsh, qty, dj) VALUES ('0000000005', NULL, 2)");
  ASSERT_EQ(sqlca.commit(), 0);
  Definition picker;
  picker.name = "d_test_picker";
  // Values go to columns by place: qty is read as sl and dj as rk_sl. ORDER BY id sets the order
  // that rows with equal sort keys keep.
  picker.select = "SELECT 0 as xz, lsh, qty, dj FROM lines WHERE lsh like :a1 ORDER BY id";
  picker.arguments = {{"a1", Type::String}};
  Column tick = testing::col("xz", Type::Long, 10);
  tick.edit.kind = EditKind::checkbox;
  picker.columns = {tick, testing::col("lsh", Type::String), testing::col("sl", Type::Decimal),
                    testing::col("rk_sl", Type::Decimal)};
  // compute_2 is listed before the compute_1 it reads, so evaluating the fields simply in list
  // order would not work.
  picker.computes = {{"compute_2", "if( compute_1 >0,1,0)", Type::Long},
                     {"compute_1", " sl  -  rk_sl "},
                     {"compute_4", "sum(xz for all)", Type::Long}};
  picker.sort = {"compute_2 D", "lsh D"};
  DataWindow dw(picker);
  dw.settransobject(sqlca);
  ASSERT_EQ(dw.retrieve(Value("%")), 7);
  // With rk_sl at 2, quantities 6, 5, 4 and 3 leave 4, 3, 2 and 1 open and get flag 1. The null,
  // -1 and 0 get flag 0. In that group both lines of bill 1 compare equal and stay in id order, so
  // -1 precedes 0.
  EXPECT_EQ(column_texts(dw, "lsh"), "0000000004,0000000003,0000000002,0000000001,0000000005,0000000001,0000000001")
      << "open lines first, each group by number, descending";
  EXPECT_EQ(column_texts(dw, "compute_1"), "4,3,2,1,,-1,0") << "no ordered quantity, no open quantity";
  EXPECT_EQ(column_texts(dw, "compute_2"), "1,1,1,1,0,0,0");
  // Row 6 has quantity 1, so with nothing received 1 is open and the flag turns to 1. The list is
  // not sorted again by this, and the line is still found at row 6.
  dw.setitem(6, "rk_sl", dec("0"));
  EXPECT_EQ(dw.getitemnumber(6, "compute_2").debug(), "1") << "recomputed through the field it reads";
  // One tick is set as text and the other as a number; the sum has to count both.
  dw.setitem(1, "xz", Value("1"));
  dw.setitem(3, "xz", Value(1L));
  EXPECT_EQ(dw.getitemnumber(1, "compute_4").debug(), "2") << "two lines ticked";
}

// A caller whose COMMIT may be refused keeps the rows pending until it went
// through: the same plan is sent again after a ROLLBACK.
TEST_F(DataWindowDatabase, WithoutResetFlagEverythingStaysPendingUntilResetUpdate) {
  long added = pend_one_of_each(lines, "1");
  const std::string plan = lines.plan().text();
  // The second argument is the reset flag. With false the rows are written but keep their
  // statuses, so the plan stays the same, and the new row remains an INSERT even though it already
  // has its identity.
  ASSERT_EQ(lines.update(true, false), 1) << sqlca.sqlerrtext;
  EXPECT_EQ(lines.getitemnumber(added, "lines_id").debug(), "7") << "the identity comes back all the same";
  EXPECT_EQ(lines.plan().text(), plan);
  EXPECT_EQ(lines.deletedcount(), 1);
  EXPECT_EQ(lines.getitemstatus(1), RowStatus::data_modified);
  EXPECT_EQ(lines.getitemstatus(added), RowStatus::new_modified);

  ASSERT_EQ(sqlca.rollback(), 0);  // as after a refused COMMIT
  ASSERT_EQ(lines.update(true, false), 1) << sqlca.sqlerrtext;
  ASSERT_EQ(sqlca.commit(), 0);
  // Called only after the commit succeeded. Clearing the statuses earlier would leave nothing to
  // send again if the commit were refused.
  EXPECT_EQ(lines.resetupdate(), 1);
  EXPECT_EQ(lines.plan().text(), "");
  EXPECT_EQ(lines.deletedcount(), 0);
  EXPECT_EQ(lines.getitemstatus(added), RowStatus::not_modified);
  // The server never gives an identity twice, even one rolled back.
  EXPECT_EQ(query("SELECT id, qty, bz FROM lines WHERE lsh = '0000000001' ORDER BY id"),
            std::string("2|2|kept\n3|3|无\n") + (db_.on_server() ? "8" : "7") + "|1|无")
      << "written once, by the retry";
}

// The line grid with a note of at most five characters.
const Definition& narrow_note_lines() {
  // Built once on first use and kept until the program ends, so the returned reference stays valid
  // for the windows made from it.
  static const Definition def = [] {
    Definition d = testing::lines_object();
    for (Column& c : d.columns) {
      // The width counts characters, not bytes: 五个字备注 is five characters and fits, although it
      // takes 15 bytes in UTF-8.
      if (c.name == "lines_bz") c.width = 5;
    }
    return d;
  }();
  return def;
}

// A value set into a column that cannot store it as it is refuses the whole
// update before anything is sent, naming the column; a stored row's change
// and a new row are checked alike.
TEST_F(DataWindowDatabase, AValueItsColumnCannotStoreIsRefusedBeforeAnythingIsSent) {
  // lines_qty holds twelve digits before the point and three after. 123456789012.4567 has one
  // decimal too many and is rounded, which is no refusal, but a thirteenth digit before the point
  // cannot be dropped and is refused.
  struct Case {
    long row;  // 0: a new row
    const char* column;
    Value value;
    const char* refusal;  // nullptr: stored
  } cases[] = {
      {0, "lines_qty", dec("123456789012.456"), nullptr},
      {0, "lines_qty", dec("123456789012.4567"), nullptr},  // rounded to the column's places first
      {0, "lines_qty", dec("1234567890123.456"), "the value 1234567890123.456 does not fit the column lines_qty"},
      {2, "lines_pf", dec("-1234567890123456"), "the value -1234567890123456 does not fit the column lines_pf"},
      {0, "lines_bz", Value("五个字备注"), nullptr},
      {2, "lines_bz", Value("六个字的备注"), "the value 六个字的备注 does not fit the column lines_bz"},
  };
  for (const Case& c : cases) {
    DataWindow narrow(narrow_note_lines());
    narrow.settransobject(sqlca);
    testing::EventLog refusals;
    narrow.set_notifier(refusals.notifier());
    narrow.retrieve(Value("0000000001"));
    // A change that would be accepted, in a row ahead of the one under test. If the check ran row
    // by row while writing, this one would already have been sent.
    narrow.setitem(1, "lines_bz", Value("first"));
    long row = c.row ? c.row : narrow.insertrow(0);
    if (!c.row) narrow.setitem(row, "lines_lsh", Value("0000000001"));
    narrow.setitem(row, c.column, c.value);
    if (!c.refusal) {
      EXPECT_EQ(narrow.update(), 1) << c.value.debug() << ": " << sqlca.sqlerrtext;
      // Takes the stored line back, so the next case finds bill 1 with its three lines again.
      EXPECT_EQ(sqlca.rollback(), 0);
      continue;
    }
    EXPECT_EQ(narrow.update(), -1) << c.value.debug();
    EXPECT_EQ(refusals.lines, Lines{"dberror code=-1 row=" + std::to_string(row)}) << c.value.debug();
    EXPECT_EQ(refusals.last.sqlerrtext, c.refusal);
    EXPECT_EQ(sqlca.sqlerrtext, c.refusal);
    EXPECT_FALSE(sqlca.in_write()) << c.value.debug() << ": not even the write lock was taken";
    EXPECT_EQ(query("SELECT count(*) FROM lines WHERE bz = 'first'"), "0");
    EXPECT_EQ(narrow.getitemstatus(1), RowStatus::data_modified) << "every row stays pending";
  }
}

TEST_F(DataWindowDatabase, UpdateWithoutAcceptLeavesThePendingEditAlone) {
  lines.retrieve(Value("0000000002"));
  lines.setrow(1);
  lines.setcolumn("lines_qty");
  lines.set_edit_text("8");
  // With false as the first argument the typed 8 is not accepted into the row. The update then has
  // nothing to write and still returns 1, and the table keeps 4.
  ASSERT_EQ(lines.update(false, true), 1);
  EXPECT_EQ(query("SELECT qty FROM lines WHERE lsh = '0000000002'"), "4");
  EXPECT_TRUE(lines.edit_pending());
}

TEST_F(DataWindowDatabase, ARowChangedByAnotherUserFailsTheUpdate) {
  lines.retrieve(Value("0000000001"));
  // Stands in for the other user: the line disappears after it was read. The UPDATE for row 1 then
  // matches no row, which counts as a failure although the database reports no error, and the
  // change to row 2 is not kept either.
  exec("DELETE FROM lines WHERE id = 1");
  ASSERT_EQ(sqlca.commit(), 0);
  lines.setitem(1, "lines_bz", Value("late"));
  lines.setitem(2, "lines_bz", Value("fine"));
  EXPECT_EQ(lines.update(), -1);
  EXPECT_EQ(log.last.row, 1);
  EXPECT_EQ(query("SELECT count(*) FROM lines WHERE bz = 'fine'"), "0");
  EXPECT_EQ(lines.getitemstatus(2), RowStatus::data_modified);
}

TEST_F(DataWindowDatabase, AnObjectWithoutUpdateTableRefusesToUpdate) {
  DataWindow bills(testing::bills_object());
  bills.set_notifier(log.notifier());
  bills.settransobject(sqlca);
  bills.insertrow(0);
  bills.setitem(1, "lsh", Value("0000000009"));
  // The definition names no table to write to, so the update returns -1 without raising dberror.
  // Callers learn of it from the return value alone.
  EXPECT_EQ(bills.update(), -1);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(query("SELECT count(*) FROM lines WHERE lsh = '0000000009'"), "0");
}

TEST_F(DataWindowDatabase, UpdateTakesThePendingEditFirst) {
  lines.retrieve(Value("0000000002"));
  lines.setrow(1);
  lines.setcolumn("lines_qty");
  lines.set_edit_text("8");
  ASSERT_EQ(lines.update(), 1);
  EXPECT_EQ(query("SELECT qty FROM lines WHERE lsh = '0000000002'"), "8");
  // Answering 1 to the item change refuses the typed value. The 9 therefore never reaches the row,
  // and the update gives up with -1 before writing, leaving the 8 from the first update.
  log.answer = [](Event e, const EventArgs&) { return e == Event::notify_itemchanged ? 1L : 0L; };
  lines.set_edit_text("9");
  EXPECT_EQ(lines.update(), -1) << "a refused edit stops the update";
  EXPECT_EQ(query("SELECT qty FROM lines WHERE lsh = '0000000002'"), "8");
}

}  // namespace
}  // namespace rt::dw
