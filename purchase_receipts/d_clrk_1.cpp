#include "purchase_receipts/d_clrk_1.h"

#include "purchase_receipts/object_styles.h"

namespace purchase_receipts {
namespace {

using namespace object_styles;
using rt::dw::Colour;

// Approved bills show bright green on olive.
const Colour kRowBackground{kWhite, "if ( sh=0,rgb(255,255,255),rgb(100,100,0))"};
const Colour kRowText{0, "if (sh=0,rgb(0,0,0),rgb(0,255,0))"};
const char* const kOpenOnly = "if( zt = '0' ,0,1)";

EditStyle dddw(const char* object, const char* display, const char* data, int width_percent = 100,
               bool typing = false) {
  return {.kind = EditKind::dddw,
          .dddw_object = object,
          .dddw_display = display,
          .dddw_data = data,
          .dddw_width_percent = width_percent,
          .allow_typing = typing};
}

LayoutObject label(const char* name, const char* text, int x, int width, bool visible = true) {
  return {.name = name,
          .kind = ObjectKind::text,
          .band = BandKind::header,
          .x = x,
          .y = 8,
          .width = width,
          .height = 60,
          .text = text,
          .background = kLabelBlue,
          .visible = visible};
}

LayoutObject field(const char* name, int x, int width, bool visible = true) {
  return {.name = name,
          .kind = ObjectKind::column,
          .band = BandKind::detail,
          .x = x,
          .y = 4,
          .width = width,
          .height = 60,
          .visible = visible};
}

std::vector<rt::dw::Column> columns() {
  return {
      {.name = "lsh",
       .dbname = "cl_rk.lsh",
       .type = Type::String,
       .width = 10,
       .background = kRowBackground,
       .text = kRowText},
      {.name = "rkrq",
       .dbname = "cl_rk.rkrq",
       .type = Type::DateTime,
       .edit = dddw("none", "none", "none"),
       .format = "[shortdate] [time]",
       .tab = 20,
       .background = kRowBackground,
       .text = kRowText},
      {.name = "zt",
       .dbname = "cl_rk.zt",
       .type = Type::String,
       .width = 10,
       .initial = "0",
       .code_table = "未结算\t0/结算中\t1/已结算\t2/已取消\t3/",
       .edit = {.kind = EditKind::ddlb},
       .tab = 30,
       .visible = false,
       .background = kRowBackground,
       .text = kRowText},
      {.name = "wfcode",
       .dbname = "cl_rk.wfcode",
       .type = Type::String,
       .width = 10,
       .edit = dddw("d_outer", "jc", "wfcode", 300),
       .tab = 40,
       .visible = false,
       .protect = kOpenOnly},
      {.name = "gys",
       .dbname = "cl_rk.gys",
       .type = Type::String,
       .width = 10,
       .edit = dddw("d_supplier", "suppname", "suppliercode", 300, true),
       .tab = 10,
       .protect = kOpenOnly,
       .background = kRowBackground,
       .text = kRowText},
      {.name = "djr",
       .dbname = "cl_rk.djr",
       .type = Type::String,
       .width = 10,
       .edit = dddw("d_emloyee", "empname", "empcode"),
       .background = kRowBackground,
       .text = kRowText},
      {.name = "sh", .dbname = "cl_rk.sh", .type = Type::Decimal, .places = 0, .tab = 50, .visible = false},
      {.name = "shr",
       .dbname = "cl_rk.shr",
       .type = Type::String,
       .width = 10,
       .edit = dddw("d_emloyee", "empname", "empcode"),
       .background = kRowBackground,
       .text = kRowText},
      {.name = "shsj",
       .dbname = "cl_rk.shsj",
       .type = Type::DateTime,
       .edit = {.kind = EditKind::editmask, .mask = "yyyy-mm-dd"},
       .format = "yyyy-mm-dd",
       .background = kRowBackground,
       .text = kRowText},
  };
}

// Labels and columns left to right as the grid shows them.
std::vector<LayoutObject> layout() {
  return {
      label("lsh_t", "入库单号", 9, 535),
      field("lsh", 9, 535),
      label("gys_t", "供应商", 553, 667),
      field("gys", 553, 667),
      label("rkrq_t", "入库日期", 1230, 887),
      field("rkrq", 1230, 887),
      label("djr_t", "登记人", 2126, 311),
      field("djr", 2126, 311),
      label("shr_t", "审核人", 2446, 288),
      field("shr", 2446, 288),
      label("shsj_t", "审核时间", 2743, 375),
      field("shsj", 2743, 375),
      label("zt_t", "状态", 3127, 352, false),
      field("zt", 3127, 352, false),
      label("wfcode_t", "外发厂商", 3488, 649, false),
      field("wfcode", 3488, 649, false),
      label("sh_t", "Sh", 4146, 283, false),
      field("sh", 4146, 283, false),
  };
}

rt::dw::Definition make() {
  return {
      .name = "d_clrk_1",
      .select =
          "SELECT DISTINCT cl_rk.lsh, cl_rk.rkrq, cl_rk.zt, cl_rk.wfcode, cl_rk.gys, cl_rk.djr, "
          "cl_rk.sh, cl_rk.shr, cl_rk.shsj FROM cl_rk WHERE ( cl_rk.lsh like :a1 ) AND "
          "( cl_rk.rkrq >= :a2 ) AND ( cl_rk.rkrq <= :a3 ) AND gys like :a4 and gys is not null",
      .arguments = {{"a1", Type::String}, {"a2", Type::DateTime}, {"a3", Type::DateTime}, {"a4", Type::String}},
      .sort = {"sh A", "lsh A"},
      .columns = columns(),
      .bands = {{.kind = BandKind::header, .height = 72}, {.kind = BandKind::detail, .height = 68}},
      .objects = layout(),
  };
}

}  // namespace

const rt::dw::Definition& d_clrk_1() { return object_styles::built_once<make>(); }

}  // namespace purchase_receipts
