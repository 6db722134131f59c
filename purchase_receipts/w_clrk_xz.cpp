/*
 * Shows one supplier's order lines and copies the ticked ones into the receipt window's line grid.
 * Opening stores the supplier code, takes a reference to the receipt window and retrieves the
 * list. Confirming walks the list, skips order lines the receipt already holds and appends the
 * others column by column from a copy table. The new lines exist only in the receipt's grid until
 * that window saves them. Highlighting a row has no effect on what is copied; the xz column
 * decides.
 */
#include "purchase_receipts/w_clrk_xz.h"

#include "common/window_layout.h"
#include "purchase_receipts/d_gys_order_xz.h"
#include "purchase_receipts/w_clrk.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/application.h"

namespace purchase_receipts {
namespace {

// One value an appended receipt line takes from its order line.
struct Copy {
  const char* line_column;  // in d_clrk
  const char* list_column;  // in d_gys_order_xz
  bool number;
};

// Each row pairs a target column with its source; the flag must suit the column's type, since it
// picks the getter in `read`. The list's clbh fills two targets, and quantity and area come from
// its computed columns compute_1 and compute_3.
const Copy kCopies[] = {
    {"cl_rk_sbillno_id", "id", true},  {"cgd_clbh", "clbh", false},     {"cl_rk_clbh", "clbh", false},
    {"dzyj_name", "dzyj_name", false}, {"cl_rk_sbillno", "lsh", false}, {"cl_rk_qty", "compute_1", true},
    {"cl_rk_pf", "compute_3", true},   {"dzyj_dw", "dzyj_dw", false},   {"cl_rk_clgg", "cgd_clgg", false},
    {"cl_rk_clys", "cgd_clys", false}, {"cgd_sl", "sl", true},          {"cl_rk_dj", "dj", true},
};

rt::Value read(const rt::dw::DataWindow& list, long row, const Copy& copy) {
  return copy.number ? list.getitemdecimal(row, copy.list_column) : list.getitemstring(row, copy.list_column);
}

// Whether a line of the receipt already refers to the order line; an empty
// identity on either side never matches.
bool held(const rt::dw::DataWindow& lines, const rt::Value& order_line) {
  if (order_line.is_null()) return false;
  for (long line = 1; line <= lines.rowcount(); ++line) {
    rt::Value held_id = lines.getitemdecimal(line, "cl_rk_sbillno_id");
    if (!held_id.is_null() && held_id == order_line) return true;
  }
  return false;
}

void append(rt::dw::DataWindow& lines, const rt::dw::DataWindow& list, long row) {
  // Row 0 asks for a new line after the last one; the number returned is where the copies go.
  long line = lines.insertrow(0);
  for (const Copy& copy : kCopies) lines.setitem(line, copy.line_column, read(list, row, copy));
}

}  // namespace

w_clrk_xz::w_clrk_xz() {
  title = kTitle;
  width = 4389;
  height = 1268;
  titlebar = controlmenu = true;
  windowtype = 3;
  backcolor = common::window_layout::kGrey;
  icon = "AppIcon!";
  center = true;
  init_controls();
}

// The buttons keep their class's size, the list its class's vertical
// position; no control's tab order is set.
void w_clrk_xz::init_controls() {
  using namespace common::window_layout;
  place(ddlb_1, 46, 36, 549, 400, ddlb_1.taborder);
  ddlb_1.visible = false;
  button(cb_2, "退出", 4059, 188, cb_2.taborder);
  button(cb_1, "确认", 4055, 36, cb_1.taborder);
  place(dw_1, 23, dw_1.y, 4009, 1144, dw_1.taborder);
  // Attached directly from the accessor, so this list does not depend on a lookup by name.
  dw_1.set_dataobject(d_gys_order_xz());
}

// The names given here are the ones the handler table at the end uses to tie events to controls.
void w_clrk_xz::create() {
  add(ddlb_1, "ddlb_1");
  add(cb_2, "cb_2");
  add(cb_1, "cb_1");
  add(dw_1, "dw_1");
}

long w_clrk_xz::open() {
  // The list needs its transaction before the retrieve below can reach the database.
  dw_1.settransobject(sqlca());
  khcode = message().openparameter;
  // With no receipt window open the reference stays empty, and receipt_window falls back to the
  // global variable when asked.
  if (app().find_open("w_clrk")) receipt_ = rt::ui::Ref<w_clrk>(app(), *app().global<w_clrk>("w_clrk"));
  dw_1.retrieve(khcode);
  return message().eventresult;
}

long w_clrk_xz::resize() {
  x = 0;
  y = 0;
  return message().eventresult;
}

long w_clrk_xz::dw_1_clicked(const rt::EventArgs& a) {
  dw_1.super(rt::Event::clicked, a);
  if (a.row >= 1) {
    // Clears the old highlight first so that one row at most stays selected; a click outside the
    // rows leaves the highlight as it was.
    dw_1.selectrow(0, false);
    dw_1.selectrow(a.row, true);
  }
  return message().eventresult;
}

// The receipt window is reached before anything is appended: once it has
// been closed, 确认 is a reported runtime error that changes nothing.
long w_clrk_xz::cb_1_clicked() {
  cb_1.super(rt::Event::clicked);
  // An empty list keeps the picker open, whereas a list with nothing ticked goes through the loop
  // and closes it.
  if (dw_1.rowcount() <= 0) return message().eventresult;
  rt::dw::DataWindow& lines = receipt_window().dw_2;
  for (long row = 1; row <= dw_1.rowcount(); ++row) {
    if (dw_1.getitemnumber(row, "xz") == rt::Value(1) && !held(lines, dw_1.getitemdecimal(row, "id"))) {
      append(lines, dw_1, row);
    }
  }
  return close_from_handler();
}

w_clrk& w_clrk_xz::receipt_window() const {
  // Looks the window up now only if none was recorded at opening; a recorded one is not swapped
  // for a window opened later.
  if (receipt_.empty()) return *app().global<w_clrk>("w_clrk");
  return *receipt_;
}

long w_clrk_xz::cb_2_clicked() {
  cb_2.super(rt::Event::clicked);
  return close_from_handler();
}

// Answers for khcode and leaves other names to the base class.
rt::Value w_clrk_xz::variable(std::string_view name) const {
  if (name == "khcode") return khcode;
  return Window::variable(name);
}

std::vector<std::string> w_clrk_xz::variable_names() const { return {"khcode"}; }

}  // namespace purchase_receipts

RT_EXPORT_WINDOW(w_clrk_xz) {
  using W = purchase_receipts::w_clrk_xz;
  using rt::Event;
  using rt::ui::handler;
  static const rt::ui::VtableInfo info{"w_clrk_xz",
                                       &rt::ui::make_window<W>,
                                       {
                                           {"w_clrk_xz", Event::open, handler<&W::open>},
                                           {"w_clrk_xz", Event::resize, handler<&W::resize>},
                                           {"cb_2", Event::clicked, handler<&W::cb_2_clicked>},
                                           {"cb_1", Event::clicked, handler<&W::cb_1_clicked>},
                                           {"dw_1", Event::clicked, handler<&W::dw_1_clicked>},
                                       }};
  return &info;
}
