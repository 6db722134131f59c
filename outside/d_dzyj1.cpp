/*
 * Builds the drop-down list over table dzyj, sorted by bh, on the first call; every later call
 * returns a reference to that same static object.
 */
#include "outside/dropdown_definition.h"
#include "outside/dropdown_objects.h"

namespace outside {

const rt::dw::Definition& d_dzyj1() {
  // name_py has an empty heading, so it is selected with the other columns while its column and
  // layout objects are marked not visible.
  static const rt::dw::Definition definition = dropdown_definition("d_dzyj1", "dzyj",
                                                                   {
                                                                       {"bh", "编号", 10, 229},
                                                                       {"name", "名称", 30, 600},
                                                                       {"dw", "单位", 20, 200},
                                                                       {"pp", "规格", 100, 600},
                                                                       {"ys", "颜色", 100, 400},
                                                                       {"name_py", "", 30, 400},
                                                                   });
  return definition;
}

}  // namespace outside
