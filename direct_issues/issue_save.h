// The issue window's steps of the shared material bill save: only the issue
// date is checked (the header's supplier goes into the lines as it is), a
// line of quantity 0 is dropped, the save is logged as 新增 and 修改, and the
// header row's outsourcing firm is emptied, since it reaches no table; the
// lines stay editable and 删除 enabled whatever the bill's status. One object
// serves one click; the window owns everything it touches.
#pragma once

#include "common/material_bill_save.h"

namespace direct_issues {

class w_zemo;

class IssueSave : public common::MaterialBillSave {
 public:
  explicit IssueSave(w_zemo& w);

 protected:
  bool capture_header() override;
};

}  // namespace direct_issues
