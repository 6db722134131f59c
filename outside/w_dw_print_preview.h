// The application's print preview window, opened with the DataWindow control
// to print as its object parameter. It takes a snapshot of what that control
// holds at that moment (rows as the user would see them, the layout objects
// with their texts and visibility, the object's name) and keeps it; it holds
// no pointer to the control, so closing the bill window first is harmless.
// A print while the preview is still open activates it with the new control,
// and it shows that print instead (`prints` counts the snapshots taken, so a
// view knows when to redraw). Hosts read the snapshot: tests and the scripted
// host to check a print, the page painter to draw it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/dw/definition.h"
#include "runtime/ui/vtable.h"
#include "runtime/ui/window.h"

namespace outside {

class w_dw_print_preview : public rt::ui::Window {
 public:
  struct ObjectState {
    std::string name;
    rt::dw::ObjectKind kind = rt::dw::ObjectKind::text;
    rt::dw::BandKind band = rt::dw::BandKind::detail;
    std::string text;  // text objects: the caption as it stood
    bool visible = true;
  };

  struct Snapshot {
    std::string dataobject;                      // "d_clrk_print"
    std::vector<std::string> columns;            // the object's columns, in result order, then its computed fields
    std::vector<std::vector<std::string>> rows;  // per row, the display text of each of `columns`
    std::vector<std::string> groups;             // per row, the value of the first group's break; empty without groups
    std::vector<ObjectState> objects;            // in layout order
    // The object of that name, or null.
    const ObjectState* object(std::string_view name) const;
    // A row's display text of a column; CallFailed for a bad row or column.
    const std::string& cell(size_t row, std::string_view column) const;
  };

  w_dw_print_preview();
  void create() override {}
  long open();
  long activate();

  const Snapshot& snapshot() const { return snapshot_; }
  unsigned long prints() const { return prints_; }

 private:
  Snapshot snapshot_;
  unsigned long prints_ = 0;
};

}  // namespace outside

RT_EXPORT_WINDOW(w_dw_print_preview);
