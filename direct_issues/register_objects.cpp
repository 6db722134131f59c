/*
 * Passes three DataWindow definitions, each fetched through its own accessor, to the engine's
 * registry one after another.
 */
#include "direct_issues/register_objects.h"

#include "direct_issues/d_zemo1.h"
#include "direct_issues/d_zemo2.h"
#include "direct_issues/d_zemo_print.h"
#include "runtime/dw/registry.h"

namespace direct_issues {

void register_objects() {
  rt::dw::register_object(d_zemo1());
  rt::dw::register_object(d_zemo2());
  rt::dw::register_object(d_zemo_print());
}

}  // namespace direct_issues
