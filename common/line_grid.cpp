/*
 * Turns clicks and keystrokes in a bill's line grid into highlighting, line removal, amounts and
 * narrowed drop-downs. The result of take_click tells the caller whether to go on, and
 * follow_keystroke ends in narrow_lists, which can also be called by itself. What changes is held
 * by the window or the grid passed in.
 */
#include "common/line_grid.h"

#include "common/message_texts.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/window.h"

namespace common::line_grid {

// The amount compute of the line grids: quantity × price.
constexpr const char* kAmountCompute = "compute_2";
// The red "×" of every line.
constexpr const char* kCross = "compute_1";

bool take_click(BillWindow& w, const rt::EventArgs& a) {
  if (a.row < 1) return false;
  w.dw_2.selectrow(0, false);
  w.dw_2.selectrow(a.row, true);
  w.dw_2.accepttext();
  // Visit mode still gets the highlight and the accepted edit; only what follows the click is
  // refused.
  return !(w.is_type == rt::Value("visit"));
}

void delete_on_cross(BillWindow& w, const rt::EventArgs& a) {
  // Relies on a.row being a real line, which a true result from take_click has established.
  if (a.dwo != kCross) return;
  if (w.dialogs().confirm(texts::kTitleSystem, texts::kDeleteQuestion, rt::ui::Icon::question, rt::ui::Buttons::yesno,
                          1) == 1) {
    w.dw_2.deleterow(a.row);
  }
}

void follow_keystroke(rt::ui::DataWindowControl& lines, const rt::EventArgs& a, const Columns& columns) {
  if (a.row < 1) return;
  if (a.dwo == columns.qty || a.dwo == columns.price) {
    lines.setitem(a.row, columns.amount, lines.getitemdecimal(a.row, kAmountCompute));
  }
  // Called for whichever column was typed in; narrow_lists ignores those that are neither material
  // nor unit.
  narrow_lists(lines, a.row, a.dwo, columns);
}

void narrow_lists(rt::ui::DataWindowControl& lines, long row, const std::string& column, const Columns& columns) {
  if (column == columns.material) {
    BillWindow::narrow(lines, columns.material, {"bh", "name", "name_py"}, lines.getitemstring(row, column));
  } else if (column == columns.unit) {
    BillWindow::narrow(lines, columns.unit, {"suppliercode", "suppname", "suppname_py"},
                       lines.getitemstring(row, column));
  }
}

}  // namespace common::line_grid
