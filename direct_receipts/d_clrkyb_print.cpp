/*
 * Builds the definition of a printed bill, with one detail row for each cl_rk line whose lsh
 * equals the argument. head() supplies the title and bill data, kTable with kBoxed the headings
 * and detail cells, and closing() the total; layout() joins them and make() adds the query,
 * computed fields and bands. Objects find their data by column or compute name, while positions
 * are fixed numbers that have to agree between these parts.
 */
#include "direct_receipts/d_clrkyb_print.h"

#include <vector>

#include "common/object_styles.h"

namespace direct_receipts {
namespace {

using namespace common::object_styles;

const Font kTitle{.points = 14, .weight = 700};
const Font kBold{.weight = 700};
const Font kRegular{};
const char* const kAmount = "###,###,###,##0.00";

// The order number is selected twice under one name, as the layout always
// had it; the detail band's hidden field shows it.
std::vector<Column> columns() {
  // The fourteen entries follow the select list by position, so a column added or moved there must
  // be added or moved here too. supplier_jgcsname reads the alias jgcsname because the supplier
  // table is joined twice, once for gys and once for jgcs.
  return {
      {.name = "cl_rk_sbillno", .dbname = "cl_rk.sbillno", .type = kText, .width = 20},
      {.name = "cl_rk_qty", .dbname = "cl_rk.qty", .type = kNumber, .places = 3, .format = "[General]"},
      {.name = "cl_rk_bz", .dbname = "cl_rk.bz", .type = kText, .width = 100},
      {.name = "cl_rk_lsh", .dbname = "cl_rk.lsh", .type = kText, .width = 10},
      {.name = "cl_rk_rkrq", .dbname = "cl_rk.rkrq", .type = Type::DateTime, .format = "[shortdate] [time]"},
      {.name = "supplier_suppname", .dbname = "supplier.suppname", .type = kText, .width = 40},
      {.name = "dzyj_name", .dbname = "dzyj.name", .type = kText, .width = 30},
      {.name = "dzyj_dw", .dbname = "dzyj.dw", .type = kText, .width = 20},
      {.name = "cl_rk_clgg", .dbname = "cl_rk.clgg", .type = kText, .width = 100},
      {.name = "cl_rk_clys", .dbname = "cl_rk.clys", .type = kText, .width = 100},
      {.name = "cl_rk_dj", .dbname = "cl_rk.dj", .type = kNumber, .places = 4, .format = "[general]"},
      {.name = "cl_rk_je", .dbname = "cl_rk.je", .type = kNumber, .places = 2, .format = "[General]"},
      {.name = "cl_rk_sbillno", .dbname = "cl_rk.sbillno", .type = kText, .width = 20},
      {.name = "supplier_jgcsname", .dbname = "jgcsname", .type = kText, .width = 40},
  };
}

// The title, and the bill's supplier, number and date from its first row.
std::vector<LayoutObject> head() {
  // The lowest row ends at 236 + 60 = 296, just above the column headings that kBoxed places at
  // 320 in a header band 384 high. A further row here means moving the headings and raising the
  // band.
  return {
      text("t_2", "text", BandKind::header, 55, 32, 3291, 88, kTitle, Align::center),
      text("t_1", "供应商", BandKind::header, 46, 156, 224, 60, kBold),
      field("supplier_suppname", BandKind::header, 293, 156, 2382, 60, kRegular),
      text("t_3", "流水号", BandKind::header, 46, 236, 224, 60, kBold),
      field("cl_rk_lsh", BandKind::header, 288, 236, 759, 60, kRegular),
      text("t_6", "日期", BandKind::header, 2619, 236, 201, 60, kBold, Align::center),
      field("cl_rk_rkrq", BandKind::header, 2839, 232, 475, 60, kRegular),
  };
}

// Boxed column headings and the boxed detail columns under them.
const TableStyle kBoxed{.heading_y = 320, .heading_background = kWhite, .font = kRegular, .border = true};

// Each visible x is the previous x plus its width and a gap of 4 or 5: 46 + 549 + 4 = 599 for the
// specification. Widening one column therefore means shifting all those to its right. The hidden
// order number shares x 46 with the material and takes no room.
const Slot kTable[] = {
    {.name = "dzyj_name", .width = 549, .heading = "材料", .x = 46},
    {.name = "cl_rk_sbillno", .width = 398, .heading = "生产单号", .visible = false, .x = 46},
    {.name = "cl_rk_clgg", .width = 384, .heading = "规格", .x = 599},
    {.name = "cl_rk_clys", .width = 320, .heading = "颜色", .x = 987},
    {.name = "dzyj_dw", .width = 165, .heading = "单位", .x = 1312},
    {.name = "cl_rk_qty", .width = 320, .heading = "数量", .align = Align::right, .x = 1481},
    {.name = "cl_rk_dj", .width = 261, .heading = "单价", .align = Align::right, .x = 1806},
    {.name = "cl_rk_je", .width = 311, .heading = "金额", .align = Align::right, .x = 2071},
    {.name = "cl_rk_bz", .width = 389, .heading = "备注", .x = 2386},
    {.name = "supplier_jgcsname", .width = 416, .heading = "收货单位", .x = 2779},
};

// Starts from an ordinary field and changes its kind, so that the name refers to an entry in
// make()'s computes instead of a column. The y of 4 and height of 60 fit both the detail and the
// summary band.
LayoutObject compute(const char* name, BandKind band, int x, int width, bool visible) {
  LayoutObject c = field(name, band, x, 4, width, 60, kRegular);
  c.kind = ObjectKind::compute;
  c.align = Align::right;
  c.visible = visible;
  return c;
}

// 合计 adds the stored amounts, not quantity times price.
std::vector<LayoutObject> closing() {
  // Position and width repeat those of cl_rk_je in kTable, which puts the sum right under the
  // amounts; change them together.
  LayoutObject total = compute("compute_2", BandKind::summary, 2071, 311, true);
  total.border = true;
  // compute_1 lies over cl_rk_je but is invisible, so the stored amount is what prints. A line of
  // 3 × 2.50 stored as 7.00 shows 7.00 and adds 7.00 to the total.
  return {
      compute("compute_1", BandKind::detail, 2071, 311, false),
      text("t_5", "合计：", BandKind::summary, 1806, 4, 261, 60, kRegular, Align::right),
      total,
  };
}

std::vector<LayoutObject> layout() {
  std::vector<LayoutObject> out = head();
  // Both lists are built before the loop and live until it ends, so the reference stays valid
  // while their objects are copied after those of head().
  for (const std::vector<LayoutObject>& part : {table_layout(kTable, kBoxed), closing()}) {
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

// A supplier code may be carried by several supplier rows: the first of
// them names it, so that each stored line prints once.
rt::dw::Definition make() {
  // If ids 4 and 9 carry the same supplier code, min(id) joins only row 4; joining on the code
  // itself would print the line twice and count its amount twice in compute_2. The outer joins
  // keep a line whose supplier, receiving unit or material is not found, with a null name in its
  // place.
  return {
      .name = "d_clrkyb_print",
      .select =
          "SELECT cl_rk.sbillno , cl_rk.qty , cl_rk.bz , cl_rk.lsh , cl_rk.rkrq , supplier.suppname , "
          "dzyj.name , dzyj.dw , cl_rk.clgg , cl_rk.clys , cl_rk.dj , cl_rk.je , cl_rk.sbillno , "
          "jgcs.suppname as jgcsname FROM cl_rk left outer join supplier on supplier.id = (select min(id) from "
          "supplier where suppliercode = cl_rk.gys) left outer join supplier jgcs on jgcs.id = (select min(id) "
          "from supplier where suppliercode = cl_rk.jgcs) left outer join dzyj on "
          "cl_rk.clbh = dzyj.bh WHERE cl_rk.lsh = :a1",
      .arguments = {{"a1", Type::String}},
      .columns = columns(),
      .computes = {{"compute_1", "cl_rk_qty * cl_rk_dj", Type::Decimal, kAmount},
                   {"compute_2", "sum(cl_rk_je for all)", Type::Decimal, kAmount}},
      .presentation = rt::dw::Presentation::freeform,
      .bands = {{.kind = BandKind::header, .height = 384},
                {.kind = BandKind::detail, .height = 68},
                {.kind = BandKind::summary, .height = 76},
                {.kind = BandKind::footer, .height = 0}},
      .objects = layout(),
  };
}

}  // namespace

const rt::dw::Definition& d_clrkyb_print() { return common::object_styles::built_once<make>(); }

}  // namespace direct_receipts
