/*
 * Builds the drop-down list over table guige once, sorted by bh; table and second column share a
 * name, so that column's dbname is "guige.guige".
 */
#include "outside/dropdown_definition.h"
#include "outside/dropdown_objects.h"

namespace outside {

const rt::dw::Definition& d_guige() {
  static const rt::dw::Definition definition = dropdown_definition("d_guige", "guige",
                                                                   {
                                                                       {"bh", "编号", 10, 229},
                                                                       {"guige", "规格", 100, 800},
                                                                   });
  return definition;
}

}  // namespace outside
