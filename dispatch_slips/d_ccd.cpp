/*
 * Builds the definition of the slip list: a query on ccd with five arguments, ten columns coloured
 * by settlement state, a tabular layout and a summary band. Columns pass through one helper that
 * adds the colour expressions, while slots give widths and headings and refer to columns and
 * computes by name. A renamed column therefore has to change in the select, the column list and
 * the slots together. d_ccdtj starts from a copy of this definition.
 */
#include "dispatch_slips/d_ccd.h"

#include "common/object_styles.h"
#include "dispatch_slips/slip_status.h"

namespace dispatch_slips {
namespace {

using namespace common::object_styles;
using rt::dw::Colour;

// An unsettled slip shows black on white, every other one green on olive.
const char* const kRowBackground = "if ( zt='0',rgb(255,255,255),rgb(100,100,0))";
// Tests the stored code, not the text shown for it; zt is a text column, hence the quoted '0'.
const char* const kRowText = "if (zt='0',rgb(0,0,0),rgb(0,255,0))";
const EditStyle kDateMask{.kind = EditKind::editmask, .mask = "yyyy-mm-dd"};
const char* const kAmount = "###,##0.00";

// A column of the list, coloured by the row's status over its fixed colours.
Column listed(Column c, long fixed_text = 0) {
  // The expression decides the colour while it is present. d_ccdtj clears the expressions and so
  // falls back on the fixed colours, where je, the one column passed kRed, shows red.
  c.background = Colour{kWhite, kRowBackground};
  c.text = Colour{fixed_text, kRowText};
  // id is the identity column, whose value the database assigns, so it stays out of the written
  // columns.
  c.updatable = c.name != "id";
  return c;
}

std::vector<Column> columns() {
  return {
      listed({.name = "id", .dbname = "ccd.id", .type = kNumber, .visible = false, .key = true, .identity = true}),
      listed({.name = "ccr", .dbname = "ccd.ccr", .type = kText, .width = 50}),
      listed({.name = "sj", .dbname = "ccd.sj", .type = Type::DateTime, .edit = kDateMask}),
      listed({.name = "bz", .dbname = "ccd.bz", .type = kText, .width = 254}),
      listed({.name = "je", .dbname = "ccd.je", .type = kNumber, .places = 2, .format = kAmount}, kRed),
      listed({.name = "zdr", .dbname = "ccd.zdr", .type = kText, .width = 10}),
      listed({.name = "zdsj", .dbname = "ccd.zdsj", .type = Type::DateTime, .edit = kDateMask}),
      listed({.name = "lx", .dbname = "ccd.lx", .type = kText, .width = 100}),
      listed({.name = "lsh", .dbname = "ccd.lsh", .type = kText, .width = 20}),
      listed({.name = "zt",
              .dbname = "ccd.zt",
              .type = kText,
              .width = 10,
              .code_table = slip_status::codes.code_table(),
              .edit = {.kind = EditKind::ddlb}}),
  };
}

const Slot kSlots[] = {
    {.name = "compute_1", .width = 165, .align = Align::center, .kind = ObjectKind::compute},
    {"lsh", 393, "出车单号"},
    {"lx", 297, "出车类型"},
    {"ccr", 320, "出车人", true, Align::center},
    {.name = "sj", .width = 416, .heading = "出车时间", .align = Align::center, .x = 1221},
    {"je", 288, "金额", true, Align::right},
    {"bz", 549, "备注"},
    {"zdr", 247, "制单人"},
    {"zdsj", 398, "制单时间"},
    {.name = "zt", .width = 251, .heading = "结算状态", .x = 3163},
    {.name = "id", .width = 59, .heading = "Id", .visible = false, .x = 3424},
};

const Total kTotals[] = {{"compute_2", "je"}};

std::vector<LayoutObject> layout() {
  std::vector<LayoutObject> out = table_layout(kSlots);
  // The caption repeats the x and width of the sj slot (1221 and 416) to stand under that column;
  // move both together.
  out.push_back(text("t_1", "合计：", BandKind::summary, 1221, 4, 416, 60, {}, Align::right));
  add_totals(out, kTotals);
  // Reddens the object appended last, which is the total of je; anything pushed after add_totals
  // would take the colour instead.
  out.back().foreground = kRed;
  return out;
}

rt::dw::Definition make() {
  // Arguments go by position: number, from, to, ccr, zt, as the refresh after a save passes them.
  // The upper bound is exclusive, so to take in a whole last day a3 has to be the following
  // midnight. In SQL a null never matches like, so a slip with a null ccr or zt is not found even
  // with "%".
  return {
      .name = "d_ccd",
      .select =
          "SELECT ccd.id, ccd.ccr, ccd.sj, ccd.bz, ccd.je, ccd.zdr, ccd.zdsj, ccd.lx, ccd.lsh, ccd.zt FROM ccd "
          "where lsh like :a1 and sj >=:a2 and sj <:a3 and ccr like :a4 and zt like :a5",
      .arguments = {{"a1", Type::String},
                    {"a2", Type::DateTime},
                    {"a3", Type::DateTime},
                    {"a4", Type::String},
                    {"a5", Type::String}},
      .sort = {"lsh A"},
      .columns = columns(),
      .computes = {{"compute_1", "getrow()", Type::Long}, {"compute_2", "sum(je for all)", Type::Decimal, kAmount}},
      .bands = {{.kind = BandKind::header, .height = 72},
                {.kind = BandKind::detail, .height = 76},
                {.kind = BandKind::summary, .height = 76}},
      .objects = layout(),
      .update_table = "ccd",
  };
}

}  // namespace

const rt::dw::Definition& d_ccd() { return common::object_styles::built_once<make>(); }

}  // namespace dispatch_slips
