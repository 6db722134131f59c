/*
 * Defines the editable grid of one bill's lines: query, columns, computed fields, layout and the
 * table the update writes to. Columns of cl_ck come from one helper that marks them updatable,
 * while the material's name and unit are joined in for display. Amounts and totals are computed on
 * screen from quantity and price, apart from the stored amount, which stays in a hidden column.
 * The layout is generated from the slots, then adjusted by object name, and the totals are added
 * last.
 */
#include "direct_issues/d_zemo2.h"

#include <algorithm>
#include <string_view>

#include "common/object_styles.h"

namespace direct_issues {
namespace {

using namespace common::object_styles;

// Shows one decimal although qty is held with three, so 2.345 appears as 2.3 while the full value
// still enters the amounts.
const char* const kQuantity = "###,###,###,###,###,##0.0";
const char* const kAmount = "###,###,###,###,###,##0.00";

// A column of cl_ck, written back by the update; `size` is a text's width or
// a number's places.
Column line(const char* name, Type type, int size, int tab = 0, bool visible = true) {
  // `size` lands in width or places depending on the type. line("qty", kNumber, 3, 30) gives
  // cl_ck_qty bound to cl_ck.qty, width 0, 3 places and tab 30. A DateTime uses neither, so its
  // size is ignored.
  return {.name = std::string("cl_ck_") + name,
          .dbname = std::string("cl_ck.") + name,
          .type = type,
          .width = type == kText ? size : 0,
          .places = type == kNumber ? size : 0,
          .tab = tab,
          .visible = visible,
          .updatable = true};
}

// The visible fields are visited by tab value: clbh 10, clys 20, qty 30, dj 40, bz 50, jgcs 60.
// The stock kc and the specification clgg have no tab value of their own.
std::vector<Column> columns() {
  Column clbh = line("clbh", kText, 10, 10);
  clbh.edit = dddw("d_dzyj1", "bh", "bh", 500, true);
  Column qty = line("qty", kNumber, 3, 30);
  qty.format = kQuantity;
  Column rkrq = line("rkrq", Type::DateTime, 0, 0, false);
  rkrq.edit = {.kind = EditKind::editmask, .mask = "yyyy-mm-dd"};
  rkrq.format = "[shortdate] [time]";
  Column bz = line("bz", kText, 100, 50);
  bz.edit.limit = 100;
  Column id = line("id", kNumber, 0, 0, false);
  // The update finds a line by this key, and the database assigns its value on insert.
  id.key = id.identity = true;
  Column clgg = line("clgg", kText, 100);
  clgg.edit = dddw("d_guige", "guige", "guige", 300);
  Column clys = line("clys", kText, 100, 20);
  clys.edit = dddw("d_ys", "ysname", "ysname", 300);
  Column je = line("je", kNumber, 2, 80, false);
  je.edit = {.kind = EditKind::editmask, .mask = "###,###,###,##0.00"};
  Column kc = line("kc", kNumber, 2);
  kc.format = kQuantity;
  Column jgcs = line("jgcs", kText, 100, 60);
  jgcs.edit = dddw("d_gysb", "suppname", "suppliercode", 300, true);
  // Follows the order of the SELECT list in make(). The two dzyj columns are built without line(),
  // so they do not get its updatable flag and the update leaves the material table alone.
  return {
      line("gys", kText, 10, 0, false),
      {.name = "dzyj_name", .dbname = "dzyj.name", .type = kText, .width = 30},
      {.name = "dzyj_dw", .dbname = "dzyj.dw", .type = kText, .width = 20},
      qty,
      rkrq,
      line("djr", kText, 10, 0, false),
      bz,
      line("lsh", kText, 10, 90, false),
      line("zt", kText, 10, 100, false),
      id,
      clbh,
      line("ck", kText, 10, 110, false),
      clgg,
      clys,
      line("dj", kNumber, 4, 40),
      je,
      line("sbillno", kText, 20, 70, false),
      kc,
      jgcs,
  };
}

// compute_2 is the amount of one line; compute_4 and compute_3 run over all lines. The total adds
// unrounded products: two lines of 0.4 at 0.01 each show 0.00, yet together 0.008 shows as 0.01.
std::vector<rt::dw::Computed> computes() {
  return {
      {"compute_1", "'×'", Type::String, "[general]"},
      {"compute_2", " cl_ck_qty  *  cl_ck_dj", Type::Decimal, kAmount},
      {"compute_4", "sum(cl_ck_qty for all)", Type::Decimal, kQuantity},
      {"compute_3", "sum( cl_ck_qty  *  cl_ck_dj for all)", Type::Decimal, kAmount},
  };
}

// Screen order; the hidden columns lie right of 使用单位 and are never reached.
const Slot kSlots[] = {
    {.name = "compute_1", .width = 96, .align = Align::center, .kind = ObjectKind::compute, .foreground = kRed},
    {.name = "cl_ck_clbh", .width = 370, .heading = "材料编号", .x = 114},
    {.name = "dzyj_name", .width = 475, .heading = "名称", .x = 494},
    {"cl_ck_clgg", 480, "规格"},
    {"cl_ck_clys", 421, "颜色"},
    {"dzyj_dw", 242, "单位"},
    {.name = "cl_ck_kc", .width = 293, .heading = "现有库存", .align = Align::center, .x = 2149},
    {.name = "cl_ck_qty", .width = 311, .heading = "出库数量", .align = Align::right, .x = 2450},
    {"cl_ck_dj", 306, "单价", true, Align::right},
    {.name = "compute_2",
     .width = 338,
     .heading = "金额",
     .align = Align::right,
     .kind = ObjectKind::compute,
     .x = 3086},
    {"cl_ck_bz", 709, "备注"},
    {"cl_ck_jgcs", 786, "使用单位"},
    {"cl_ck_sbillno", 229, "", false},
    {"cl_ck_je", 229, "", false, Align::right},
    {"cl_ck_id", 229, "", false},
    {"cl_ck_rkrq", 229, "", false},
    {"cl_ck_djr", 229, "", false},
    {"cl_ck_gys", 229, "", false},
    {"cl_ck_lsh", 229, "", false},
    {"cl_ck_zt", 229, "", false},
    {"cl_ck_ck", 229, "", false},
};

// Pairs each total with the column object it belongs to, so both column names must also appear in
// the slots.
const Total kTotals[] = {{"compute_4", "cl_ck_qty"}, {"compute_3", "compute_2"}};

// The name must be present in the list. The reference points into the vector and is good only
// until the vector grows.
LayoutObject& object_named(std::vector<LayoutObject>& objects, std::string_view name) {
  return *std::find_if(objects.begin(), objects.end(), [&](const LayoutObject& o) { return o.name == name; });
}

std::vector<LayoutObject> layout() {
  std::vector<LayoutObject> out = table_layout(kSlots);
  object_named(out, "compute_1").font = {.face = "Arial", .points = 12};
  // Renames the heading of the amount column; from here on it can be found only as t_1.
  object_named(out, "compute_2_t").name = "t_1";
  // Comes after the edits above, because appending may move the objects they refer to.
  add_totals(out, kTotals);
  return out;
}

// The left join keeps a line whose clbh has no material row; its name and unit are then null.
// Sorting by id shows lines in the order of their identity values. Only cl_ck is named for the
// update, although the query reads two tables.
rt::dw::Definition make() {
  return {
      .name = "d_zemo2",
      .select =
          "SELECT cl_ck.gys , dzyj.name , dzyj.dw, cl_ck.qty , cl_ck.rkrq , cl_ck.djr , cl_ck.bz , cl_ck.lsh , "
          "cl_ck.zt , cl_ck.id , cl_ck.clbh, cl_ck.ck, cl_ck.clgg, cl_ck.clys, cl_ck.dj, cl_ck.je,sbillno,cl_ck.kc, "
          "jgcs FROM cl_ck left OUTER join dzyj on ( cl_ck.clbh = dzyj.bh ) WHERE ( ( cl_ck.lsh = :a1 ) ) ORDER BY "
          "cl_ck.id",
      .arguments = {{"a1", Type::String}},
      .columns = columns(),
      .computes = computes(),
      .bands = {{.kind = BandKind::header, .height = 68},
                {.kind = BandKind::detail, .height = 68},
                {.kind = BandKind::summary, .height = 72}},
      .objects = layout(),
      .update_table = "cl_ck",
  };
}

}  // namespace

const rt::dw::Definition& d_zemo2() { return common::object_styles::built_once<make>(); }

}  // namespace direct_issues
