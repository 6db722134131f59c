#include "dispatch_slips/d_ccdtj.h"

#include "common/object_styles.h"
#include "dispatch_slips/d_ccd.h"

namespace dispatch_slips {
namespace {

// The slip list with every column in its fixed colours.
rt::dw::Definition make() {
  rt::dw::Definition def = d_ccd();
  def.name = "d_ccdtj";
  for (rt::dw::Column& c : def.columns) {
    c.background.expression.clear();
    c.text.expression.clear();
  }
  return def;
}

}  // namespace

const rt::dw::Definition& d_ccdtj() { return common::object_styles::built_once<make>(); }

}  // namespace dispatch_slips
