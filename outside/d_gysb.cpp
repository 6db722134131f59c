/*
 * Builds a drop-down list over table supplier once, the table d_supplier() also reads, but without
 * jc and with another heading for suppname; suppname_py is retrieved and kept invisible.
 */
#include "outside/dropdown_definition.h"
#include "outside/dropdown_objects.h"

namespace outside {

const rt::dw::Definition& d_gysb() {
  static const rt::dw::Definition definition = dropdown_definition("d_gysb", "supplier",
                                                                   {
                                                                       {"suppliercode", "编号", 10, 229},
                                                                       {"suppname", "单位名称", 40, 800},
                                                                       {"suppname_py", "", 40, 400},
                                                                   });
  return definition;
}

}  // namespace outside
