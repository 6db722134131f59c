/*
 * Gives hosts the module's two entry points: one runs the register_objects() of the four bill
 * packages and then that of outside, the other hands out the static window table.
 */
#include "module/materials_module.h"

#include <iterator>

#include "direct_issues/register_objects.h"
#include "direct_issues/w_zemo.h"
#include "direct_receipts/register_objects.h"
#include "direct_receipts/w_clrkyb.h"
#include "dispatch_slips/register_objects.h"
#include "dispatch_slips/w_ccd.h"
#include "outside/dropdown_objects.h"
#include "purchase_receipts/register_objects.h"
#include "purchase_receipts/w_clrk.h"
#include "purchase_receipts/w_clrk_xz.h"

namespace {

const rt::ui::ModuleWindow kWindows[] = {
    {"w_clrk", purchase_receipts::w_clrk::kTitle, true},   {"w_clrk_xz", purchase_receipts::w_clrk_xz::kTitle, false},
    {"w_clrkyb", direct_receipts::w_clrkyb::kTitle, true}, {"w_zemo", direct_issues::w_zemo::kTitle, true},
    {"w_ccd", dispatch_slips::w_ccd::kTitle, true},
};

}  // namespace

extern "C" void materials_register_objects() {
  purchase_receipts::register_objects();
  direct_receipts::register_objects();
  direct_issues::register_objects();
  dispatch_slips::register_objects();
  outside::register_objects();
}

// `count` is written without a check, so it must not be null; it receives 5 here. The returned
// table is static, so the caller must not free it.
extern "C" const rt::ui::ModuleWindow* materials_windows(std::size_t* count) {
  *count = std::size(kWindows);
  return kWindows;
}
