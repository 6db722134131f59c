/*
 * Lists the distinct ccr values of ccd in ascending order, as the drop-down that d_ccd1 names for
 * its ccr field.
 */
#include "dispatch_slips/d_ccr.h"

#include "common/object_styles.h"

namespace dispatch_slips {
namespace {

using namespace common::object_styles;

const Slot kSlots[] = {{"ccr", 558, "出车人", true, Align::center}};

rt::dw::Definition make() {
  // No separate table of names is read, so a newly typed name joins the list once its slip is
  // stored.
  return {
      .name = "d_ccr",
      .select = "SELECT distinct ccd.ccr FROM ccd",
      .sort = {"ccr A"},
      .columns = {{.name = "ccr", .dbname = "ccd.ccr", .type = kText, .width = 50}},
      .bands = {{.kind = BandKind::header, .height = 72}, {.kind = BandKind::detail, .height = 68}},
      .objects = table_layout(kSlots, {.heading_background = kWhite}),
  };
}

}  // namespace

const rt::dw::Definition& d_ccr() { return common::object_styles::built_once<make>(); }

}  // namespace dispatch_slips
