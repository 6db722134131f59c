// What the material bills' line grids share: the click that highlights a
// line and may remove it through the red "×", and, in the windows whose
// lines are typed in, the amount that follows quantity and price and the
// two drop-downs (material, receiving or using unit) that narrow to the
// cell's text. Functions over the bill window; they own nothing.
#pragma once

#include <string>

#include "common/bill_window.h"
#include "runtime/events.h"
#include "runtime/ui/control.h"

namespace common::line_grid {

// The columns of a typed-in line grid the shared handlers touch.
struct Columns {
  const char* material;  // the material code, a drop-down of materials
  const char* unit;      // the receiving or using unit, a drop-down of partners
  const char* qty;
  const char* price;
  const char* amount;  // the stored amount, set from the amount compute
};

// Highlights the clicked line and accepts its edit; false when no line was
// clicked or the access mode is "visit", where the click ends.
bool take_click(BillWindow& w, const rt::EventArgs& a);
// A click on the "×" asks "是否确认删除此条记录" and on the first answer
// removes the line, to be deleted by the next 保存.
void delete_on_cross(BillWindow& w, const rt::EventArgs& a);
// A keystroke taken into a line: the amount follows quantity and price
// (null while either is empty), and the drop-downs narrow.
void follow_keystroke(rt::ui::DataWindowControl& lines, const rt::EventArgs& a, const Columns& columns);
// The drop-down of the material or unit cell narrowed to the cell's value,
// untrimmed; an empty cell offers the whole list again.
void narrow_lists(rt::ui::DataWindowControl& lines, long row, const std::string& column, const Columns& columns);

}  // namespace common::line_grid
