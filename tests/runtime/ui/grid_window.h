// A window with one DataWindow control over a tiny table, for the cell
// actions: every DataWindow event it handles writes a line to probe_log, the
// item change and the item error answer with results the test chooses, and a
// calendar placed as a user object serves the date column's drop-down.
#pragma once

#include <string>

#include "runtime/dw/definition.h"
#include "runtime/dw/registry.h"
#include "runtime/ui/calendar_popup.h"
#include "tests/runtime/ui/probe_window.h"

namespace probe {

inline rt::dw::Column grid_column(std::string name, rt::Type type, int tab) {
  rt::dw::Column c;
  // Built before the name is moved into the column; after the move the parameter's content can no
  // longer be relied on.
  c.dbname = "item." + name;
  c.name = std::move(name);
  c.type = type;
  c.tab = tab;
  c.updatable = true;
  return c;
}

// Callers choose x alone and the rest of the geometry is fixed. Text and visibility are set
// afterwards through d.objects.back().
inline rt::dw::LayoutObject grid_object(std::string name, rt::dw::ObjectKind kind, rt::dw::BandKind band, int x) {
  rt::dw::LayoutObject o;
  o.name = std::move(name);
  o.kind = kind;
  o.band = band;
  o.x = x;
  o.y = 4;
  o.width = 200;
  o.height = 60;
  return o;
}

// Child of the unit column: the units a line can take.
inline const rt::dw::Definition& d_probe_unit() {
  // The lambda fills the definition once, on the first call, and the static keeps it for the rest
  // of the program, so the returned reference stays valid. d_probe_grid() works the same way.
  static const rt::dw::Definition def = [] {
    rt::dw::Definition d;
    d.name = "d_probe_unit";
    d.select = "SELECT code, label FROM probe_unit ORDER BY code";
    d.columns = {grid_column("code", rt::Type::String, 0), grid_column("label", rt::Type::String, 0)};
    return d;
  }();
  return def;
}

// The grid's columns each bring a different editing case: a key, a typing limit, decimals, a code
// list, a drop-down list, a calendar date, a checkbox and a hidden column. The settings address
// columns by position, so inserting or moving one in the list shifts them all, and the select list
// has to keep the same order.
inline const rt::dw::Definition& d_probe_grid() {
  static const rt::dw::Definition def = [] {
    using rt::Type;
    using rt::dw::EditKind;
    rt::dw::Definition d;
    d.name = "d_probe_grid";
    d.select = "SELECT id, name, qty, zt, unit, rq, ok, note FROM item ORDER BY id";
    d.columns = {grid_column("id", Type::Long, 0),      grid_column("name", Type::String, 10),
                 grid_column("qty", Type::Decimal, 20), grid_column("zt", Type::String, 30),
                 grid_column("unit", Type::String, 40), grid_column("rq", Type::DateTime, 50),
                 grid_column("ok", Type::String, 60),   grid_column("note", Type::String, 70)};
    d.columns[0].key = true;
    d.columns[1].edit.limit = 4;
    d.columns[2].places = 2;
    // Each entry is the shown text, a tab and the stored code, closed by a slash: the cell shows
    // 未结算 while the row holds "0".
    d.columns[3].code_table = "未结算\t0/结算中\t1/";
    d.columns[3].edit.kind = EditKind::ddlb;
    // The expression tests the id's value, not the row number. It hits the second row because of
    // ORDER BY id, as long as the table's ids begin with 1 and 2.
    d.columns[3].protect = "if(id = 2, 1, 0)";  // the second row's status is locked
    rt::dw::EditStyle& unit = d.columns[4].edit;
    unit.kind = EditKind::dddw;
    // These three names must match d_probe_unit(): the user sees its label, the row stores its
    // code.
    unit.dddw_object = "d_probe_unit";
    unit.dddw_display = "label";
    unit.dddw_data = "code";
    unit.allow_typing = true;
    d.columns[5].edit.kind = EditKind::dddw;  // no list of its own: the calendar serves it
    d.columns[5].edit.dddw_object = "none";
    rt::dw::EditStyle& ok = d.columns[6].edit;
    ok.kind = EditKind::checkbox;
    ok.checkbox_on = "Y";
    ok.checkbox_off = "N";
    // Hidden from the user, but dw_1_editchanged writes to it when accept_on_edit is set.
    d.columns[7].visible = false;
    using rt::dw::BandKind;
    using rt::dw::ObjectKind;
    // The headers cover both ways of naming, "t_" in front and "_t" behind, and t_secret adds a
    // header that is not visible.
    d.objects.push_back(grid_object("t_name", ObjectKind::text, BandKind::header, 200));
    d.objects.push_back(grid_object("qty_t", ObjectKind::text, BandKind::header, 600));
    // back() is the object pushed just above, so nothing may be pushed between the two lines.
    d.objects.back().text = "数量";
    d.objects.push_back(grid_object("t_secret", ObjectKind::text, BandKind::header, 400));
    d.objects.back().visible = false;
    // Gives each column, the hidden one included, a detail object of the same name. They all stand
    // at x 0, so their order cannot be read from their positions.
    for (const auto& c : d.columns) d.objects.push_back(grid_object(c.name, ObjectKind::column, BandKind::detail, 0));
    d.update_table = "item";
    return d;
  }();
  return def;
}

// A drop-down calendar for one column: it shows when the drop-down reaches
// it for that column of the registered DataWindow's current cell.
class ProbeCalendar : public Logged<rt::ui::UserObject>, public rt::ui::CalendarPopup {
 public:
  const char* class_name() const override { return "probe_calendar"; }
  // Answers pfc_dropdown itself and leaves other events to Logged. With "rq" registered and the
  // current cell in row 2 of that column, it remembers row 2 and returns 1. From the qty column it
  // returns 0 and resets the row, which also ends an earlier showing. The same happens when
  // nothing is registered yet.
  std::optional<long> ancestor(rt::Event e, const rt::EventArgs& a) override {
    if (e != rt::Event::pfc_dropdown) return Logged::ancestor(e, a);
    bool ours = dw_ != nullptr && dw_->getcolumnname() == column_;
    showing_row_ = ours ? dw_->getrow() : 0;
    return ours ? 1 : 0;
  }
  // Keeps the address of the DataWindow without owning it, so the control must outlive the
  // calendar's use of it.
  void of_register(rt::ui::DataWindowControl& dw, std::string column) {
    dw_ = &dw;
    column_ = std::move(column);
  }
  // Compares with the row remembered at the drop-down, not with the current one, so after a move
  // to another row the answer for the new cell is false. Row 0 means hidden, and the first test
  // keeps a question about row 0 from matching that state.
  bool showing_for(const rt::ui::DataWindowControl& dw, long row, const std::string& column) const override {
    return showing_row_ > 0 && &dw == dw_ && row == showing_row_ && column == column_;
  }
  void hide() override { showing_row_ = 0; }

