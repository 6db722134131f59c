// The approval toggle of the bill windows: the button's caption chooses the
// direction ("审核" approves, any other caption withdraws), the highlighted
// row of the bill list names the bill, one UPDATE writes every line of it,
// and after the notice the caption turns and the bill search runs again. The
// handler takes the approval time before anything else and passes it in.
// An UPDATE or COMMIT the database refuses is rolled back and reported; the
// caption then stays and the search does not run. An UPDATE that matches no
// row (the bill's lines are gone) fails the same way. The window owns the controls; the toggle holds none.
#pragma once

#include "runtime/dw/datawindow.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/control.h"
#include "runtime/ui/window.h"
#include "runtime/value/value.h"

namespace common {

// A window's two statements. Their host variables, by name: the approver
// :gs_userid, the approval time :shsj and the bill number :htbh.
struct ApprovalStatements {
  const char* approve;
  const char* withdraw;
};

class ApprovalToggle {
 public:
  ApprovalToggle(rt::ui::Window& window, rt::dw::DataWindow& bill_list, rt::ui::Button& toggle, rt::ui::Control& search,
                 const ApprovalStatements& statements)
      : window_(window), bill_list_(bill_list), toggle_(toggle), search_(search), statements_(statements) {}

  void run(const rt::Value& shsj, const rt::Value& gs_userid);

 private:
  // Runs the direction's statement and commits; false (rolled back) when
  // refused or when no line of the bill was written.
  bool write(const char* statement, const rt::Value& shsj, const rt::Value& gs_userid, const rt::Value& htbh);

  rt::ui::Window& window_;
  rt::dw::DataWindow& bill_list_;
  rt::ui::Button& toggle_;
  rt::ui::Control& search_;
  const ApprovalStatements& statements_;
};

}  // namespace common
