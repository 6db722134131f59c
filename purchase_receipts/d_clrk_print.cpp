#include "purchase_receipts/d_clrk_print.h"

#include <string>
#include <utility>
#include <vector>

#include "purchase_receipts/object_styles.h"

namespace purchase_receipts {
namespace {

using namespace object_styles;
using rt::dw::Font;

const Font kTitle{.points = 16, .weight = 700};
const Font kBold{.points = 11, .weight = 700};
const Font kRegular{.points = 11};
const Font kPageNumber{.face = "Arial", .points = 12};

std::vector<Column> columns() {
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

LayoutObject text(const char* name, const char* caption, int x, int y, int width, int height, Font font,
                  Align align = Align::left) {
  return {.name = name,
          .kind = ObjectKind::text,
          .band = BandKind::header,
          .x = x,
          .y = y,
          .width = width,
          .height = height,
          .text = caption,
          .font = std::move(font),
          .align = align};
}

LayoutObject header_field(const char* name, int x, int y, int width) {
  return {.name = name,
          .kind = ObjectKind::column,
          .band = BandKind::header,
          .x = x,
          .y = y,
          .width = width,
          .height = 64,
          .font = kBold};
}

// The title, the bill's number, supplier and date, and the hidden page group.
std::vector<LayoutObject> head() {
  return {
      text("t_3", "text", 23, 12, 3355, 112, kTitle, Align::center),
      text("t_4", "材料入库单", 23, 128, 3355, 68, kBold, Align::center),
      text("t_1", "入库单号：", 23, 204, 411, 64, kBold),
      header_field("cl_rk_lsh", 457, 208, 910),
      text("t_2", "供应商：", 23, 288, 411, 64, kBold),
      header_field("supplier_suppname", 457, 288, 1947),
      text("t_6", "日期：", 2496, 288, 215, 64, kBold),
      header_field("cl_rk_rkrq", 2729, 288, 635),
      {.name = "compute_1",
       .kind = ObjectKind::compute,
       .band = BandKind::header,
       .x = 1669,
       .y = 228,
       .width = 256,
       .height = 76,
       .font = kPageNumber,
       .visible = false},
  };
}

// A boxed column heading and the boxed detail column under it.
struct Boxed {
  const char* column;
  const char* heading;
  int x, width;
  int column_width = 0;  // when it differs from the heading's
  bool visible = true;
  Align align = Align::left;
  int column_height = 88;
};

const Boxed kTable[] = {
    {"cl_rk_sbillno", "采购单号", 27, 553},
    {"cgd_clbh", "编号", 475, 224, 219, false, Align::left, 60},
    {"dzyj_name", "名称", 585, 942},
    {"cl_rk_clgg", "规格", 1531, 754},
    {"cl_rk_clys", "颜色", 1851, 434, 0, false},
    {"dzyj_dw", "单位", 2290, 219},
    {"cl_rk_qty", "数量", 2514, 389, 0, true, Align::right},
    {"cl_rk_bz", "备注", 2907, 494},
};

void add_boxed(std::vector<LayoutObject>& out, const Boxed& b) {
  out.push_back({.name = std::string(b.column) + "_t",
                 .kind = ObjectKind::text,
                 .band = BandKind::header,
                 .x = b.x,
                 .y = 380,
                 .width = b.width,
                 .height = 68,
                 .text = b.heading,
                 .font = kRegular,
                 .align = Align::center,
                 .border = true,
                 .visible = b.visible});
  out.push_back({.name = b.column,
                 .kind = ObjectKind::column,
                 .band = BandKind::detail,
                 .x = b.x,
                 .y = 4,
                 .width = b.column_width != 0 ? b.column_width : b.width,
                 .height = b.column_height,
                 .font = kRegular,
                 .align = b.align,
                 .border = true,
                 .visible = b.visible});
}

std::vector<LayoutObject> layout() {
  std::vector<LayoutObject> out = head();
  for (const Boxed& b : kTable) add_boxed(out, b);
  out.push_back({.name = "t_5",
                 .kind = ObjectKind::text,
                 .band = BandKind::summary,
                 .x = 37,
                 .y = 20,
                 .width = 3365,
                 .height = 68,
                 .text = "注：此数量仅代表我司暂收数量，不代表实际结算数量。",
                 .font = kRegular});
  return out;
}

// Thirteen lines to a group; the group bands themselves take no room.
const char* const kPageGroup = "ceiling(getrow()/13)";

rt::dw::Definition make() {
  return {
      .name = "d_clrk_print",
      .select =
          "SELECT cl_rk.sbillno , supplier.suppname , cgd.clbh , dzyj.name , dzyj.dw , cl_rk.qty , "
          "cl_rk.rkrq , cl_rk.djr , cl_rk.bz , cl_rk.id , cl_rk.lsh , cl_rk.zt , cl_rk.clgg , cl_rk.clys "
          "FROM cl_rk left outer join cgd on cl_rk.sbillno_id = cgd.id left outer join dzyj on "
          "cgd.clbh = dzyj.bh left outer join supplier on cgd.khbh = supplier.suppliercode "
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

const rt::dw::Definition& d_clrk_print() { return object_styles::built_once<make>(); }

}  // namespace purchase_receipts
