/*
 * Builds the drop-down list over table unit once, sorted by id; id is held as a String column of
 * 20 characters, like every column these lists declare.
 */
#include "outside/dropdown_definition.h"
#include "outside/dropdown_objects.h"

namespace outside {

const rt::dw::Definition& d_unit() {
  static const rt::dw::Definition definition = dropdown_definition("d_unit", "unit",
                                                                   {
                                                                       {"id", "编号", 20, 229},
                                                                       {"proname", "单位", 20, 400},
                                                                   });
  return definition;
}

}  // namespace outside
