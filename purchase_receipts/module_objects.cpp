/*
 * Passes this module's four DataWindow definitions to the registry, then runs the outside
 * namespace's registration; C linkage gives a host an unmangled name to look up.
 */
#include "purchase_receipts/module_objects.h"

#include "outside/dropdown_objects.h"
#include "purchase_receipts/d_clrk.h"
#include "purchase_receipts/d_clrk_1.h"
#include "purchase_receipts/d_clrk_print.h"
#include "purchase_receipts/d_gys_order_xz.h"
#include "runtime/dw/registry.h"

extern "C" void materials_register_objects() {
  rt::dw::register_object(purchase_receipts::d_clrk_1());
  rt::dw::register_object(purchase_receipts::d_clrk());
  rt::dw::register_object(purchase_receipts::d_clrk_print());
  rt::dw::register_object(purchase_receipts::d_gys_order_xz());
  outside::register_objects();
}
