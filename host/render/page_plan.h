// Where the bands of a DataWindow fall on printed pages. The plan is pure
// arithmetic over band heights, the row count and each row's group value:
// the header band opens every page, detail bands follow one per row, a change
// of the group value closes the group (its trailer), starts a new page and
// opens the next group (its header), the footer band stands at the foot of
// every page and the summary band follows the last row once. The painter
// draws what the plan places; the plan holds no reference to the DataWindow.
#pragma once

#include <string>
#include <vector>

#include "runtime/dw/definition.h"

namespace render {

struct BandPlacement {
  rt::dw::BandKind kind = rt::dw::BandKind::detail;
  long row = 0;  // the row whose fields the band shows (0: none)
  long y = 0;    // top of the band on its page, in layout units
};

struct Page {
  long first_row = 0;  // the row whose fields the page header shows (0: none)
  std::vector<BandPlacement> bands;
};

struct PageGeometry {
  long height = 0;  // printable height in layout units
};

class PagePlan {
 public:
  // `group_values[r - 1]` is the group value of row r; empty when the layout
  // has no group. Each group starts a page of its own.
  PagePlan(const rt::dw::Definition& def, long rows, std::vector<std::string> group_values, PageGeometry geometry);

  const std::vector<Page>& pages() const { return pages_; }

 private:
  int band_height(rt::dw::BandKind kind) const;
  void open_page(long next_row);
  void place(rt::dw::BandKind kind, long row);
  bool fits(rt::dw::BandKind kind) const;
  bool group_starts(long row) const;
  void close_page();

  const rt::dw::Definition& def_;
  std::vector<std::string> group_values_;
  PageGeometry geometry_;
  std::vector<Page> pages_;
  long y_ = 0;
};

}  // namespace render
