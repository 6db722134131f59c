// The dispatch-slip window's steps of the shared bill save: the slip form's
// one row is the whole slip, so nothing is pruned or copied; driver and
// dispatch time are checked; a new slip is numbered within ccd and written
// into the form, an existing one keeps the number it carries; the refresh
// lists a new slip alone, re-runs the search for an existing one, and shows
// the saved slip again. One object serves one click; the window owns
// everything it touches.
#pragma once

#include <string>

#include "common/bill_save.h"

namespace dispatch_slips {

class w_ccd;

class SlipSave : public common::BillSave {
 public:
  explicit SlipSave(w_ccd& w);

 protected:
  bool capture_header() override;
  bool check() override;
  bool receives_nothing(long /*line*/) const override { return false; }
  void set_number(const std::string& number) override;
  void copy_header(long /*line*/) override {}
  void before_update() override;
  void refresh() override;

 private:
  bool refuse(const char* notice);
};

}  // namespace dispatch_slips
