// A DataWindow object is a constant built from these aggregates: the SELECT
// with its `:name` arguments, the columns with their edit styles and
// expressions, computed fields, bands and layout objects, and the update
// table. There is no file format: each object of the module is one C++
// constant in a file of its own, registered by name (registry.h).
#pragma once

#include <string>
#include <vector>

#include "runtime/value/value.h"

namespace rt::dw {

// Every member has a default initializer, so objects can be written with
// designated initializers that name only what differs (warning-free).

struct Argument {
  std::string name{};  // without the colon
  Type type = Type::String;
};

enum class EditKind { edit, editmask, dddw, ddlb, checkbox };

struct EditStyle {
  EditKind kind = EditKind::edit;
  int limit = 0;                 // edit: character limit, 0 = none
  std::string mask{};            // editmask: "yyyy-mm-dd", "########0.00"
  bool drop_down = false;        // editmask: a drop-down button, which a column calendar takes
  std::string dddw_object{};     // dddw: the child object's name, or "none"
  std::string dddw_display{};    // dddw: display column of the child
  std::string dddw_data{};       // dddw: data column of the child
  int dddw_width_percent = 100;  // dddw: width of the dropped list
  bool allow_typing = false;     // dddw: the cell takes typed text
  std::string checkbox_on = "1", checkbox_off = "0";
};

struct Font {
  std::string face = "宋体";
  int points = 10;
  int weight = 400;
  int charset = 134;
  bool italic = false, underline = false;
};

enum class Align { left, center, right };

// Colours as rgb() values (0x00BBGGRR as the platform stores them); an
// expression, when given, wins over the constant.
struct Colour {
  long value = 0;
  std::string expression{};
};

struct Column {
  std::string name{};    // "cl_rk_qty"
  std::string dbname{};  // "cl_rk.qty"; "" for a column that only exists in the result
  Type type = Type::String;
  int width = 0;             // char(n)
  int places = 0;            // decimal(p)
  std::string initial{};     // initial value as text; "" = none (null)
  std::string code_table{};  // "未结算\t0/结算中\t1/"
  EditStyle edit{};
  std::string format = "[general]";
  int tab = 0;
  bool visible = true;
  std::string protect{};  // expression: nonzero → protected
  Colour background{0xFFFFFF, ""};
  Colour text{0, ""};
  bool updatable = false;
  bool key = false;
  bool identity = false;  // supplied by the database on insert
};

// The places a column's values are rounded and checked to, as the value
// rules take them: its own for a decimal, -1 (none) for any other type.
inline int decimal_places(const Column& c) { return c.type == Type::Decimal ? c.places : -1; }

struct Computed {
  std::string name{};        // "compute_1"
  std::string expression{};  // "sum(cl_rk_qty for all)"
  Type type = Type::Decimal;
  std::string format = "[general]";
};

enum class BandKind { header, detail, summary, footer, group_header, group_trailer };

struct Band {
  BandKind kind = BandKind::detail;
  int height = 0;
  std::string group_expression{};  // group bands: the break expression
  int group_level = 0;
};

enum class ObjectKind { text, column, compute, line, rectangle };

struct LayoutObject {
  std::string name{};  // "t_3", "cl_rk_qty", "compute_1"
  ObjectKind kind = ObjectKind::text;
  BandKind band = BandKind::detail;
  int x = 0, y = 0, width = 0, height = 0;
  std::string text{};  // text objects: the caption
  Font font{};
  Align align = Align::left;
  bool border = false;     // boxed
  bool underline = false;  // a line under it (a form's entry field)
  long background = 0xFFFFFF;
  long foreground = 0;
  bool visible = true;
  int group_level = 0;  // group bands: which group
};

enum class Presentation { grid, freeform };

struct Definition {
  std::string name{};    // "d_clrk"
  std::string select{};  // SELECT with :name arguments
  std::vector<Argument> arguments{};
  std::vector<std::string> sort{};  // "sh A", "lsh A", "compute_2 D"
  std::vector<Column> columns{};    // in result order
  std::vector<Computed> computes{};
  Presentation presentation = Presentation::grid;
  std::vector<Band> bands{};
  std::vector<LayoutObject> objects{};
  std::string update_table{};  // "" = read-only object
};

}  // namespace rt::dw
