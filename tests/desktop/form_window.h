// A window with one free-form DataWindow over a table of its own: the name,
// quantity, note and identity fields one above the other, the first three
// taking typing in the tab order name, note, quantity. The table `part` is
// made by `make_part_table` on the window's transaction.
#pragma once

#include "runtime/dw/definition.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/control.h"
#include "runtime/ui/vtable.h"
#include "runtime/ui/window.h"

namespace desktop_tests {

inline bool make_part_table(rt::sql::Transaction& sqlca) {
  for (const char* sql :
       {"CREATE TABLE part (id INTEGER PRIMARY KEY, name VARCHAR(20), qty DECIMAL(10,2), note VARCHAR(20))",
        "INSERT INTO part VALUES (1, '甲', '1.50', '注')"}) {
    if (sqlca.execute(sql) != 0) return false;
  }
  sqlca.commit();
  return true;
}

inline rt::dw::Column part_column(const char* name, rt::Type type, int tab) {
  rt::dw::Column c;
  c.name = name;
  c.dbname = std::string("part.") + name;
  c.type = type;
  c.tab = tab;
  c.updatable = true;
  return c;
}

inline rt::dw::LayoutObject part_field(const char* name, int y) {
  rt::dw::LayoutObject o;
  o.name = name;
  o.kind = rt::dw::ObjectKind::column;
  o.x = 40;
  o.y = y;
  o.width = 600;
  o.height = 80;
  return o;
}

inline const rt::dw::Definition& d_probe_form() {
  static const rt::dw::Definition def = [] {
    rt::dw::Definition d;
    d.name = "d_probe_form";
    d.select = "SELECT id, name, qty, note FROM part ORDER BY id";
    d.columns = {part_column("id", rt::Type::Long, 0), part_column("name", rt::Type::String, 10),
                 part_column("qty", rt::Type::Decimal, 30), part_column("note", rt::Type::String, 20)};
    d.columns[0].key = true;
    d.columns[2].places = 2;
    d.presentation = rt::dw::Presentation::freeform;
    d.bands = {{rt::dw::BandKind::detail, 720}};
    d.objects = {part_field("name", 40), part_field("qty", 200), part_field("note", 360), part_field("id", 520)};
    d.update_table = "part";
    return d;
  }();
  return def;
}

class w_form : public rt::ui::Window {
 public:
  w_form() {
    width = 1000;
    height = 900;
    dw_1.width = 900;
    dw_1.height = 800;
    dw_1.taborder = 10;
    dw_1.set_dataobject(d_probe_form());
  }
  void create() override { add(dw_1, "dw_1"); }
  long open() {
    dw_1.settransobject(sqlca());
    dw_1.retrieve();
    return 0;
  }

  rt::ui::DataWindowControl dw_1;
};

inline const rt::ui::VtableInfo* getVtableInfo_w_form() {
  static const rt::ui::VtableInfo info{
      "w_form", &rt::ui::make_window<w_form>, {{"w_form", rt::Event::open, rt::ui::handler<&w_form::open>}}};
  return &info;
}

}  // namespace desktop_tests
