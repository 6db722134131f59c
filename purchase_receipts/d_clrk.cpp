/*
 * Builds the definition of an editable grid over cl_rk, with order figures joined from cgd and
 * names from dzyj. The make function brings together the query, columns, sums, bands and layout,
 * and d_clrk hands the result out through built_once. The parts are tied together by name: slots
 * and totals refer to columns and computed fields, and the sums refer to columns, so a renamed
 * column must be changed in each of them. The column list stands in the same order as the select
 * list.
 */
#include "purchase_receipts/d_clrk.h"

#include "common/object_styles.h"

namespace purchase_receipts {
namespace {

using namespace common::object_styles;

// Two decimals are shown even where a column holds three places, as cl_rk_qty and cgd_sl do: a
// quantity of 2.125 keeps its third digit in the data but not on screen.
const char* const kAmount = "###,###,###,###,###,##0.00";
// Used while an area is edited; it has no thousands separators, whereas the display format has
// them.
const EditStyle kAreaMask{.kind = EditKind::editmask, .mask = "########0.00"};

// The user sees jc, but the column stores suppliercode; a code that the list lacks therefore has
// no name to show.
const EditStyle kSupplierList{
    .kind = EditKind::dddw, .dddw_object = "d_supplier", .dddw_display = "jc", .dddw_data = "suppliercode"};
// The same split for employees: empname is shown and empcode is stored. The object name is spelled
// this way and has to match the name the list is known by.
const EditStyle kEmployeeList{
    .kind = EditKind::dddw, .dddw_object = "d_emloyee", .dddw_display = "empname", .dddw_data = "empcode"};
const EditStyle kDateMask{.kind = EditKind::editmask, .mask = "yyyy-mm-dd"};

// Every column read from cl_rk is written back; the joined ones only show.
std::vector<Column> columns() {
  // The updatable flag decides what goes back to cl_rk, and hidden columns carry it too, so values
  // set by code are stored without being shown. Columns from cgd and dzyj lack the flag because
  // the update goes to one table only. cl_rk_id is both key and identity: it finds the row to
  // update, and the database assigns it on insert. cl_rk_sbillno and cl_rk_clgg are written back
  // although they are given no tab position.
  return {
      {.name = "cl_rk_gys",
       .dbname = "cl_rk.gys",
       .type = kText,
       .width = 10,
       .edit = kSupplierList,
       .visible = false,
       .updatable = true},
      {.name = "dzyj_name", .dbname = "dzyj.name", .type = kText, .width = 30},
      {.name = "dzyj_dw", .dbname = "dzyj.dw", .type = kText, .width = 20},
      {.name = "cl_rk_qty",
       .dbname = "cl_rk.qty",
       .type = kNumber,
       .places = 3,
       .initial = "0",
       .format = kAmount,
       .tab = 10,
       .updatable = true},
      {.name = "cl_rk_pf",
       .dbname = "cl_rk.pf",
       .type = kNumber,
       .places = 2,
       .edit = kAreaMask,
       .format = kAmount,
       .tab = 20,
       .updatable = true},
      {.name = "cl_rk_rkrq",
       .dbname = "cl_rk.rkrq",
       .type = Type::DateTime,
       .edit = kDateMask,
       .format = "[shortdate] [time]",
       .visible = false,
       .updatable = true},
      {.name = "cl_rk_djr",
       .dbname = "cl_rk.djr",
       .type = kText,
       .width = 10,
       .edit = kEmployeeList,
       .visible = false,
       .updatable = true},
      {.name = "cl_rk_bz", .dbname = "cl_rk.bz", .type = kText, .width = 100, .tab = 40, .updatable = true},
      {.name = "cl_rk_lsh",
       .dbname = "cl_rk.lsh",
       .type = kText,
       .width = 10,
       .tab = 50,
       .visible = false,
       .updatable = true},
      {.name = "cl_rk_zt",
       .dbname = "cl_rk.zt",
       .type = kText,
       .width = 10,
       .tab = 60,
       .visible = false,
       .updatable = true},
      {.name = "cl_rk_id",
       .dbname = "cl_rk.id",
       .type = kNumber,
       .places = 0,
       .visible = false,
       .updatable = true,
       .key = true,
       .identity = true},
      {.name = "cl_rk_sbillno", .dbname = "cl_rk.sbillno", .type = kText, .width = 20, .updatable = true},
      {.name = "cl_rk_sbillno_id",
       .dbname = "cl_rk.sbillno_id",
       .type = kNumber,
       .places = 0,
       .visible = false,
       .updatable = true},
      {.name = "cgd_clbh", .dbname = "cgd.clbh", .type = kText, .width = 254},
      {.name = "cl_rk_clbh",
       .dbname = "cl_rk.clbh",
       .type = kText,
       .width = 10,
       .tab = 70,
       .visible = false,
       .updatable = true},
      {.name = "cgd_sl", .dbname = "cgd.sl", .type = kNumber, .places = 3, .format = kAmount},
      {.name = "cgd_zs", .dbname = "cgd.zs", .type = kNumber, .places = 2, .edit = kAreaMask, .format = kAmount},
      {.name = "cl_rk_dj", .dbname = "cl_rk.dj", .type = kNumber, .places = 4, .tab = 30, .updatable = true},
      {.name = "cl_rk_clgg", .dbname = "cl_rk.clgg", .type = kText, .width = 100, .updatable = true},
      {.name = "cl_rk_clys", .dbname = "cl_rk.clys", .type = kText, .width = 100, .visible = false, .updatable = true},
  };
}

std::vector<rt::dw::Computed> computes() {
  // The numbers in the names do not follow the screen: compute_2 sums the received quantity and
  // compute_3 the ordered one, so go by the expression. The inner quotes in compute_1 make it a
  // string constant, the same on each row. The sums run over all rows of the grid; received
  // quantities of 2 and 3.5 give 5.50.
  return {
      {"compute_1", "'×'", Type::String, "[general]"},
      {"compute_3", "sum(cgd_sl for all)", Type::Decimal, kAmount},
      {"compute_4", "sum(cgd_zs for all)", Type::Decimal, kAmount},
      {"compute_2", "sum(cl_rk_qty for all)", Type::Decimal, kAmount},
      {"compute_5", "sum(cl_rk_pf for all)", Type::Decimal, kAmount},
  };
}

// Screen order; the hidden columns lie right of 备注 and are never reached.
const Slot kSlots[] = {
    {.name = "compute_1", .width = 96, .align = Align::center, .kind = ObjectKind::compute, .foreground = kRed},
    {"cl_rk_sbillno", 389, "采购单号"},
    {"cgd_clbh", 311, "编号"},
    {"dzyj_name", 763, "名称"},
    {"cl_rk_clgg", 631, "规格"},
    {"dzyj_dw", 256, "单位"},
    {"cgd_sl", 274, "采购数量", true, Align::right},
    {"cgd_zs", 274, "采购平方", true, Align::right},
    {"cl_rk_qty", 329, "入库数量", true, Align::right},
    {"cl_rk_pf", 283, "入库平方", true, Align::right},
    {"cl_rk_dj", 334, "单价", true, Align::right},
    {"cl_rk_bz", 709, "备注"},
    {"cl_rk_gys", 229, "供应商", false},
    {"cl_rk_rkrq", 402, "入库时间", false},
    {"cl_rk_djr", 229, "登记人", false},
    {"cl_rk_lsh", 229, "", false},
    {"cl_rk_zt", 229, "", false},
    {"cl_rk_id", 229, "", false},
    {"cl_rk_sbillno_id", 229, "", false},
    {"cl_rk_clbh", 229, "", false},
    {"cl_rk_clys", 229, "颜色", false},
};

// The totals row: which sum stands under which column.
const Total kTotals[] = {
    {"compute_3", "cgd_sl"}, {"compute_4", "cgd_zs"}, {"compute_2", "cl_rk_qty"}, {"compute_5", "cl_rk_pf"}};

std::vector<LayoutObject> layout() {
  // The columns are laid out first because each total is placed by the column it stands under,
  // which must already be in the list.
  std::vector<LayoutObject> out = table_layout(kSlots);
  add_totals(out, kTotals);
  return out;
}

rt::dw::Definition make() {
  // Outer joins keep a receipt line whose sbillno_id finds no order line; its cgd and dzyj columns
  // are then null, while its own quantity still counts in the totals. The argument is compared
  // with =, so it takes one exact bill number and no pattern. Ordering by the identity keeps lines
  // in the order they were numbered.
  return {
      .name = "d_clrk",
      .select =
          "SELECT cl_rk.gys , dzyj.name , dzyj.dw, cl_rk.qty , cl_rk.pf, cl_rk.rkrq , cl_rk.djr , "
          "cl_rk.bz , cl_rk.lsh , cl_rk.zt , cl_rk.id , cl_rk.sbillno , cl_rk.sbillno_id , cgd.clbh , "
          "cl_rk.clbh, cgd.sl, cgd.zs , cl_rk.dj, cl_rk.clgg, cl_rk.clys FROM cl_rk left OUTER join cgd "
          "on cl_rk.sbillno_id = cgd.id left OUTER join dzyj on ( cgd.clbh = dzyj.bh ) WHERE ( ( "
          "cl_rk.lsh = :a1 ) ) ORDER BY cl_rk.id",
      .arguments = {{"a1", Type::String}},
      .columns = columns(),
      .computes = computes(),
      .bands = grid_with_totals(),
      .objects = layout(),
      .update_table = "cl_rk",
  };
}

}  // namespace

// The result is a const reference to a shared definition, so whatever differs between windows
// belongs in their DataWindows and not here.
const rt::dw::Definition& d_clrk() { return common::object_styles::built_once<make>(); }

}  // namespace purchase_receipts
