/*
 * Registers the four dispatch-slip definitions; d_ccr is among them because d_ccd1 refers to its
 * drop-down only by name.
 */
#include "dispatch_slips/register_objects.h"

#include "dispatch_slips/d_ccd.h"
#include "dispatch_slips/d_ccd1.h"
#include "dispatch_slips/d_ccdtj.h"
#include "dispatch_slips/d_ccr.h"
#include "runtime/dw/registry.h"

namespace dispatch_slips {

void register_objects() {
  rt::dw::register_object(d_ccd());
  rt::dw::register_object(d_ccd1());
  rt::dw::register_object(d_ccr());
  rt::dw::register_object(d_ccdtj());
}

}  // namespace dispatch_slips
