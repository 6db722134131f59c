/*
 * Builds the drop-down list over the table spelled empoyee once and returns the same object after
 * that; its query reads "SELECT empcode , empname FROM empoyee".
 */
#include "outside/dropdown_definition.h"
#include "outside/dropdown_objects.h"

namespace outside {

const rt::dw::Definition& d_emloyee() {
  static const rt::dw::Definition definition = dropdown_definition("d_emloyee", "empoyee",
                                                                   {
                                                                       {"empcode", "工号", 10, 229},
                                                                       {"empname", "姓名", 20, 400},
                                                                   });
  return definition;
}

}  // namespace outside
