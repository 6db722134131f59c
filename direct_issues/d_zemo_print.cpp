/*
 * Defines the printed form of one issue bill: a head with number and date, a boxed table of lines
 * and a total below. The head and the total are placed by hand, the table comes from slots, and
 * all three are joined into one object list. The query adds material and supplier names to the
 * stored lines. No update table is set, so the form only reads.
 */
#include "direct_issues/d_zemo_print.h"

#include <vector>

#include "common/object_styles.h"

namespace direct_issues {
namespace {

using namespace common::object_styles;

const Font kTitle{.points = 14, .weight = 700};
const Font kBold{.weight = 700};

// The production-order number is selected twice under one name; the
// specification and colour show through lists keyed by codes, so the texts
// the lines store show as they are.
std::vector<Column> columns() {
  // Thirteen entries stand against thirteen selected items in the same order. Dropping one of the
  // two cl_ck_sbillno entries would shift the columns behind it, so the SELECT list has to change
  // with it.
  return {
      {.name = "cl_ck_sbillno", .dbname = "cl_ck.sbillno", .type = kText, .width = 20},
      {.name = "cl_ck_qty", .dbname = "cl_ck.qty", .type = kNumber, .places = 3},
      {.name = "cl_ck_bz", .dbname = "cl_ck.bz", .type = kText, .width = 100},
      {.name = "cl_ck_lsh", .dbname = "cl_ck.lsh", .type = kText, .width = 10},
      {.name = "cl_ck_rkrq",
       .dbname = "cl_ck.rkrq",
       .type = Type::DateTime,
       .edit = {.kind = EditKind::editmask, .mask = "yyyy-mm-dd"},
       .format = "[shortdate] [time]"},
      {.name = "dzyj_name", .dbname = "dzyj.name", .type = kText, .width = 30},
      {.name = "dzyj_dw", .dbname = "dzyj.dw", .type = kText, .width = 20},
      {.name = "cl_ck_clgg",
       .dbname = "cl_ck.clgg",
       .type = kText,
       .width = 100,
       .edit = dddw("d_guige", "guige", "bh")},
      {.name = "cl_ck_clys",
       .dbname = "cl_ck.clys",
       .type = kText,
       .width = 100,
       .edit = dddw("d_ys", "ysname", "ysbh")},
      {.name = "cl_ck_dj", .dbname = "cl_ck.dj", .type = kNumber, .places = 4},
      {.name = "cl_ck_je", .dbname = "cl_ck.je", .type = kNumber, .places = 2},
      {.name = "cl_ck_sbillno", .dbname = "sbillno", .type = kText, .width = 20},
      {.name = "cl_ck_suppname", .dbname = "supplier.suppname", .type = kText, .width = 40},
  };
}

// Positions are x, y, width and height. The title takes y 32 to 120 and the second row ends at
// 296, which leaves room for the table headings at 320 within a band 384 high.
std::vector<LayoutObject> head() {
  return {
      text("t_2", "text", BandKind::header, 27, 32, 3241, 88, kTitle, Align::center),
      text("t_1", "流水号", BandKind::header, 18, 236, 224, 60, kBold),
      field("cl_ck_lsh", BandKind::header, 261, 236, 759, 60),
      text("t_3", "日期", BandKind::header, 2592, 236, 201, 60, kBold, Align::center),
      field("cl_ck_rkrq", BandKind::header, 2811, 232, 475, 60),
  };
}

// Boxed headings above boxed cells; the hidden production-order number lies
// under the first column.
const TableStyle kBoxed{.heading_y = 320, .border = true};

// Each x is fixed by hand just past the end of the cell before it: the first cell ends at 18 + 549
// = 567 and the next begins at 571. Widening a column therefore means moving those to its right,
// and the total below as well if the price or amount column moves.
const Slot kTable[] = {
    {.name = "dzyj_name", .width = 549, .heading = "材料", .x = 18},
    {.name = "cl_ck_clgg", .width = 384, .heading = "规格", .x = 571},
    {.name = "cl_ck_clys", .width = 320, .heading = "颜色", .x = 960},
    {.name = "dzyj_dw", .width = 165, .heading = "单位", .x = 1285},
    {.name = "cl_ck_qty", .width = 320, .heading = "数量", .align = Align::right, .x = 1454},
    {.name = "cl_ck_dj", .width = 261, .heading = "单价", .align = Align::right, .x = 1778},
    {.name = "cl_ck_je", .width = 283, .heading = "金额", .align = Align::right, .x = 2043},
    {.name = "cl_ck_bz", .width = 407, .heading = "备注", .x = 2327},
    {.name = "cl_ck_suppname", .width = 535, .heading = "使用单位", .x = 2738},
    {.name = "cl_ck_sbillno", .width = 549, .heading = "生产单号", .visible = false, .x = 18},
};

// 合计 of the stored amounts, under the amount column.
std::vector<LayoutObject> totals() {
  // Takes the x and width of the cl_ck_je slot, 2043 and 283, so the sum stands exactly under the
  // amounts; the label likewise uses the 1778 and 261 of the price column. field() makes an
  // ordinary field, so the kind has to be switched to compute for it to show the computed value.
  LayoutObject sum = field("compute_2", BandKind::summary, 2043, 4, 283, 60);
  sum.kind = ObjectKind::compute;
  sum.align = Align::right;
  sum.border = true;
  return {text("t_5", "合计：", BandKind::summary, 1778, 4, 261, 60, {}, Align::right), sum};
}

std::vector<LayoutObject> layout() {
  std::vector<LayoutObject> out = head();
  // Table first, then totals, both behind the head; each part is a copy, so the loop can append it
  // freely.
  for (std::vector<LayoutObject> part : {table_layout(kTable, kBoxed), totals()}) {
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

// A supplier code may be carried by several supplier rows: the first of
// them names it, so that each stored line prints once.
rt::dw::Definition make() {
  // The subquery settles on one supplier row: if ids 7 and 12 both carry the code, only 7 joins.
  // If none does, min(id) is null, nothing joins, and the line still prints with an empty supplier
  // name. A line without a material row is kept in the same way. compute_2 here sums the stored
  // cl_ck_je, whereas in the line grid that name is quantity times price of a single line, so the
  // printed total equals the grid's only while the stored amounts match those products.
  return {
      .name = "d_zemo_print",
      .select =
          "SELECT cl_ck.sbillno, cl_ck.qty, cl_ck.bz, cl_ck.lsh, cl_ck.rkrq, dzyj.name, dzyj.dw, cl_ck.clgg, "
          "cl_ck.clys, cl_ck.dj, cl_ck.je,sbillno, suppname FROM cl_ck left OUTER join dzyj on cl_ck.clbh = "
          "dzyj.bh left outer join supplier on supplier.id = (select min(id) from supplier where suppliercode = "
          "cl_ck.jgcs) WHERE ( cl_ck.lsh = :a1 )",
      .arguments = {{"a1", Type::String}},
      .columns = columns(),
      .computes = {{"compute_2", "sum( cl_ck_je  for all)", Type::Decimal, "###,###,###,##0.00"}},
      .presentation = rt::dw::Presentation::freeform,
      .bands = {{.kind = BandKind::header, .height = 384},
                {.kind = BandKind::detail, .height = 68},
                {.kind = BandKind::summary, .height = 76}},
      .objects = layout(),
  };
}

}  // namespace

const rt::dw::Definition& d_zemo_print() { return common::object_styles::built_once<make>(); }

}  // namespace direct_issues
