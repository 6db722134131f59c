/*
 * Defines the issue bill list as a DataWindow: its query, columns, edit styles and table layout.
 * The query reads cl_ck, which holds one row per bill line, and DISTINCT folds the lines of a bill
 * into one header row. The same columns serve as the entry fields of a new bill, which is why
 * several carry tab positions, edit lists and protection although the list itself is not written
 * back.
 */
#include "direct_issues/d_zemo1.h"

#include "common/object_styles.h"
#include "common/status_code_set.h"

namespace direct_issues {
namespace {

using namespace common::object_styles;

// Protect expression: status '0' yields 0 and leaves the field editable, any other status yields 1
// and locks it. A new row starts with zt "0", so its wfcode and gys are open.
const char* const kOpenOnly = "if( zt = '0' ,0,1)";
// Shared by djr and shr, so both show employee names for the codes they store.
const EditStyle kEmployeeList = dddw("d_emloyee", "empname", "empcode");

// The columns stand in the order of the SELECT list in make(); a column added or moved in one has
// to be added or moved in the other.
std::vector<Column> columns() {
  return {
      {.name = "lsh", .dbname = "cl_ck.lsh", .type = kText, .width = 10, .edit = {.limit = 10}},
      {.name = "rkrq",
       .dbname = "cl_ck.rkrq",
       .type = Type::DateTime,
       .edit = dddw("none", "none", "none"),
       .format = "[shortdate] [time]",
       .tab = 10},
      {.name = "zt",
       .dbname = "cl_ck.zt",
       .type = kText,
       .width = 10,
       .initial = "0",
       .code_table = common::settlement_status::bills.code_table(),
       .edit = {.kind = EditKind::ddlb},
       .tab = 40,
       .visible = false},
      {.name = "wfcode",
       .dbname = "cl_ck.wfcode",
       .type = kText,
       .width = 10,
       .tab = 50,
       .visible = false,
       .protect = kOpenOnly},
      {.name = "gys",
       .dbname = "cl_ck.gys",
       .type = kText,
       .width = 10,
       .edit = dddw("d_supplier", "suppname", "suppliercode", 200),
       .tab = 20,
       .visible = false,
       .protect = kOpenOnly},
      {.name = "djr", .dbname = "cl_ck.djr", .type = kText, .width = 10, .edit = kEmployeeList},
      {.name = "ck",
       .dbname = "cl_ck.ck",
       .type = kText,
       .width = 10,
       .edit = dddw("d_gc", "gcname", "gcname", 300),
       .tab = 30,
       .visible = false},
      {.name = "sh", .dbname = "cl_ck.sh", .type = kNumber, .places = 0, .tab = 60, .visible = false},
      {.name = "shr", .dbname = "cl_ck.shr", .type = kText, .width = 10, .edit = kEmployeeList, .visible = false},
      {.name = "shsj",
       .dbname = "cl_ck.shsj",
       .type = Type::DateTime,
       .edit = {.kind = EditKind::editmask, .mask = "yyyy-mm-dd"},
       .format = "yyyy-mm-dd",
       .visible = false},
  };
}

// The user sees number, date and registrar; the rest lies hidden to the right.
const Slot kSlots[] = {
    {"lsh", 535, "出库单号"},
    {"rkrq", 430, "出库日期"},
    {"djr", 311, "登记人"},
    {"gys", 667, "供应商", false},
    {.name = "ck", .width = 270, .heading = "仓库", .visible = false, .x = 1989},
    {.name = "shr", .width = 288, .heading = "审核人", .visible = false, .x = 2267},
    {.name = "shsj", .width = 375, .heading = "审核时间", .visible = false, .x = 2565},
    {"zt", 352, "状态", false},
    {"wfcode", 649, "外发厂商", false},
    {"sh", 283, "Sh", false},
};

// DISTINCT works on all ten selected columns, so a bill is listed once only while its lines agree
// in each of them; two lines with different ck, for example, give two rows. The arguments are the
// number pattern, the first and last moment of the date range, both included, and the region
// pattern. A bill whose registrar has no employee row, or one with a null region, is left out even
// when the pattern is "%".
rt::dw::Definition make() {
  return {
      .name = "d_zemo1",
      .select =
          "SELECT DISTINCT cl_ck.lsh , cl_ck.rkrq , cl_ck.zt , cl_ck.wfcode , cl_ck.gys , cl_ck.djr , cl_ck.ck , "
          "cl_ck.sh , cl_ck.shr , cl_ck.shsj FROM cl_ck WHERE ( cl_ck.lsh like :a1 ) and ( cl_ck.rkrq >= :a2 ) "
          "and ( cl_ck.rkrq <= :a3 ) and djr in (select empcode from empoyee where quyu like :a4)",
      .arguments = {{"a1", Type::String}, {"a2", Type::DateTime}, {"a3", Type::DateTime}, {"a4", Type::String}},
      .sort = {"sh A", "lsh A"},
      .columns = columns(),
      .bands = {{.kind = BandKind::header, .height = 72}, {.kind = BandKind::detail, .height = 68}},
      .objects = table_layout(kSlots),
  };
}

}  // namespace

const rt::dw::Definition& d_zemo1() { return common::object_styles::built_once<make>(); }

}  // namespace direct_issues
