/*
 * Builds the definition of a list of bill headers out of cl_rk, where the header values are
 * repeated on each line of a bill. SELECT DISTINCT folds those repeats into one row, and seven
 * arguments narrow the search. make() combines the query with columns() and the slot table, whose
 * entries match the columns by name. No column is marked updatable and no update table is set.
 */
#include "direct_receipts/d_clrkyb_1.h"

#include "common/object_styles.h"
#include "common/status_code_set.h"

namespace direct_receipts {
namespace {

using namespace common::object_styles;

// 0 leaves the cell editable and 1 protects it: a row with zt '0' accepts a new gys, one with zt
// '1' does not. A new row starts with zt at its initial '0', so its supplier can be entered.
const char* const kOpenOnly = "if( zt = '0' ,0,1)";

// Without a tab number lsh and djr cannot be typed into; of the visible columns only gys (10) and
// rkrq (20) take the cursor.
std::vector<Column> columns() {
  return {
      {.name = "lsh", .dbname = "cl_rk.lsh", .type = kText, .width = 10},
      {.name = "rkrq",
       .dbname = "cl_rk.rkrq",
       .type = Type::DateTime,
       .edit = dddw("none", "none", "none"),
       .format = "[shortdate] [time]",
       .tab = 20},
      {.name = "zt",
       .dbname = "cl_rk.zt",
       .type = kText,
       .width = 10,
       .initial = "0",
       .code_table = common::settlement_status::bills.code_table(),
       .edit = {.kind = EditKind::ddlb},
       .tab = 40,
       .visible = false},
      {.name = "wfcode",
       .dbname = "cl_rk.wfcode",
       .type = kText,
       .width = 10,
       .tab = 50,
       .visible = false,
       .protect = kOpenOnly},
      {.name = "gys",
       .dbname = "cl_rk.gys",
       .type = kText,
       .width = 10,
       .edit = dddw("d_supplier", "suppname", "suppliercode", 200, true),
       .tab = 10,
       .protect = kOpenOnly},
      {.name = "djr",
       .dbname = "cl_rk.djr",
       .type = kText,
       .width = 10,
       .edit = dddw("d_emloyee", "empname", "empcode")},
      {.name = "ck",
       .dbname = "cl_rk.ck",
       .type = kText,
       .width = 10,
       .edit = dddw("d_gc", "gcname", "gcname", 300),
       .tab = 30,
       .visible = false},
      {.name = "sh", .dbname = "cl_rk.sh", .type = kNumber, .places = 0, .tab = 60, .visible = false},
      {.name = "shr",
       .dbname = "cl_rk.shr",
       .type = kText,
       .width = 10,
       .edit = dddw("d_emloyee", "empname", "empcode"),
       .visible = false},
      {.name = "shsj",
       .dbname = "cl_rk.shsj",
       .type = Type::DateTime,
       .edit = {.kind = EditKind::editmask, .mask = "yyyy-mm-dd"},
       .format = "yyyy-mm-dd",
       .visible = false},
  };
}

// Headings and columns left to right: the four shown, then the hidden ones.
const Slot kSlots[] = {
    {"lsh", 535, "入库单号"},
    {"gys", 667, "供应商"},
    {.name = "rkrq", .width = 430, .heading = "入库日期", .x = 1230},
    {"djr", 311, "登记人"},
    {"ck", 270, "仓库", false},
    {.name = "shr", .width = 288, .heading = "审核人", .visible = false, .x = 2267},
    {.name = "shsj", .width = 375, .heading = "审核时间", .visible = false, .x = 2565},
    {"zt", 352, "状态", false},
    {"wfcode", 649, "外发厂商", false},
    {"sh", 283, "Sh", false},
};

// Lines of one bill must agree in all ten selected values: two different ck values under one lsh
// would list that bill twice. Both date bounds are inclusive, so a3 has to carry the end of the
// last day, as midnight would drop that day's later rows. A null zt, ck or gys fails its like test
// even against '%'.
rt::dw::Definition make() {
  // Rows are sorted by sh first, so those with 0 stand above those with 1, and by lsh within each
  // group.
  return {
      .name = "d_clrkyb_1",
      .select =
          "SELECT DISTINCT cl_rk.lsh, cl_rk.rkrq, cl_rk.zt, cl_rk.wfcode, cl_rk.gys, cl_rk.djr, cl_rk.ck, "
          "cl_rk.sh, cl_rk.shr, cl_rk.shsj FROM cl_rk WHERE ( cl_rk.lsh like :a1 ) AND ( cl_rk.rkrq >= :a2 ) "
          "AND ( cl_rk.rkrq <= :a3 ) AND ( cl_rk.zt like :a4 ) AND cl_rk.ck like :a5 AND gys like :a6 and djr "
          "in (select empcode from empoyee where quyu like :a7)",
      .arguments = {{"a1", Type::String},
                    {"a2", Type::DateTime},
                    {"a3", Type::DateTime},
                    {"a4", Type::String},
                    {"a5", Type::String},
                    {"a6", Type::String},
                    {"a7", Type::String}},
      .sort = {"sh A", "lsh A"},
      .columns = columns(),
      .bands = {{.kind = BandKind::header, .height = 72}, {.kind = BandKind::detail, .height = 68}},
      .objects = table_layout(kSlots, {.heading_align = Align::left}),
  };
}

}  // namespace

const rt::dw::Definition& d_clrkyb_1() { return common::object_styles::built_once<make>(); }

}  // namespace direct_receipts
