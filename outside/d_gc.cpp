/*
 * Builds the drop-down list over table gc once, sorted by gcbh; the first column starts at x 9 and
 * gcname at 9 + 229 + 9 = 247.
 */
#include "outside/dropdown_definition.h"
#include "outside/dropdown_objects.h"

namespace outside {

const rt::dw::Definition& d_gc() {
  static const rt::dw::Definition definition = dropdown_definition("d_gc", "gc",
                                                                   {
                                                                       {"gcbh", "编号", 10, 229},
                                                                       {"gcname", "仓库", 10, 229},
                                                                   });
  return definition;
}

}  // namespace outside