 private:
  rt::ui::DataWindowControl* dw_ = nullptr;
  std::string column_;
  long showing_row_ = 0;
};

// Builds the text the tests compare: row 2, column qty and data 5 give "itemchanged 2 qty 5".
// Empty parts are left out, so a row change gives "rowfocuschanged 2", and an edit to an empty
// text looks like one without data.
inline std::string cell_line(const char* event, const rt::EventArgs& a) {
  std::string line = std::string(event) + " " + std::to_string(a.row);
  if (!a.dwo.empty()) line += " " + a.dwo;
  if (!a.data.empty()) line += " " + a.data;
  return line;
}

class w_grid : public rt::ui::Window {
 public:
  // The definition is in place before create() adds the control and open() retrieves into it.
  w_grid() { dw_1.set_dataobject(d_probe_grid()); }
  void create() override { add(dw_1, "dw_1"); }

  long open() {
    // The transaction has to be set before retrieve(), which reads through it.
    dw_1.settransobject(sqlca());
    dw_1.retrieve();
    return message().eventresult;
  }
  long dw_1_constructor() {
    // iuo_calendar is null until this call sets it, so the registration has to follow.
    openuserobject(iuo_calendar);
    iuo_calendar->of_register(dw_1, "rq");
    return message().eventresult;
  }
  long dw_1_destructor() {
    closeuserobject(iuo_calendar);
    return message().eventresult;
  }
  long dw_1_clicked(const rt::EventArgs& a) { return logged("clicked", a); }
  long dw_1_doubleclicked(const rt::EventArgs& a) { return logged("doubleclicked", a); }
  long dw_1_rowfocuschanged(const rt::EventArgs& a) { return logged("rowfocuschanged", a); }
  long dw_1_itemfocuschanged(const rt::EventArgs& a) { return logged("itemfocuschanged", a); }
  // The line is noted first, so it is in the log even when this keystroke closes the window.
  long dw_1_editchanged(const rt::EventArgs& a) {
    note(cell_line("editchanged", a));
    if (a.data == close_on_edit) closewindow();
    if (accept_on_edit) dw_1.accepttext();
    // Runs after accepttext(), so the note gets the quantity as the row now holds it, not the raw
    // edit text.
    if (accept_on_edit && a.dwo == "qty") dw_1.setitem(a.row, "note", dw_1.getitemstring(a.row, "qty"));
    return 0;
  }
  long dw_1_itemchanged(const rt::EventArgs& a) {
    note(cell_line("itemchanged", a));
    return itemchanged_result;
  }
  long dw_1_ue_itemchang(const rt::EventArgs& a) { return logged("ue_itemchang", a); }
  long dw_1_itemerror(const rt::EventArgs& a) {
    note(cell_line("itemerror", a));
    return itemerror_result;
  }
  // The calendar has no entry of its own in the handler table, so the 1 comes from
  // ProbeCalendar::ancestor and tells the caller that the drop-down was served. For another
  // column, such as unit, the calendar gives 0 and the usual eventresult is returned.
  long dw_1_dropdown(const rt::EventArgs& a) {
    note(cell_line("dropdown", a));
    return raise(iuo_calendar, rt::Event::pfc_dropdown) == 1 ? 1 : message().eventresult;
  }

