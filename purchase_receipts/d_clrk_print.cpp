/*
 * Builds the definition of a printed form for one bill. The layout is put together from a fixed
 * head, a boxed table and a closing note, each placed by hand-set coordinates in its band. A
 * row-number expression forms groups of lines, and the same expression feeds a hidden computed
 * field. None of the columns is marked updatable.
 */
#include "purchase_receipts/d_clrk_print.h"

#include <vector>

#include "common/object_styles.h"

namespace purchase_receipts {
namespace {

using namespace common::object_styles;

// These four fonts serve the form's top line, its head, its table with the note, and the hidden
// group number.
const Font kTitle{.points = 16, .weight = 700};
const Font kBold{.points = 11, .weight = 700};
const Font kRegular{.points = 11};
const Font kPageNumber{.face = "Arial", .points = 12};

std::vector<Column> columns() {
  // The list keeps the order of the select. Several columns, such as cl_rk_id, cl_rk_djr and
  // cl_rk_zt, have no object in the layout and are there as data only.
  return {
      {.name = "cl_rk_sbillno", .dbname = "cl_rk.sbillno", .type = kText, .width = 20},
      {.name = "supplier_suppname", .dbname = "supplier.suppname", .type = kText, .width = 40},
      {.name = "cgd_clbh", .dbname = "cgd.clbh", .type = kText, .width = 254},
      {.name = "dzyj_name", .dbname = "dzyj.name", .type = kText, .width = 30},
      {.name = "dzyj_dw", .dbname = "dzyj.dw", .type = kText, .width = 20},
      {.name = "cl_rk_qty",
       .dbname = "cl_rk.qty",
       .type = kNumber,
       .places = 3,
       .initial = "0",
       .format = "###,###,##0.00"},
      {.name = "cl_rk_rkrq", .dbname = "cl_rk.rkrq", .type = Type::DateTime, .format = "[shortdate] [time]"},
      {.name = "cl_rk_djr", .dbname = "cl_rk.djr", .type = kText, .width = 10},
      {.name = "cl_rk_bz", .dbname = "cl_rk.bz", .type = kText, .width = 100},
      {.name = "cl_rk_id", .dbname = "cl_rk.id", .type = kNumber, .places = 0},
      {.name = "cl_rk_lsh", .dbname = "cl_rk.lsh", .type = kText, .width = 10},
      {.name = "cl_rk_zt", .dbname = "cl_rk.zt", .type = kText, .width = 10},
      {.name = "cl_rk_clgg", .dbname = "cl_rk.clgg", .type = kText, .width = 100},
      {.name = "cl_rk_clys", .dbname = "cl_rk.clys", .type = kText, .width = 100},
  };
}

// The title, the bill's number, supplier and date, and the hidden page group.
std::vector<LayoutObject> head() {
  // The helper makes an object for a column; since compute_1 is a computed field, its kind has to
  // be changed before it joins the list.
  LayoutObject page_group = field("compute_1", BandKind::header, 1669, 228, 256, 76, kPageNumber);
  page_group.kind = ObjectKind::compute;
  page_group.visible = false;
  // Fields in the header band show a value taken from a row. The query admits a single bill
  // number, so cl_rk_lsh reads the same whichever row supplies it.
  return {
      text("t_3", "text", BandKind::header, 23, 12, 3355, 112, kTitle, Align::center),
      text("t_4", "材料入库单", BandKind::header, 23, 128, 3355, 68, kBold, Align::center),
      text("t_1", "入库单号：", BandKind::header, 23, 204, 411, 64, kBold),
      field("cl_rk_lsh", BandKind::header, 457, 208, 910, 64, kBold),
      text("t_2", "供应商：", BandKind::header, 23, 288, 411, 64, kBold),
      field("supplier_suppname", BandKind::header, 457, 288, 1947, 64, kBold),
      text("t_6", "日期：", BandKind::header, 2496, 288, 215, 64, kBold),
      field("cl_rk_rkrq", BandKind::header, 2729, 288, 635, 64, kBold),
      page_group,
  };
}

// Boxed column headings and the boxed detail columns under them.
const TableStyle kBoxed{.heading_y = 380,
                        .heading_height = 68,
                        .field_height = 88,
                        .heading_background = kWhite,
                        .font = kRegular,
                        .border = true};

// Each x is set by hand so that the boxes nearly touch: the first ends at 27 + 553 = 580 and
// dzyj_name starts at 585. A changed width therefore means moving the columns to its right. The
// two hidden slots lie across visible ones: cgd_clbh at 475 falls inside the first box, and
// cl_rk_clys at 1851 inside cl_rk_clgg, which runs from 1531 to 2285. Making either visible needs
// new positions first.
const Slot kTable[] = {
    {.name = "cl_rk_sbillno", .width = 553, .heading = "采购单号", .x = 27},
    {.name = "cgd_clbh",
     .width = 224,
     .heading = "编号",
     .visible = false,
     .x = 475,
     .field_width = 219,
     .field_height = 60},
    {.name = "dzyj_name", .width = 942, .heading = "名称", .x = 585},
    {.name = "cl_rk_clgg", .width = 754, .heading = "规格", .x = 1531},
    {.name = "cl_rk_clys", .width = 434, .heading = "颜色", .visible = false, .x = 1851},
    {.name = "dzyj_dw", .width = 219, .heading = "单位", .x = 2290},
    {.name = "cl_rk_qty", .width = 389, .heading = "数量", .align = Align::right, .x = 2514},
    {.name = "cl_rk_bz", .width = 494, .heading = "备注", .x = 2907},
};

std::vector<LayoutObject> layout() {
  // The pieces must fit their bands. The table headings end at 380 + 68 = 448 within a header of
  // 456, the fields of 88 fit a detail of 96, and the note ends at 20 + 68 = 88 within a summary
  // of 108. The note sits in the summary band, so it follows the last line once.
  std::vector<LayoutObject> out = head();
  std::vector<LayoutObject> table = table_layout(kTable, kBoxed);
  out.insert(out.end(), table.begin(), table.end());
  out.push_back(
      text("t_5", "注：此数量仅代表我司暂收数量，不代表实际结算数量。", BandKind::summary, 37, 20, 3365, 68, kRegular));
  return out;
}

// Thirteen lines to a group; the group bands themselves take no room.
const char* const kPageGroup = "ceiling(getrow()/13)";

// A supplier code may be carried by several supplier rows: the first of
// them names it, so that each stored line prints once.
rt::dw::Definition make() {
  // The group expression appears in the computed field and in both group bands and has to be the
  // same in each, hence the shared constant. Rows 1 to 13 give 1, since 13/13 is exactly 1, and
  // row 14 gives 2. The supplier is found through the order line's khbh, so a receipt line without
  // an order line still prints but has no supplier name.
  return {
      .name = "d_clrk_print",
      .select =
          "SELECT cl_rk.sbillno , supplier.suppname , cgd.clbh , dzyj.name , dzyj.dw , cl_rk.qty , "
          "cl_rk.rkrq , cl_rk.djr , cl_rk.bz , cl_rk.id , cl_rk.lsh , cl_rk.zt , cl_rk.clgg , cl_rk.clys "
          "FROM cl_rk left outer join cgd on cl_rk.sbillno_id = cgd.id left outer join dzyj on "
          "cgd.clbh = dzyj.bh left outer join supplier on supplier.id = (select min(id) from supplier where "
          "suppliercode = cgd.khbh) "
          "WHERE cl_rk.lsh = :a1",
      .arguments = {{"a1", Type::String}},
      .columns = columns(),
      .computes = {{"compute_1", kPageGroup, Type::Long, "[general]"}},
      .presentation = rt::dw::Presentation::freeform,
      .bands = {{.kind = BandKind::header, .height = 456},
                {.kind = BandKind::group_header, .height = 0, .group_expression = kPageGroup, .group_level = 1},
                {.kind = BandKind::detail, .height = 96},
                {.kind = BandKind::group_trailer, .height = 0, .group_expression = kPageGroup, .group_level = 1},
                {.kind = BandKind::summary, .height = 108},
                {.kind = BandKind::footer, .height = 4}},
      .objects = layout(),
  };
}

}  // namespace

const rt::dw::Definition& d_clrk_print() { return common::object_styles::built_once<make>(); }

}  // namespace purchase_receipts
