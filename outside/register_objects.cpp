/*
 * Builds the nine drop-down definitions on first use and hands each to the DataWindow registry.
 */
#include "outside/dropdown_objects.h"
#include "runtime/dw/registry.h"

namespace outside {

void register_objects() {
  for (const auto* def :
       {&d_supplier(), &d_gysb(), &d_emloyee(), &d_outer(), &d_gc(), &d_dzyj1(), &d_guige(), &d_ys(), &d_unit()}) {
    rt::dw::register_object(*def);
  }
}

}  // namespace outside