  rt::ui::DataWindowControl dw_1;
  ProbeCalendar* iuo_calendar = nullptr;
  // Returned by dw_1_itemchanged as it is; a test sets it before the edit to choose how the
  // control treats the new value.
  long itemchanged_result = 0;
  long itemerror_result = 1;         // 1: the window keeps the refusal to itself
  // Compared with the whole edit text: "12" closes the window when the text is exactly "12", not
  // at "1" or "123". The default is a lone line break, so ordinary typing does not close it.
  std::string close_on_edit = "\n";  // an edit text that closes the window
  bool accept_on_edit = false;       // editchanged accepts every keystroke, as the line grids do,
                                     // and the note follows the quantity, as an amount does

 private:
  // For events whose result is of no interest to the tests: it notes the line and returns a fixed
  // 0, whatever eventresult holds.
  long logged(const char* event, const rt::EventArgs& a) {
    note(cell_line(event, a));
    return 0;
  }
};

// Connects control names and events to the methods above. The name "dw_1" must equal the one
// create() passes to add(), and a new handler needs its own entry here. The static table lives for
// the whole program, so the returned pointer stays valid.
inline const rt::ui::VtableInfo* getVtableInfo_w_grid() {
  using W = w_grid;
  using rt::Event;
  using rt::ui::handler;
  static const rt::ui::VtableInfo info{"w_grid",
                                       &rt::ui::make_window<W>,
                                       {
                                           {"w_grid", Event::open, handler<&W::open>},
                                           {"dw_1", Event::constructor, handler<&W::dw_1_constructor>},
                                           {"dw_1", Event::destructor, handler<&W::dw_1_destructor>},
                                           {"dw_1", Event::clicked, handler<&W::dw_1_clicked>},
                                           {"dw_1", Event::doubleclicked, handler<&W::dw_1_doubleclicked>},
                                           {"dw_1", Event::rowfocuschanged, handler<&W::dw_1_rowfocuschanged>},
                                           {"dw_1", Event::itemfocuschanged, handler<&W::dw_1_itemfocuschanged>},
                                           {"dw_1", Event::editchanged, handler<&W::dw_1_editchanged>},
                                           {"dw_1", Event::itemchanged, handler<&W::dw_1_itemchanged>},
                                           {"dw_1", Event::ue_itemchang, handler<&W::dw_1_ue_itemchang>},
                                           {"dw_1", Event::itemerror, handler<&W::dw_1_itemerror>},
                                           {"dw_1", Event::dropdown, handler<&W::dw_1_dropdown>},
                                       }};
  return &info;
}

}  // namespace probe
