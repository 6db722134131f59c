/*
 * Builds the drop-down list over table wfcs once, sorted by wfcode; its three columns, all
 * visible, start at x 9, 247 and 656, each 9 units after the one before ends.
 */
#include "outside/dropdown_definition.h"
#include "outside/dropdown_objects.h"

namespace outside {

const rt::dw::Definition& d_outer() {
  static const rt::dw::Definition definition = dropdown_definition("d_outer", "wfcs",
                                                                   {
                                                                       {"wfcode", "编号", 10, 229},
                                                                       {"jc", "简称", 20, 400},
                                                                       {"wfname", "外发厂商", 40, 800},
                                                                   });
  return definition;
}

}  // namespace outside
