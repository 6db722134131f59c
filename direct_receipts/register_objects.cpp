/*
 * Hands the three DataWindow definitions, each fetched through its accessor, to the registry so
 * they can be found at run time.
 */
#include "direct_receipts/register_objects.h"

#include "direct_receipts/d_clrkyb.h"
#include "direct_receipts/d_clrkyb_1.h"
#include "direct_receipts/d_clrkyb_print.h"
#include "runtime/dw/registry.h"

namespace direct_receipts {

void register_objects() {
  rt::dw::register_object(d_clrkyb_1());
  rt::dw::register_object(d_clrkyb());
  rt::dw::register_object(d_clrkyb_print());
}

}  // namespace direct_receipts
