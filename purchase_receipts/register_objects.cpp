/*
 * Registers the same four definitions as materials_register_objects, but from C++ and without the
 * outside objects which that entry adds after them.
 */
#include "purchase_receipts/register_objects.h"

#include "purchase_receipts/d_clrk.h"
#include "purchase_receipts/d_clrk_1.h"
#include "purchase_receipts/d_clrk_print.h"
#include "purchase_receipts/d_gys_order_xz.h"
#include "runtime/dw/registry.h"

namespace purchase_receipts {

void register_objects() {
  rt::dw::register_object(d_clrk_1());
  rt::dw::register_object(d_clrk());
  rt::dw::register_object(d_clrk_print());
  rt::dw::register_object(d_gys_order_xz());
}

}  // namespace purchase_receipts
