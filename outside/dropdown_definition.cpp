/*
 * Turns a table name and a column list into a complete DataWindow definition. The SELECT and the
 * sort come straight from the list; one pass then adds each column with its heading and value
 * objects at a running x. An empty heading hides all three but leaves the column in the SELECT.
 */
#include "outside/dropdown_definition.h"

#include <string>

namespace outside {
namespace {

using rt::dw::BandKind;
using rt::dw::LayoutObject;
using rt::dw::ObjectKind;

// Names go into the SQL unquoted, so they must be plain identifiers: "SELECT bh , guige FROM
// guige".
std::string select_of(const char* table, const std::vector<DropdownColumn>& columns) {
  std::string sql = "SELECT ";
  for (size_t i = 0; i < columns.size(); ++i) sql += (i == 0 ? "" : " , ") + std::string(columns[i].name);
  return sql + " FROM " + table;
}

rt::dw::Column column_of(const char* table, const DropdownColumn& c) {
  return {.name = c.name,
          .dbname = std::string(table) + "." + c.name,
          .type = rt::Type::String,
          .width = c.chars,
          .visible = *c.heading != '\0'};
}

void add_layout(std::vector<LayoutObject>& out, const DropdownColumn& c, int x) {
  bool shown = *c.heading != '\0';
  out.push_back({.name = std::string(c.name) + "_t",
                 .kind = ObjectKind::text,
                 .band = BandKind::header,
                 .x = x,
                 .y = 8,
                 .width = c.width,
                 .height = 60,
                 .text = c.heading,
                 .visible = shown});
  out.push_back({.name = c.name,
                 .kind = ObjectKind::column,
                 .band = BandKind::detail,
                 .x = x,
                 .y = 4,
                 .width = c.width,
                 .height = 60,
                 .visible = shown});
}

}  // namespace

// `columns` must not be empty, since the sort takes its first entry.
rt::dw::Definition dropdown_definition(const char* name, const char* table, std::vector<DropdownColumn> columns) {
  rt::dw::Definition def{.name = name,
                         .select = select_of(table, columns),
                         .sort = {std::string(columns.front().name) + " A"},
                         .bands = {{.kind = BandKind::header, .height = 72}, {.kind = BandKind::detail, .height = 68}}};
  int x = 9;
  for (const DropdownColumn& c : columns) {
    def.columns.push_back(column_of(table, c));
    add_layout(def.objects, c, x);
    // Hidden columns take up width too, so a shown column after one leaves a gap.
    x += c.width + 9;
  }
  return def;
}

}  // namespace outside
