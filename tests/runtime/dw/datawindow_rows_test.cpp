/*
 * Exercises the row buffers of a DataWindow through its script-style calls: inserting, setting,
 * deleting, sorting, filtering and selecting rows, and reading back values, statuses, computed
 * fields, display texts and colours. Each test builds its own control from a fixture definition
 * and attaches no transaction, so everything happens in memory. Rows count from 1, and 0 has a
 * meaning of its own in several calls, such as append, all rows or the current row. Many calls
 * report a bad row or value as -1, while an unknown name throws CallFailed.
 */
#include <gtest/gtest.h>

#include "dw_fixture.h"
#include "runtime/call_failed.h"

namespace rt::dw {
namespace {

using testing::dec;

// Joins the row statuses in row order with single spaces, so one string comparison covers the
// whole buffer.
std::string statuses(const DataWindow& dw) {
  std::string out;
  for (long r = 1; r <= dw.rowcount(); ++r) out += std::string(r > 1 ? " " : "") + status_name(dw.getitemstatus(r));
  return out;
}

// insertrow returns the number of the new row. Row 0 appends, a row number inserts before that
// row, and 5 is refused with only three rows present. The quantity gets its initial 0 and the
// column without an initial value stays null; neither makes the row count as modified.
TEST(DataWindowRows, InsertRowAppliesInitialValuesWithoutCountingThemAsChanges) {
  DataWindow dw(testing::lines_object());
  EXPECT_EQ(dw.insertrow(0), 1);
  EXPECT_EQ(dw.insertrow(0), 2);
  EXPECT_EQ(dw.insertrow(1), 1) << "inserting before row 1";
  EXPECT_EQ(dw.insertrow(5), -1);
  EXPECT_EQ(dw.getitemdecimal(1, "lines_qty").debug(), "0");
  EXPECT_TRUE(dw.getitemstring(1, "lines_bz").is_null());
  EXPECT_EQ(statuses(dw), "new new new");
  EXPECT_EQ(dw.modifiedcount(), 0);
}

TEST(DataWindowRows, StatusesFollowEditsDeletesAndReset) {
  DataWindow dw(testing::lines_object());
  dw.insertrow(0);
  dw.insertrow(0);
  dw.insertrow(0);
  // One setitem turns the row from new to newmodified but flags only the column it wrote.
  EXPECT_EQ(dw.setitem(2, "lines_qty", dec("4")), 1);
  EXPECT_EQ(statuses(dw), "new newmodified new");
  EXPECT_EQ(dw.getitemstatus(2, "lines_qty"), RowStatus::data_modified);
  EXPECT_EQ(dw.getitemstatus(2, "lines_bz"), RowStatus::not_modified);
  EXPECT_EQ(dw.deleterow(2), 1);
  EXPECT_EQ(dw.deletedcount(), 0) << "a row never stored just goes";
  EXPECT_EQ(dw.deleterow(7), -1);
  EXPECT_EQ(dw.reset(), 1);
  EXPECT_EQ(dw.rowcount(), 0);
}

// A value that cannot be converted and a row out of range give -1, because data can cause them. A
// wrong column name or a computed field as the target throws instead.
TEST(DataWindowRows, SetItemConvertsToTheColumnType) {
  DataWindow dw(testing::lines_object());
  dw.insertrow(0);
  EXPECT_EQ(dw.setitem(1, "lines_qty", Value("12.3456")), 1);
  EXPECT_EQ(dw.getitemdecimal(1, "lines_qty").debug(), "12.346") << "rounded to the column's 3 places";
  EXPECT_EQ(dw.setitem(1, "lines_qty", Value("abc")), -1);
  EXPECT_EQ(dw.setitem(1, "lines_rkrq", Value(Date{2026, 3, 1})), 1);
  EXPECT_EQ(dw.getitemdatetime(1, "lines_rkrq").debug(), "2026-03-01 00:00:00");
  EXPECT_EQ(dw.setitem(1, "lines_lsh", dec("12")), 1);
  EXPECT_EQ(dw.getitemstring(1, "lines_lsh").debug(), "12");
  EXPECT_EQ(dw.setitem(2, "lines_qty", dec("1")), -1) << "row out of range";
  EXPECT_THROW(dw.setitem(1, "no_such", dec("1")), CallFailed);
  EXPECT_THROW(dw.getitemstring(2, "lines_qty"), CallFailed);
  EXPECT_THROW(dw.setitem(1, "compute_2", dec("1")), CallFailed) << "a computed field is never stored";
}

TEST(DataWindowRows, ComputedFieldsFollowTheColumnsTheyRead) {
  DataWindow dw(testing::lines_object());
  dw.insertrow(0);
  dw.insertrow(0);
  dw.setitem(1, "lines_qty", dec("5"));
  dw.setitem(1, "lines_dj", dec("12.5"));
  // Row 2 has neither quantity nor price here, so its product is null, while the sum skips the
  // null and stays at row 1's 5.
  dw.setitem(2, "lines_qty", Value::null(Type::Decimal));
  EXPECT_EQ(dw.getitemdecimal(1, "compute_2").debug(), "62.5");
  EXPECT_TRUE(dw.getitemdecimal(2, "compute_2").is_null()) << "no price, no amount";
  EXPECT_EQ(dw.getitemnumber(2, "compute_3").debug(), "5") << "the null quantity adds nothing";
  // The totals now read 5 + 1.5 = 6.5 for the quantity and 62.5 + 3 = 65.5 for the amount. Every
  // row shows the same total, as the sums run over all rows.
  dw.setitem(2, "lines_qty", dec("1.5"));
  dw.setitem(2, "lines_dj", dec("2"));
  EXPECT_EQ(dw.display_text(1, "compute_3"), "6.50");
  EXPECT_EQ(dw.getitemdecimal(1, "compute_4").debug(), "65.5");
  EXPECT_EQ(dw.display_text(2, "compute_1"), "×");
  EXPECT_EQ(dw.display_text(1, "compute_2"), "62.50");
  // The total must drop to the remaining row's 1.5, so a sum kept from before the delete would
  // fail here.
  dw.deleterow(1);
  EXPECT_EQ(dw.getitemnumber(1, "compute_3").debug(), "1.5");
}

// A cell can be edited only if its column is unprotected, visible and in the tab order, and the
// control is not read-only. The protect rule of gys gives 0 for zt = '0' and 1 otherwise.
TEST(DataWindowRows, ProtectExpressionAndTabOrderDecideWhatCanBeEdited) {
  DataWindow dw(testing::bills_object());
  dw.insertrow(0);
  EXPECT_FALSE(dw.is_protected(1, "gys")) << "the initial status 0";
  EXPECT_TRUE(dw.can_edit(1, "gys"));
  dw.setitem(1, "zt", Value("1"));
  EXPECT_TRUE(dw.is_protected(1, "gys"));
  EXPECT_FALSE(dw.can_edit(1, "gys"));
  // Comparing null with '0' is not true, so the rule falls to its second branch and protects the
  // cell.
  dw.setitem(1, "zt", Value::null(Type::String));
  EXPECT_TRUE(dw.is_protected(1, "gys")) << "a null status is not '0'";
  EXPECT_FALSE(dw.can_edit(1, "lsh")) << "no tab order";
  EXPECT_FALSE(dw.can_edit(1, "zt")) << "hidden";
  EXPECT_EQ(dw.settaborder("lsh", 5), 0);
  EXPECT_EQ(dw.gettaborder("lsh"), 5);
  EXPECT_TRUE(dw.can_edit(1, "lsh"));
  // Read-only overrules the tab order that had just opened the column.
  dw.object("datawindow.readonly") = Value(true);
  EXPECT_FALSE(dw.can_edit(1, "lsh"));
  EXPECT_FALSE(dw.can_edit(2, "lsh"));
}

TEST(DataWindowRows, ColourExpressionsFollowTheRow) {
  DataWindow dw(testing::bills_object());
  dw.insertrow(0);
  dw.setitem(1, "sh", dec("0"));
  EXPECT_EQ(dw.background(1, "lsh"), 0xFFFFFF);
  EXPECT_EQ(dw.textcolor(1, "lsh"), 0);
  dw.setitem(1, "sh", dec("1"));
  // A colour holds red in its lowest byte, then green, then blue: rgb(100,100,0) is 100 + 100 *
  // 256 = 25700, and rgb(0,255,0) is 255 * 256 = 65280.
  EXPECT_EQ(dw.background(1, "lsh"), 100 + 100 * 256);
  EXPECT_EQ(dw.textcolor(1, "lsh"), 255 * 256);
  EXPECT_EQ(dw.background(1, "sh"), 0xFFFFFF) << "no rule: the column's own colour";
  EXPECT_THROW(dw.background(1, "nothing"), CallFailed);
}

// The code table pairs a display text with a stored value, so the initial "0" shows its text. A
// null shows as empty, not as a table entry.
TEST(DataWindowRows, DisplayShowsFormatsAndCodeTables) {
  DataWindow dw(testing::bills_object());
  dw.insertrow(0);
  EXPECT_EQ(dw.display_text(1, "zt"), "未结算");
  dw.setitem(1, "zt", Value("9"));
  EXPECT_EQ(dw.display_text(1, "zt"), "9") << "a value outside the table shows itself";
  dw.setitem(1, "zt", Value::null(Type::String));
  EXPECT_EQ(dw.display_text(1, "zt"), "");
  dw.setitem(1, "rkrq", Value(DateTime{{2026, 3, 1}, {8, 30, 0, 0}}));
  EXPECT_EQ(dw.display_text(1, "rkrq"), "2026-03-01 08:30:00");
  EXPECT_EQ(dw.child("rkrq"), nullptr) << "the placeholder object gives no list";
  EXPECT_EQ(dw.display_text(1, "lsh_t"), "入库单号");
}

TEST(DataWindowRows, AMaskedColumnWithoutAFormatShowsWhatItsMaskWrites) {
  Definition with_format = testing::lines_object();
  // Index 3 is lines_pf, which has a mask but no format. The change is made to a copy, as the
  // fixture's definition is shared by the other tests.
  with_format.columns[3].format = "###,##0.000";
  DataWindow masked(testing::lines_object()), formatted(with_format);
  for (DataWindow* dw : {&masked, &formatted}) {
    dw->insertrow(0);
    dw->setitem(1, "lines_pf", dec("1234.5"));
    dw->setitem(1, "lines_rkrq", Value(DateTime{{2026, 3, 5}, {10, 30, 0, 0}}));
  }
  EXPECT_EQ(masked.display_text(1, "lines_pf"), "1234.50");
  EXPECT_EQ(masked.display_text(1, "lines_rkrq"), "2026-03-05") << "a date mask shows the date alone";
  EXPECT_EQ(formatted.display_text(1, "lines_pf"), "1,234.500") << "a display format wins over the mask";
  masked.setitem(1, "lines_pf", Value::null(Type::Decimal));
  EXPECT_EQ(masked.display_text(1, "lines_pf"), "");
}

// A path without a row reads or changes an attribute of an object or of the control; with a row it
// reaches a cell. Both controls come from one definition, so changes have to be kept per control.
TEST(DataWindowRows, ObjectPathsChangeThisControlOnly) {
  DataWindow form(testing::form_object()), other(testing::form_object());
  EXPECT_EQ(form.object("t_3.text").get().debug(), "text");
  form.object("t_3.text") = Value("某公司材料入库单");
  EXPECT_EQ(form.object_text("t_3"), "某公司材料入库单");
  EXPECT_EQ(other.object_text("t_3"), "text") << "the shared definition stays as it is";
  EXPECT_EQ(form.object("compute_1.visible").get().debug(), "0");
  form.object("lsh.visible") = Value(false);
  EXPECT_FALSE(form.object_visible("lsh"));
  EXPECT_TRUE(other.object_visible("lsh"));
  form.object("datawindow.readonly") = Value("yes");
  EXPECT_TRUE(form.readonly());
  EXPECT_EQ(form.object("datawindow.readonly").get().debug(), "yes");
  // The property takes booleans as well as "yes"; text it does not know, such as "maybe" below,
  // throws.
  form.object("datawindow.readonly") = Value(false);
  EXPECT_FALSE(form.readonly());
  form.insertrow(0);
  form.object("qty", 1) = Value("2.5");
  EXPECT_EQ(form.object("qty", 1).get().debug(), "2.5");
  EXPECT_THROW(form.object("t_9.text").get(), CallFailed);
  EXPECT_THROW(form.object("t_3.colour") = Value("x"), CallFailed);
  EXPECT_THROW(form.object("datawindow.readonly") = Value("maybe"), CallFailed);
  // setitem would answer -1 for this text, but an assignment has no result to return, so it
  // throws.
  EXPECT_THROW(form.object("qty", 1) = Value("abc"), CallFailed);
}

TEST(DataWindowRows, GroupComputeCountsPagesOfThirteen) {
  DataWindow form(testing::form_object());
  // Fourteen rows are the fewest that reach a second page: ceiling(13/13) is 1 and ceiling(14/13)
  // is 2. The division has to keep its fraction, or row 14 would still give 1.
  for (int i = 0; i < 14; ++i) form.insertrow(0);
  EXPECT_EQ(form.getitemnumber(13, "compute_1").debug(), "1");
  EXPECT_EQ(form.getitemnumber(14, "compute_1").debug(), "2");
  EXPECT_EQ(form.group_value(13, 1).debug(), "1");
  EXPECT_EQ(form.group_value(14, 1).debug(), "2") << "row 14 starts the second group";
  EXPECT_THROW(form.group_value(1, 2), CallFailed) << "one group level only";
  EXPECT_THROW(form.group_value(15, 1), CallFailed);
  EXPECT_EQ(form.display_text(14, "qty"), "0.00") << "a page-fill row shows its initial quantity";
}

// The letters a to e record the insertion order, so the string built by order() shows where each
// row ended up and whether ties kept their order.
TEST(DataWindowRows, SortIsStableWithNullsFirstOnColumnsAndComputes) {
  DataWindow dw(testing::lines_object());
  const char* qty[] = {"2", nullptr, "1", "2", "1"};
  for (int i = 0; i < 5; ++i) {
    dw.insertrow(0);
    dw.setitem(i + 1, "lines_qty", qty[i] ? dec(qty[i]) : Value::null(Type::Decimal));
    dw.setitem(i + 1, "lines_bz", Value(std::string(1, char('a' + i))));
    dw.setitem(i + 1, "lines_dj", dec("1"));
  }
  auto order = [&] {
    std::string s;
    for (long r = 1; r <= dw.rowcount(); ++r) s += dw.getitemstring(r, "lines_bz").as_string();
    return s;
  };
  ASSERT_EQ(dw.setsort({"lines_qty A"}), 1);
  dw.sort();
  // The null row b comes first, then the 1s c and e, then the 2s a and d, each pair in its
  // inserted order.
  EXPECT_EQ(order(), "bcead");
  dw.setsort({"compute_2 D", "lines_bz D"});
  dw.sort();
  // With every price 1 the amount equals the quantity. Descending order puts the null last, and
  // the second key turns each tied pair round: d before a, e before c.
  EXPECT_EQ(order(), "daecb");
  EXPECT_EQ(dw.setsort({"nothing A"}), -1);
  EXPECT_EQ(dw.setsort({"lines_qty X"}), -1);
}

TEST(DataWindowRows, FilterMovesRowsToTheFilterBufferAndBack) {
  DataWindow dw(testing::lines_object());
  // insertrow returns the new row's number, which setitem takes as its target.
  for (const char* q : {"1", "5", "3"}) dw.setitem(dw.insertrow(0), "lines_qty", dec(q));
  ASSERT_EQ(dw.setfilter("lines_qty > 2"), 1);
  // setfilter only stores the condition; rows move when filter() runs. Of 1, 5 and 3 the last two
  // stay, so the sum is 8.
  dw.filter();
  EXPECT_EQ(dw.rowcount(), 2);
  EXPECT_EQ(dw.filteredcount(), 1);
  EXPECT_EQ(dw.getitemnumber(1, "compute_3").debug(), "8") << "sums read the shown rows";
  EXPECT_EQ(dw.setfilter("lines_qty >"), -1);
  // An empty condition lets every row through, but the hidden row comes back only with the next
  // filter().
  dw.setfilter("");
  dw.filter();
  EXPECT_EQ(dw.rowcount(), 3);
  EXPECT_EQ(dw.getitemnumber(3, "lines_qty").debug(), "1") << "a returning row follows the shown ones";
}

// Objects as wide as the row's own flag word and wider keep every column's flag.
TEST(DataWindowRows, EveryColumnOfAWideObjectKeepsItsModifiedFlag) {
  Definition wide;
  wide.name = "d_test_wide";
  wide.update_table = "wide";
  // Seventy columns pass the 64 flags a single 64-bit word can hold; c63 and c64 lie on either
  // side of that boundary.
  for (int i = 0; i < 70; ++i) {
    std::string number = std::to_string(i);
    wide.columns.push_back(testing::stored("wide", "c" + number, Type::String));
  }
  wide.columns[0].key = wide.columns[0].identity = true;
  DataWindow dw(wide);
  dw.insertrow(0);
  // Adding 5 skips the "wide_" prefix, so each column stores its own short name and a mixed-up
  // column shows in the plan below.
  for (const char* column : {"wide_c1", "wide_c63", "wide_c64", "wide_c69"}) dw.setitem(1, column, Value(column + 5));
  struct Case {
    const char* column;
    RowStatus status;
  } cases[] = {{"wide_c1", RowStatus::data_modified},  {"wide_c2", RowStatus::not_modified},
               {"wide_c63", RowStatus::data_modified}, {"wide_c64", RowStatus::data_modified},
               {"wide_c65", RowStatus::not_modified},  {"wide_c69", RowStatus::data_modified}};
  for (const auto& c : cases) EXPECT_EQ(dw.getitemstatus(1, c.column), c.status) << c.column;
  // Here the only change lies beyond the first 64 columns, and the row must still count as
  // modified to get its INSERT.
  dw.setitem(dw.insertrow(0), "wide_c64", Value("alone"));
  dw.setitem(dw.insertrow(0), "wide_c69", Value("alone"));
  // Each line holds a statement and its parameter values. Only the columns that were set are
  // named, so c0, the identity key, does not appear.
  EXPECT_EQ(dw.plan().text(),
            "INSERT INTO wide (c1, c63, c64, c69) VALUES (?, ?, ?, ?) | c1, c63, c64, c69\n"
            "INSERT INTO wide (c64) VALUES (?) | alone\n"
            "INSERT INTO wide (c69) VALUES (?) | alone");
}

TEST(DataWindowRows, SelectionAndCurrentRow) {
  DataWindow dw(testing::lines_object());
  for (int i = 0; i < 3; ++i) dw.insertrow(0);
  // Row 0 selects every row. getselectedrow searches after the row it is given and returns 0 when
  // no selected row follows.
  dw.selectrow(0, true);
  dw.selectrow(2, false);
  EXPECT_EQ(dw.getselectedrow(0), 1);
  EXPECT_EQ(dw.getselectedrow(1), 3);
  EXPECT_EQ(dw.getselectedrow(3), 0);
  EXPECT_EQ(dw.selectrow(4, true), -1);
  EXPECT_EQ(dw.setrow(3), 1);
  EXPECT_EQ(dw.deleterow(0), 1) << "row 0 is the current row";
  EXPECT_EQ(dw.rowcount(), 2);
  // The deleted row 3 was the last, so the current row falls back to the new last one.
  EXPECT_EQ(dw.getrow(), 2);
  EXPECT_EQ(dw.getselectedrow(0), 1);
}

// Expressions are parsed when the object is set, so a bad one fails in the constructor and not at
// the first row that needs it.
TEST(DataWindowRows, ADefinitionThatDoesNotCompileFailsWhenSet) {
  Definition bad = testing::lines_object();
  bad.computes.push_back({"compute_9", "lines_qty * missing"});
  EXPECT_THROW(DataWindow dw(bad), CallFailed);
  Definition bad_group = testing::form_object();
  bad_group.bands[1].group_expression = "ceiling(getrow()/)";
  EXPECT_THROW(DataWindow dw(bad_group), CallFailed) << "a group break is parsed with its object";
  DataWindow none;
  EXPECT_FALSE(none.has_object());
  EXPECT_THROW(none.rowcount(), CallFailed);
}

}  // namespace
}  // namespace rt::dw
