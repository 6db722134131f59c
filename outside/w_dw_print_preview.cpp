/*
 * Copies what a DataWindow displays into strings and flags, so the preview can be read without the
 * control. The open handler only checks that the message carries a usable control. The activate
 * handler builds the copy, and the lookups by object name or by cell then read it.
 */
#include "outside/w_dw_print_preview.h"

#include <algorithm>

#include "runtime/call_failed.h"
#include "runtime/ui/application.h"

namespace outside {
namespace {

using Snapshot = w_dw_print_preview::Snapshot;

// The columns and then the computed fields: a printout shows both.
std::vector<std::string> field_names(const rt::dw::Definition& def) {
  // The position of a name in this list is also its index in each row of texts, so row_texts must
  // walk the same list that cell searches.
  std::vector<std::string> names;
  for (const auto& column : def.columns) names.push_back(column.name);
  for (const auto& compute : def.computes) names.push_back(compute.name);
  return names;
}

std::vector<std::string> row_texts(const rt::dw::DataWindow& dw, const std::vector<std::string>& fields, long row) {
  std::vector<std::string> texts;
  for (const auto& field : fields) texts.push_back(dw.display_text(row, field));
  return texts;
}

w_dw_print_preview::ObjectState object_state(const rt::dw::DataWindow& dw, const rt::dw::LayoutObject& o) {
  std::string text = o.kind == rt::dw::ObjectKind::text ? dw.object_text(o.name) : std::string();
  return {o.name, o.kind, o.band, std::move(text), dw.object_visible(o.name)};
}

// The DataWindow control handed over by the opener, when it is one with an object.
rt::ui::DataWindowControl* given_source(rt::ui::Message& message) {
  // A null parameter and an object of another class both come out of the cast as null, so callers
  // test for one result only.
  auto* source = dynamic_cast<rt::ui::DataWindowControl*>(message.powerobjectparm);
  return source != nullptr && source->has_object() ? source : nullptr;
}

bool has_group(const rt::dw::Definition& def) {
  return std::any_of(def.bands.begin(), def.bands.end(), [](const rt::dw::Band& b) {
    // Only level 1 counts, because take_snapshot asks group_value for level 1.
    bool group = b.kind == rt::dw::BandKind::group_header || b.kind == rt::dw::BandKind::group_trailer;
    return group && b.group_level == 1 && !b.group_expression.empty();
  });
}

Snapshot take_snapshot(const rt::dw::DataWindow& dw) {
  Snapshot s;
  s.dataobject = dw.definition().name;
  s.columns = field_names(dw.definition());
  const bool grouped = has_group(dw.definition());
  // DataWindow rows count from 1 and the vectors from 0, so row 1 lands in rows[0].
  for (long row = 1; row <= dw.rowcount(); ++row) {
    s.rows.push_back(row_texts(dw, s.columns, row));
    if (grouped) s.groups.push_back(dw.group_value(row, 1).debug());
  }
  for (const auto& o : dw.definition().objects) s.objects.push_back(object_state(dw, o));
  return s;
}

}  // namespace

// The pointer leads into the snapshot's own vector, so it must not be kept across the next print,
// which replaces the snapshot.
const w_dw_print_preview::ObjectState* Snapshot::object(std::string_view name) const {
  auto it = std::find_if(objects.begin(), objects.end(), [&](const ObjectState& o) { return o.name == name; });
  return it == objects.end() ? nullptr : &*it;
}

const std::string& Snapshot::cell(size_t row, std::string_view column) const {
  auto it = std::find(columns.begin(), columns.end(), column);
  // Rows count from 1 here too: cell(2, name) with the name third in columns reads rows[1][2]. Row
  // 0 must be refused first, as row - 1 would wrap around.
  if (row < 1 || row > rows.size() || it == columns.end()) {
    throw rt::CallFailed("no cell " + std::to_string(row) + " " + std::string(column) + " in the preview");
  }
  return rows[row - 1][it - columns.begin()];
}

w_dw_print_preview::w_dw_print_preview() {
  title = "打印预览";
  width = 3000;
  height = 2400;
  center = true;
}

// The snapshot itself is taken by the activate that follows.
long w_dw_print_preview::open() {
  if (given_source(message()) == nullptr) throw rt::CallFailed("the print preview needs a DataWindow with an object");
  return message().eventresult;
}

// Opening, or a print while the preview is open: the print handed over now.
// An activation by the user hands nothing and keeps what is shown.
long w_dw_print_preview::activate() {
  if (auto* source = given_source(message())) {
    // The count rises only after the copy is complete; if copying throws, the old snapshot and its
    // count both stay.
    snapshot_ = take_snapshot(*source);
    ++prints_;
  }
  return message().eventresult;
}

}  // namespace outside

RT_EXPORT_WINDOW(w_dw_print_preview) {
  // The table is static because the caller receives a pointer to it, which must outlive this call.
  static const rt::ui::VtableInfo info{
      "w_dw_print_preview",
      &rt::ui::make_window<outside::w_dw_print_preview>,
      {{"w_dw_print_preview", rt::Event::open, rt::ui::handler<&outside::w_dw_print_preview::open>},
       {"w_dw_print_preview", rt::Event::activate, rt::ui::handler<&outside::w_dw_print_preview::activate>}}};
  return &info;
}
