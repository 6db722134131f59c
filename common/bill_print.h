// The print of a bill window: ask "打印前请确认已经保存数据", read the bill
// afresh into the window's hidden print DataWindow, put the title into the
// layout, optionally fill the rows up to a whole multiple of a page, and hand
// the print DataWindow to the application's preview window. The pieces are
// offered one by one for a window whose print differs (the dispatch slip
// prints its slip form as shown). Holds no state; the window owns its print
// DataWindow, the preview takes what it shows when it opens.
#pragma once

#include <string>

#include "runtime/ui/control.h"
#include "runtime/ui/window.h"
#include "runtime/value/value.h"

namespace common {

// The text object of the layout that takes the title, and its text.
struct PrintTitle {
  const char* object;
  rt::Value text;
};

class BillPrint {
 public:
  static constexpr const char* kPreviewWindow = "w_dw_print_preview";
  static constexpr long kNoPageFill = 0;

  // The material bill print. Without a current bill ("", compared with ""
  // only) it ends before asking; `page_rows` 0 adds no empty rows.
  static void print(rt::ui::Window& w, rt::ui::DataWindowControl& source, const rt::Value& lsh, const PrintTitle& title,
                    long page_rows);

  // The question, first button preselected: whether the user answered 1.
  static bool confirmed(rt::ui::Window& w);
  // Appends empty rows until the row count is a whole multiple of `page_rows`.
  static void fill_pages(rt::dw::DataWindow& dw, long page_rows);
  static void preview(rt::ui::Window& w, rt::ui::DataWindowControl& dw);
};

}  // namespace common
