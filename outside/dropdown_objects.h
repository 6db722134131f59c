// The drop-down DataWindow objects of the application's other libraries that
// the module's columns name. Each lists one master table, retrieves without
// arguments and carries the columns that the narrowing conditions name.
// Nothing registers them by itself: hosts and tests call register_objects.
#pragma once

#include "runtime/dw/definition.h"

namespace outside {

const rt::dw::Definition& d_supplier();  // suppliers: suppliercode, suppname, jc, suppname_py
const rt::dw::Definition& d_gysb();      // receiving and using units: suppliercode, suppname, suppname_py
const rt::dw::Definition& d_emloyee();   // employees: empcode, empname
const rt::dw::Definition& d_outer();     // outsourcing firms: wfcode, jc
const rt::dw::Definition& d_gc();        // warehouses: gcname
const rt::dw::Definition& d_dzyj1();     // materials: bh, name, name_py
const rt::dw::Definition& d_guige();     // specifications: bh, guige
const rt::dw::Definition& d_ys();        // colours: ysbh, ysname
const rt::dw::Definition& d_unit();      // units: id, proname

// Puts all of them into the DataWindow object registry.
void register_objects();

}  // namespace outside
