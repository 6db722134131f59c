/*
 * Builds the definition of an editable grid over cl_rk: the rows of one bill, picked by exact lsh
 * and ordered by id, with name and unit joined from dzyj. make() puts together what columns(),
 * computes() and layout() return, and d_clrkyb() hands the result out by constant reference. The
 * parts meet only through names: slots, totals and computed expressions refer to columns as text,
 * so a renamed column has to be changed in each of them.
 */
#include "direct_receipts/d_clrkyb.h"

#include <vector>

#include "common/object_styles.h"

namespace direct_receipts {
namespace {

using namespace common::object_styles;

// Affects display only: two decimals are shown although cl_rk_qty is declared with three places.
const char* const kQuantity = "###,###,###,###,###,##0.00";
const char* const kAmount = "###,###,###,##0.00";

// A line column of cl_rk, written back; hidden ones carry the header and the
// values no cell edits.
Column line(const char* name, const char* dbname, Type type, int size, int tab = 0, bool visible = true) {
  Column c{.name = name, .dbname = dbname, .type = type, .tab = tab, .visible = visible, .updatable = true};
  // size is read by type: cl_rk_qty with 3 gets three decimal places, while cl_rk_bz with 100 gets
  // a width of 100. The DateTime column passes 0 because it needs neither.
  if (type == kNumber) {
    c.places = size;
  } else {
    c.width = size;
  }
  return c;
}

Column with_edit(Column c, EditStyle edit) {
  c.edit = std::move(edit);
  return c;
}

std::vector<Column> columns() {
  Column qty = line("cl_rk_qty", "cl_rk.qty", kNumber, 3, 40);
  qty.format = kQuantity;
  Column rkrq = with_edit(line("cl_rk_rkrq", "cl_rk.rkrq", Type::DateTime, 0, 0, false),
                          {.kind = EditKind::editmask, .mask = "yyyy-mm-dd"});
  rkrq.format = "[shortdate] [time]";
  // id is the key by which an update finds its row, and as an identity column it gets its number
  // from the database when a line is inserted.
  Column id = line("cl_rk_id", "cl_rk.id", kNumber, 0, 0, false);
  id.key = id.identity = true;
  Column je =
      with_edit(line("cl_rk_je", "cl_rk.je", kNumber, 2, 90, false), {.kind = EditKind::editmask, .mask = kAmount});
  je.format = kAmount;
  // The order matches the select list entry by entry. dzyj_name and dzyj_dw bypass line(), which
  // would mark them updatable although they do not belong to cl_rk. The cursor follows the tab
  // numbers, not this order: 10 material, 20 specification, 30 colour, 40 quantity, 50 price, 60
  // remark, 70 receiving unit.
  return {
      line("cl_rk_gys", "cl_rk.gys", kText, 10, 0, false),
      {.name = "dzyj_name", .dbname = "dzyj.name", .type = kText, .width = 30},
      {.name = "dzyj_dw", .dbname = "dzyj.dw", .type = kText, .width = 20},
      qty,
      rkrq,
      line("cl_rk_djr", "cl_rk.djr", kText, 10, 0, false),
      line("cl_rk_bz", "cl_rk.bz", kText, 100, 60),
      line("cl_rk_lsh", "cl_rk.lsh", kText, 10, 100, false),
      line("cl_rk_zt", "cl_rk.zt", kText, 10, 110, false),
      id,
      with_edit(line("cl_rk_clbh", "cl_rk.clbh", kText, 10, 10), dddw("d_dzyj1", "bh", "bh", 100, true)),
      line("cl_rk_ck", "cl_rk.ck", kText, 10, 120, false),
      with_edit(line("cl_rk_clgg", "cl_rk.clgg", kText, 100, 20), dddw("d_guige", "guige", "guige")),
      with_edit(line("cl_rk_clys", "cl_rk.clys", kText, 100, 30), dddw("d_ys", "ysname", "ysname")),
      line("cl_rk_dj", "cl_rk.dj", kNumber, 4, 50),
      je,
      line("cl_rk_sbillno", "cl_rk.sbillno", kText, 20, 80, false),
      with_edit(line("cl_rk_jgcs", "cl_rk.jgcs", kText, 100, 70),
                dddw("d_gysb", "suppname", "suppliercode", 100, true)),
  };
}

// The shown 金额 is the grid's own product; the stored amount is hidden.
std::vector<rt::dw::Computed> computes() {
  // compute_3 repeats the product instead of adding cl_rk_je, so lines of 3 × 2.50 and 2 × 1.00
  // total 9.50 whatever amounts are stored.
  return {
      {"compute_1", "'×'", Type::String, "[general]"},
      {"compute_2", " cl_rk_qty  *  cl_rk_dj", Type::Decimal, kQuantity},
      {"compute_4", "sum(cl_rk_qty for all)", Type::Decimal, kQuantity},
      {"compute_3", "sum( cl_rk_qty  *  cl_rk_dj for all)", Type::Decimal, kQuantity},
  };
}

// Screen order; the hidden columns lie right of 收货单位 and are never reached.
const Slot kSlots[] = {
    {.name = "compute_1", .width = 96, .align = Align::center, .kind = ObjectKind::compute, .foreground = kRed},
    {"cl_rk_clbh", 370, "材料编号"},
    {"dzyj_name", 475, "名称"},
    {"cl_rk_clgg", 480, "规格"},
    {"cl_rk_clys", 421, "颜色"},
    {"dzyj_dw", 242, "单位"},
    {"cl_rk_qty", 311, "入库数量", true, Align::right},
    {"cl_rk_dj", 425, "单价", true, Align::right},
    {.name = "compute_2", .width = 338, .heading = "金额", .align = Align::right, .kind = ObjectKind::compute},
    {"cl_rk_bz", 709, "备注"},
    {"cl_rk_jgcs", 974, "收货单位"},
    {"cl_rk_gys", 229, "供应商", false},
    {"cl_rk_rkrq", 402, "入库时间", false},
    {"cl_rk_djr", 229, "登记人", false},
    {"cl_rk_lsh", 229, "", false},
    {"cl_rk_zt", 229, "", false},
    {"cl_rk_id", 229, "", false},
    {"cl_rk_ck", 229, "", false},
    {"cl_rk_je", 338, "金额", false, Align::right},
    {"cl_rk_sbillno", 229, "生产单号", false},
};

// Each pair names a total and the slot it belongs to; both names must exist, in computes() and
// kSlots.
const Total kTotals[] = {{"compute_4", "cl_rk_qty"}, {"compute_3", "compute_2"}};

std::vector<LayoutObject> layout() {
  std::vector<LayoutObject> out = table_layout(kSlots);
  // The 金额 heading above the product keeps the name it has always had.
  for (LayoutObject& o : out) {
    // Code that addresses this heading must use t_1; the other headings keep the name table_layout
    // gave them.
    if (o.name == "compute_2_t") o.name = "t_1";
  }
  add_totals(out, kTotals);
  return out;
}

rt::dw::Definition make() {
  // The left join keeps a line whose clbh has no dzyj row; its name and unit are then null.
  return {
      .name = "d_clrkyb",
      .select =
          "SELECT cl_rk.gys , dzyj.name , dzyj.dw, cl_rk.qty , cl_rk.rkrq , cl_rk.djr , cl_rk.bz , cl_rk.lsh , "
          "cl_rk.zt , cl_rk.id , cl_rk.clbh, cl_rk.ck, cl_rk.clgg, cl_rk.clys, cl_rk.dj, cl_rk.je,sbillno, jgcs "
          "FROM cl_rk left OUTER join dzyj on ( cl_rk.clbh = dzyj.bh ) WHERE ( ( cl_rk.lsh = :a1 ) ) ORDER BY cl_rk.id",
      .arguments = {{"a1", Type::String}},
      .columns = columns(),
      .computes = computes(),
      .bands = grid_with_totals(),
      .objects = layout(),
      .update_table = "cl_rk",
  };
}

}  // namespace

const rt::dw::Definition& d_clrkyb() { return common::object_styles::built_once<make>(); }

}  // namespace direct_receipts
