// What a printout shows: the layout of a DataWindow object and the texts the
// print preview recorded when it opened (each row's fields as the user saw
// them, each layout object's caption and visibility). Pages are painted from
// this record, so a printout shows exactly what was handed to the preview,
// even after the window that held the DataWindow is gone. It keeps
// references to the definition and the record, which must outlive it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "outside/w_dw_print_preview.h"
#include "runtime/dw/definition.h"

namespace render {

class PrintSource {
 public:
  using Snapshot = outside::w_dw_print_preview::Snapshot;

  PrintSource(const rt::dw::Definition& def, const Snapshot& snapshot) : def_(def), snapshot_(snapshot) {}
  // The registered definition of the recorded object; null when none is.
  static const rt::dw::Definition* definition_of(const Snapshot& snapshot);

  const rt::dw::Definition& definition() const { return def_; }
  long rowcount() const { return static_cast<long>(snapshot_.rows.size()); }
  // The text of a field of a row as shown; "" for a field the record lacks.
  std::string field_text(long row, std::string_view name) const;
  // Per row, the value of the first group's break as recorded; empty without groups.
  const std::vector<std::string>& group_values() const { return snapshot_.groups; }
  // A layout object's caption and visibility as recorded (the definition's
  // when the record lacks the object).
  std::string object_text(const rt::dw::LayoutObject& obj) const;
  bool object_visible(const rt::dw::LayoutObject& obj) const;

 private:
  const rt::dw::Definition& def_;
  const Snapshot& snapshot_;
};

}  // namespace render
