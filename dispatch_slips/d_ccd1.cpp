/*
 * Builds the definition of the slip form: the one slip whose number equals the argument, placed
 * freely in a single tall detail band. Small helpers make the labels and entry fields, and the
 * layout puts them at fixed coordinates, so screen and printout share one arrangement. Fields
 * refer to columns by name, and the columns stand in the order of the select list. SlipSave works
 * on row 1 of this form: it checks ccr and sj there and sets lsh before the update.
 */
#include "dispatch_slips/d_ccd1.h"

#include "common/object_styles.h"

namespace dispatch_slips {
namespace {

using namespace common::object_styles;

// Each entry is the shown text, a tab, the stored value and a closing slash. Here both halves are
// alike, so lx stores the text itself; in the settlement list 已结算 is shown for a stored 1 and 未结算
// for a stored 0.
const char* const kVehicleTypes = "三轮货车\t三轮货车/三轮电瓶车\t三轮电瓶车/大货车\t大货车/摩托车\t摩托车/";
// The form offers the settled state first.
const char* const kSettlement = "已结算\t1/未结算\t0/";

const EditStyle kDateMask{.kind = EditKind::editmask, .mask = "yyyy-mm-dd"};
const EditStyle kDateWithCalendar{.kind = EditKind::editmask, .mask = "yyyy-mm-dd", .drop_down = true};
// The limit equals the width of 254 given to the columns that use it, so typing stops where the
// column ends.
const EditStyle kLine{.limit = 254};
const char* const kAmount = "###,##0.00";

// A column the form writes back to ccd.
Column stored(Column c) {
  // id is the one column not passed through here: it is the key and the database assigns it.
  c.updatable = true;
  return c;
}

// Tab numbers, not list order, give the path through the form: ccr 10, lx 20, sj 30, on to bz 100
// and zt 110. lsh, zdr and zdsj get no tab number; lsh is filled by the save. je is a stored
// column like sl and dj, and no expression here ties it to them.
std::vector<Column> columns() {
  return {
      {.name = "id", .dbname = "ccd.id", .type = kNumber, .visible = false, .key = true, .identity = true},
      stored({.name = "ccr",
              .dbname = "ccd.ccr",
              .type = kText,
              .width = 50,
              .edit = dddw("d_ccr", "ccr", "ccr", 100, true),
              .tab = 10}),
      stored({.name = "sj", .dbname = "ccd.sj", .type = Type::DateTime, .edit = kDateWithCalendar, .tab = 30}),
      stored({.name = "xl1", .dbname = "ccd.xl1", .type = kText, .width = 254, .edit = kLine, .tab = 40}),
      stored({.name = "xl2", .dbname = "ccd.xl2", .type = kText, .width = 254, .edit = kLine, .tab = 50}),
      stored({.name = "bz", .dbname = "ccd.bz", .type = kText, .width = 254, .edit = kLine, .tab = 100}),
      stored({.name = "je", .dbname = "ccd.je", .type = kNumber, .places = 2, .format = kAmount, .tab = 90}),
      stored({.name = "zdr", .dbname = "ccd.zdr", .type = kText, .width = 10, .edit = {.limit = 10}}),
      stored({.name = "zdsj", .dbname = "ccd.zdsj", .type = Type::DateTime, .edit = kDateMask}),
      stored({.name = "lx",
              .dbname = "ccd.lx",
              .type = kText,
              .width = 100,
              .code_table = kVehicleTypes,
              .edit = {.kind = EditKind::ddlb},
              .tab = 20}),
      stored({.name = "hwmc", .dbname = "ccd.hwmc", .type = kText, .width = 254, .edit = kLine, .tab = 60}),
      stored({.name = "sl", .dbname = "ccd.sl", .type = kNumber, .tab = 70}),
      stored({.name = "dj", .dbname = "ccd.dj", .type = kNumber, .places = 2, .format = kAmount, .tab = 80}),
      stored({.name = "lsh", .dbname = "ccd.lsh", .type = kText, .width = 20, .edit = {.limit = 20}}),
      stored({.name = "zt",
              .dbname = "ccd.zt",
              .type = kText,
              .width = 10,
              .code_table = kSettlement,
              .edit = {.kind = EditKind::ddlb},
              .tab = 110}),
  };
}

LayoutObject label(const char* name, const char* caption, int x, int y, int width, Align align = Align::center) {
  return text(name, caption, BandKind::detail, x, y, width, 60, {}, align);
}

// Entry fields are underlined unless boxed or bare.
LayoutObject entry(const char* name, int x, int y, int width, Align align = Align::left, int height = 60) {
  // Takes only a name and a place; type, edit style and code table come from the column of that
  // name.
  LayoutObject o = field(name, BandKind::detail, x, y, width, height);
  o.align = align;
  o.underline = true;
  return o;
}

// Works on its own copy, so it can wrap an entry call directly inside the layout list.
LayoutObject bare(LayoutObject o) {
  o.underline = false;
  return o;
}

// The slip as it is printed: the title, the status pair, the slip's fields
// row by row under their labels, and who made it when.
std::vector<LayoutObject> layout() {
  // The remark is the one boxed field, 232 high against the usual 60, and is built beforehand
  // because its border has to be set separately.
  LayoutObject remark = bare(entry("bz", 411, 820, 2939, Align::left, 232));
  remark.border = true;
  // The id pair shares one position and is hidden; the column itself has to stay, since the update
  // finds its row by this key.
  LayoutObject id_t = label("id_t", "Id", 151, 92, 100), id = entry("id", 151, 92, 100);
  id_t.visible = id.visible = false;
  // The field rows from 288 to 696 lie 136 apart. Full-width fields end at 411 + 2939 = 3350, and
  // the last fields of the shared rows end close to that: je at 3049 + 297 = 3346, sj at 2917 +
  // 430 = 3347.
  return {
      text("t_1", "晨岭印刷出车单", BandKind::detail, 1326, 76, 955, 124, {.points = 20}, Align::center),
      id_t,
      id,
      label("t_2", "结算状态：", 2606, 108, 302, Align::left),
      entry("zt", 2917, 104, 430),
      label("lsh_t", "出车单号：", 91, 288, 288, Align::right),
      entry("lsh", 411, 288, 379),
      label("ccr_t", "出车人：", 818, 288, 229),
      entry("ccr", 1070, 288, 553),
      label("lx_t", "出车类型：", 1646, 288, 293),
      entry("lx", 1957, 288, 635),
      label("sj_t", "出车时间：", 2606, 288, 302),
      entry("sj", 2917, 288, 430),
      label("xl1_t", "路线１：", 91, 424, 288, Align::right),
      entry("xl1", 411, 424, 2939),
      label("xl2_t", "路线２：", 91, 560, 288, Align::right),
      entry("xl2", 411, 560, 2939),
      label("hwmc_t", "货物名称：", 91, 696, 288, Align::right),
      entry("hwmc", 411, 696, 1550),
      label("sl_t", "数量：", 1975, 696, 183),
      entry("sl", 2171, 696, 229, Align::right),
      label("dj_t", "单价：", 2414, 696, 183),
      entry("dj", 2610, 696, 229, Align::right),
      label("je_t", "金额：", 2853, 696, 183),
      entry("je", 3049, 696, 297, Align::right),
      label("bz_t", "备注：", 91, 832, 288, Align::right),
      remark,
      label("zdr_t", "制单人：", 471, 1116, 297),
      bare(entry("zdr", 800, 1116, 352)),
      label("zdsj_t", "制单时间：", 2464, 1116, 297),
      bare(entry("zdsj", 2789, 1112, 507)),
  };
}

rt::dw::Definition make() {
  // An exact match on lsh: an unknown or null number retrieves no row, which the save detects by
  // the row count. The other bands have height 0, so everything visible has to lie in the detail
  // band.
  return {
      .name = "d_ccd1",
      .select =
          "SELECT ccd.id, ccd.ccr, ccd.sj, ccd.xl1, ccd.xl2, ccd.bz, ccd.je, ccd.zdr, ccd.zdsj, ccd.lx, ccd.hwmc, "
          "ccd.sl, ccd.dj, ccd.lsh, ccd.zt FROM ccd where lsh =:a1",
      .arguments = {{"a1", Type::String}},
      .columns = columns(),
      .presentation = rt::dw::Presentation::freeform,
      .bands = {{.kind = BandKind::header, .height = 0},
                {.kind = BandKind::detail, .height = 1656},
                {.kind = BandKind::summary, .height = 0},
                {.kind = BandKind::footer, .height = 0}},
      .objects = layout(),
      .update_table = "ccd",
  };
}

}  // namespace

const rt::dw::Definition& d_ccd1() { return common::object_styles::built_once<make>(); }

}  // namespace dispatch_slips
