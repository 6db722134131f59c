/*
 * Builds the definition of a bill list that draws one row per distinct set of header values in
 * cl_rk. Two hidden columns steer the rest: sh selects the row colours and the sort position, and
 * zt decides whether wfcode and gys can be edited. Both must therefore stay in the query although
 * the grid does not show them.
 */
#include "purchase_receipts/d_clrk_1.h"

#include "common/object_styles.h"
#include "common/status_code_set.h"

namespace purchase_receipts {
namespace {

using namespace common::object_styles;
using rt::dw::Colour;

// Approved bills show bright green on olive.
const Colour kRowBackground{kWhite, "if ( sh=0,rgb(255,255,255),rgb(100,100,0))"};
// Works as a pair with the background and has to test the same condition. With sh = 0 a row is
// black on white; with sh = 1 it takes rgb(0,255,0) on rgb(100,100,0).
const Colour kRowText{0, "if (sh=0,rgb(0,0,0),rgb(0,255,0))"};
// A protect expression locks the cell when it gives 1. A zt of '0' gives 0 and leaves the cell
// open, and any other status gives 1. New rows start with zt at "0", so their supplier can be
// entered.
const char* const kOpenOnly = "if( zt = '0' ,0,1)";

std::vector<rt::dw::Column> columns() {
  // The colours are set column by column, so a new visible column needs both of them or it will
  // stand out in a coloured row. The text comparison with '0' relies on zt being a string, while
  // sh is a decimal and is compared with a number.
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
       .code_table = common::settlement_status::bills.code_table(),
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

// Headings and columns left to right as the grid shows them.
const Slot kSlots[] = {
    {"lsh", 535, "入库单号"},
    {"gys", 667, "供应商"},
    {.name = "rkrq", .width = 887, .heading = "入库日期", .x = 1230},
    {"djr", 311, "登记人"},
    {"shr", 288, "审核人"},
    {"shsj", 375, "审核时间"},
    {"zt", 352, "状态", false},
    {"wfcode", 649, "外发厂商", false},
    {"sh", 283, "Sh", false},
};

// Slots without an x are placed by table_layout; rkrq brings its own.
std::vector<LayoutObject> layout() { return table_layout(kSlots, {.heading_align = Align::left}); }

rt::dw::Definition make() {
  // Header values are repeated on each line of a bill, and DISTINCT folds them: three lines that
  // agree in all nine columns give one row. Adding a column that varies by line would split the
  // bill into several rows. The bill number and supplier are LIKE patterns, so "%" admits any
  // non-null value. Both date bounds are inclusive and compare the time too; an upper bound at
  // midnight takes in nothing later that day. The sort puts bills with sh = 0 first, then goes by
  // number.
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

const rt::dw::Definition& d_clrk_1() { return common::object_styles::built_once<make>(); }

}  // namespace purchase_receipts
