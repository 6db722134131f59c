/*
 * Builds a drop-down list over table supplier once, sorted by suppliercode. Unlike d_gysb() on the
 * same table it also shows jc; suppname_py has no heading, so it is retrieved but not visible.
 */
#include "outside/dropdown_definition.h"
#include "outside/dropdown_objects.h"

namespace outside {

const rt::dw::Definition& d_supplier() {
  static const rt::dw::Definition definition = dropdown_definition("d_supplier", "supplier",
                                                                   {
                                                                       {"suppliercode", "编号", 10, 229},
                                                                       {"suppname", "供应商名称", 40, 800},
                                                                       {"jc", "简称", 20, 400},
                                                                       {"suppname_py", "", 40, 400},
                                                                   });
  return definition;
}

}  // namespace outside
