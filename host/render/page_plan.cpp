#include "host/render/page_plan.h"

#include <algorithm>

namespace render {

using rt::dw::BandKind;

PagePlan::PagePlan(const rt::dw::Definition& def, long rows, std::vector<std::string> group_values,
                   PageGeometry geometry)
    : def_(def), group_values_(std::move(group_values)), geometry_(geometry) {
  open_page(rows > 0 ? 1 : 0);
  for (long row = 1; row <= rows; ++row) {
    if (group_starts(row) && row > 1) {
      place(BandKind::group_trailer, row - 1);
      close_page();
      open_page(row);
    }
    if (group_starts(row)) place(BandKind::group_header, row);
    if (!fits(BandKind::detail)) {
      close_page();
      open_page(row);
    }
    place(BandKind::detail, row);
  }
  if (rows > 0) place(BandKind::group_trailer, rows);
  if (!fits(BandKind::summary)) {
    close_page();
    open_page(rows);
  }
  place(BandKind::summary, rows);
  close_page();
}

int PagePlan::band_height(BandKind kind) const {
  for (const auto& band : def_.bands)
    if (band.kind == kind) return band.height;
  return 0;
}

bool PagePlan::group_starts(long row) const {
  if (group_values_.empty()) return row == 1;
  return row == 1 || group_values_[row - 1] != group_values_[row - 2];
}

void PagePlan::open_page(long next_row) {
  pages_.push_back(Page{next_row, {}});
  y_ = 0;
  place(BandKind::header, next_row);
}

// A band that does not exist in the layout takes no room and is not placed.
void PagePlan::place(BandKind kind, long row) {
  bool exists = std::any_of(def_.bands.begin(), def_.bands.end(), [&](const auto& b) { return b.kind == kind; });
  if (!exists) return;
  pages_.back().bands.push_back(BandPlacement{kind, row, y_});
  y_ += band_height(kind);
}

// A page always takes its first detail row, however tall, so the plan ends.
bool PagePlan::fits(BandKind kind) const {
  bool page_has_rows = std::any_of(pages_.back().bands.begin(), pages_.back().bands.end(),
                                   [](const auto& b) { return b.kind == BandKind::detail; });
  long bottom = geometry_.height - band_height(BandKind::footer);
  return !page_has_rows || y_ + band_height(kind) <= bottom;
}

// The footer stands at the foot of the page, or right below its content when
// an oversized row pushed the content past it.
void PagePlan::close_page() {
  y_ = std::max(y_, geometry_.height - band_height(BandKind::footer));
  place(BandKind::footer, pages_.back().first_row);
}

}  // namespace render
