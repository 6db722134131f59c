/*
 * Builds the drop-down list over table ys once and returns that same object on each call; its sort
 * is "ysbh A", taken from the first column listed.
 */
#include "outside/dropdown_definition.h"
#include "outside/dropdown_objects.h"

namespace outside {

const rt::dw::Definition& d_ys() {
  static const rt::dw::Definition definition = dropdown_definition("d_ys", "ys",
                                                                   {
                                                                       {"ysbh", "编号", 10, 229},
                                                                       {"ysname", "颜色", 100, 600},
                                                                   });
  return definition;
}

}  // namespace outside
