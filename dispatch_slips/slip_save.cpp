#include "dispatch_slips/slip_save.h"

#include "common/message_texts.h"
#include "dispatch_slips/slip_statements.h"
#include "dispatch_slips/slip_texts.h"
#include "dispatch_slips/w_ccd.h"

namespace dispatch_slips {
namespace {

// The refresh of a new slip lists it alone, dated anywhere in these years.
rt::Value listed_from() { return rt::todatetime(rt::todate(rt::Value("20000101"))); }
rt::Value listed_to() { return rt::todatetime(rt::todate(rt::Value("29990101"))); }

}  // namespace

SlipSave::SlipSave(w_ccd& w) : BillSave(w, statements::kSlipSequence) {}

// An empty form has no slip to store, in the new state or outside it.
bool SlipSave::capture_header() { return window().dw_2.rowcount() >= 1; }

// Only the date of the dispatch time counts; both missing tell of the driver.
bool SlipSave::check() {
  rt::ui::DataWindowControl& form = window().dw_2;
  if (rt::is_missing_text(form.getitemstring(1, "ccr"))) return refuse(texts::kFillDriver);
  if (rt::is_missing_text(rt::totext(rt::todate(form.getitemdatetime(1, "sj"))))) return refuse(texts::kFillTime);
  return true;
}

bool SlipSave::refuse(const char* notice) {
  window().dialogs().notice(common::texts::kTitleSystem, notice);
  return false;
}

void SlipSave::set_number(const std::string& number) {
  BillSave::set_number(number);
  window().dw_2.setitem(1, "lsh", current_bill());
}

// An existing slip is written back under the number the form carries.
void SlipSave::before_update() {
  if (!is_new()) window().lsh = window().dw_2.getitemstring(1, "lsh");
}

void SlipSave::refresh() {
  common::BillWindow& w = window();
  rt::Value lsh1 = w.lsh;
  if (is_new()) {
    w.dw_1.retrieve(w.lsh, listed_from(), listed_to(), "%", "%");
  } else {
    w.raise(w.cb_1, rt::Event::clicked);
  }
  w.leave_new_state();
  w.dw_2.retrieve(lsh1);
}

}  // namespace dispatch_slips
