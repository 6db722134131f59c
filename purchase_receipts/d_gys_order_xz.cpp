/*
 * Builds the definition of a pick list of order lines, each with what has been received against it
 * and what is still open. The query delivers ordered and received figures, and the computed fields
 * derive the open amounts, a flag and a tick count from them. The flag then drives the sort, so
 * lines still open come first. The layout places shown columns, hidden ones and the count in that
 * order.
 */
#include "purchase_receipts/d_gys_order_xz.h"

#include "common/object_styles.h"

namespace purchase_receipts {
namespace {

using namespace common::object_styles;

std::vector<Column> columns() {
  // xz comes from a constant 0 in the query, so each line arrives unticked; it has no dbname
  // because no table column stands behind it, and the same holds for the two sums rk_sl and rk_pf.
  // The checkbox must write 1 and 0, as the tick count adds these values up. For dzyj_dw the list
  // shows proname while the column holds an id.
  return {
      {.name = "xz",
       .type = Type::Long,
       .edit = {.kind = EditKind::checkbox, .checkbox_on = "1", .checkbox_off = "0"},
       .tab = 10},
      {.name = "clbh",
       .dbname = "cgd.clbh",
       .type = kText,
       .width = 254,
       .edit = {.kind = EditKind::dddw, .dddw_object = "d_dzyj1", .dddw_display = "bh", .dddw_data = "bh"}},
      {.name = "dj", .dbname = "cgd.dj", .type = kNumber, .places = 4, .visible = false},
      {.name = "sl", .dbname = "cgd.sl", .type = kNumber, .places = 3},
      {.name = "cgd_zs", .dbname = "cgd.zs", .type = kNumber, .places = 2},
      {.name = "lsh", .dbname = "cgd.lsh", .type = kText, .width = 20, .tab = 20},
      {.name = "cgrq", .dbname = "cgd.cgrq", .type = Type::DateTime, .visible = false},
      {.name = "zdrq", .dbname = "cgd.zdrq", .type = Type::DateTime, .visible = false},
      {.name = "jhr", .dbname = "cgd.jhr", .type = kText, .width = 10, .visible = false},
      {.name = "ddzt", .dbname = "cgd.ddzt", .type = kText, .width = 10, .visible = false},
      {.name = "id", .dbname = "cgd.id", .type = kNumber, .places = 0, .visible = false},
      {.name = "khbh", .dbname = "cgd.khbh", .type = kText, .width = 10, .visible = false},
      {.name = "beizhu", .dbname = "cgd.beizhu", .type = kText, .width = 254, .visible = false},
      {.name = "dzyj_name", .dbname = "dzyj.name", .type = kText, .width = 30},
      {.name = "cgd_clgg", .dbname = "cgd.clgg", .type = kText, .width = 100},
      {.name = "cgd_clys", .dbname = "cgd.clys", .type = kText, .width = 100, .visible = false},
      {.name = "dzyj_dw",
       .dbname = "dzyj.dw",
       .type = kText,
       .width = 20,
       .edit = {.kind = EditKind::dddw, .dddw_object = "d_unit", .dddw_display = "proname", .dddw_data = "id"}},
      {.name = "rk_sl", .type = kNumber, .places = 3},
      {.name = "rk_pf", .type = kNumber, .places = 2},
      {.name = "shenghe_r", .dbname = "cgd.shenghe_r", .type = kText, .width = 10, .visible = false},
      {.name = "shenghe_rq", .dbname = "cgd.shenghe_rq", .type = Type::DateTime, .visible = false},
  };
}

// Open quantity, open area, the open flag the sort goes by, and the tick count.
std::vector<rt::dw::Computed> computes() {
  // With 100 ordered and 30 received, compute_1 gives 70 and compute_2 gives 1; with 120 received
  // they give -20 and 0, so an overdelivered line counts as closed. The flag looks at quantity
  // alone, not at area. compute_3 takes a null area as 0, so 12.5 ordered against a null gives
  // 12.5. compute_4 is the number of ticked lines: three ticks add up to 3.
  return {
      {"compute_1", " sl  -  rk_sl "},
      {"compute_3", "if(isnull( cgd_zs ),0, cgd_zs ) - if(isnull(  rk_pf  ),0,  rk_pf  )"},
      {"compute_2", "if( compute_1 >0,1,0)"},
      {"compute_4", "sum(xz for all)"},
  };
}

// One shown grid column: its object, width and heading ("" for none).
const Slot kSlots[] = {
    {"xz", 96, "", true, Align::center},
    {"lsh", 389, "采购单编号"},
    {"clbh", 311, "编号"},
    {"dzyj_name", 640, "名称"},
    {"cgd_clgg", 560, "规格"},
    {"dzyj_dw", 200, "单位"},
    {"sl", 274, "采购数量", true, Align::right},
    {"rk_sl", 274, "入库数量", true, Align::right},
    {"compute_1", 274, "未入数量", true, Align::right, ObjectKind::compute},
    {"cgd_zs", 274, "采购平方", true, Align::right},
    {"rk_pf", 274, "入库平方", true, Align::right},
    {"compute_3", 300, "未入库平方", true, Align::right, ObjectKind::compute},
};

// The hidden columns and the open flag carry data only; they stand right of the shown ones.
const Slot kHidden[] = {
    {"dj", 200, "", false},         {"id", 200, "", false},
    {"khbh", 200, "", false},       {"beizhu", 200, "", false},
    {"cgrq", 200, "", false},       {"zdrq", 200, "", false},
    {"jhr", 200, "", false},        {"ddzt", 200, "", false},
    {"cgd_clys", 200, "", false},   {"shenghe_r", 200, "", false},
    {"shenghe_rq", 200, "", false}, {.name = "compute_2", .width = 100, .visible = false, .kind = ObjectKind::compute},
};

// The tick count stands under the tick column.
const Total kTickCount[] = {{"compute_4", "xz", Align::center}};

std::vector<LayoutObject> layout() {
  std::vector<LayoutObject> out = table_layout(kSlots);
  // The hidden columns start 9 units past the right edge of the last object placed: with x at 3900
  // and width 300 they start at 4209. This has to be worked out before add_totals, which appends
  // objects and would change what back() returns.
  std::vector<LayoutObject> hidden = table_layout(kHidden, {.first_x = out.back().x + out.back().width + 9});
  out.insert(out.end(), hidden.begin(), hidden.end());
  // Comes after the columns because the count is positioned by the xz column already in the list.
  add_totals(out, kTickCount);
  return out;
}

rt::dw::Definition make() {
  // The view may hold several rows for one order line, and the sums fold them: receipts of 30 and
  // 20 give an rk_sl of 50. An order line without receipts survives the outer join, and isnull
  // turns its missing amounts into 0, which compute_1 needs because it has no null check. Each
  // plain column selected must also stand in GROUP BY, so a new one goes in both places. cgd.id
  // among them keeps two otherwise equal order lines apart. The supplier argument is a LIKE
  // pattern. Within open and closed lines, higher order numbers come first.
  return {
      .name = "d_gys_order_xz",
      .select =
          "SELECT 0 as xz, cgd.clbh, cgd.dj, cgd.sl, cgd.zs, cgd.lsh, cgd.cgrq, cgd.zdrq, cgd.jhr, "
          "cgd.ddzt, cgd.id, cgd.khbh, cgd.beizhu, dzyj.name, cgd.clgg, cgd.clys, dzyj.dw, "
          "sum(isnull(sum_qty,0.0000)) as rk_sl, sum(isnull(sum_pf,0.0000)) as rk_pf, cgd.shenghe_r, "
          "cgd.shenghe_rq FROM cgd left OUTER join dzyj on cgd.clbh = dzyj.bh left OUTER join V_cgd_clrk "
          "on cgd.id = V_cgd_clrk.sbillno_id WHERE cgd.khbh LIKE :a1 and shenghe_r <> '' GROUP BY "
          "cgd.clbh, cgd.dj, cgd.sl, cgd.zs, cgd.lsh, cgd.cgrq, cgd.zdrq, cgd.jhr, cgd.ddzt, cgd.id, "
          "cgd.khbh, cgd.beizhu, dzyj.name, cgd.clgg, cgd.clys, dzyj.dw, cgd.shenghe_r, cgd.shenghe_rq",
      .arguments = {{"a1", Type::String}},
      .sort = {"compute_2 D", "lsh D"},
      .columns = columns(),
      .computes = computes(),
      .bands = grid_with_totals(),
      .objects = layout(),
  };
}

}  // namespace

const rt::dw::Definition& d_gys_order_xz() { return common::object_styles::built_once<make>(); }

}  // namespace purchase_receipts
