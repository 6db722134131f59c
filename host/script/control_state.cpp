/*
 * Reads a control by finding out its kind with dynamic_cast. control_property looks a name up
 * among the properties shared by all controls, then among those of the kind; control_content sums
 * the control up in one line. Both take texts from caption. In the helpers an empty optional means
 * that the control or name does not apply, which is different from an optional holding a null
 * value: that one is a valid answer and is returned.
 */
#include "host/script/control_state.h"

#include <optional>

#include "host/script/scenario_error.h"
#include "host/script/value_text.h"

namespace host::script {
namespace {

using namespace rt::ui;

// What an item list looks like in the transcript: each item as a scenario word.
std::string quoted_items(const DropDownListBox& box) {
  std::vector<std::string> words;
  for (const auto& item : box.items()) words.push_back(value_word(rt::Value(item)));
  return joined(words, " | ");
}

std::optional<rt::Value> caption(const Control& c) {
  if (auto* b = dynamic_cast<const Button*>(&c)) return rt::Value(b->text);
  if (auto* s = dynamic_cast<const StaticText*>(&c)) return rt::Value(s->text);
  if (auto* g = dynamic_cast<const GroupBox*>(&c)) return rt::Value(g->text);
  if (auto* e = dynamic_cast<const SingleLineEdit*>(&c)) return rt::Value(e->text);
  if (auto* box = dynamic_cast<const DropDownListBox*>(&c)) return box->text;
  return std::nullopt;
}

std::optional<rt::Value> geometry(const Control& c, const std::string& p) {
  if (p == "x") return rt::Value(c.x);
  if (p == "y") return rt::Value(c.y);
  if (p == "width") return rt::Value(c.width);
  if (p == "height") return rt::Value(c.height);
  if (p == "enabled") return rt::Value(c.enabled);
  if (p == "visible") return rt::Value(c.visible);
  return std::nullopt;
}

std::optional<rt::Value> kind_property(const Control& c, const std::string& p) {
  // The answer of caption is final for "text": a date field or a DataWindow has none, so asking
  // for it ends in the ScenarioError of control_property.
  if (p == "text") return caption(c);
  if (auto* d = dynamic_cast<const DatePicker*>(&c); d && p == "date") return d->date;
  auto* dw = dynamic_cast<const DataWindowControl*>(&c);
  if (dw && p == "readonly") return rt::Value(dw->readonly());
  auto* box = dynamic_cast<const DropDownListBox*>(&c);
  if (box && p == "totalitems") return rt::Value(box->totalitems());
  // Items are joined as they are, unlike in quoted_items, so a scenario compares plain text such
  // as "A | B"; an item that itself holds " | " looks like two.
  if (box && p == "items") return rt::Value(joined(box->items(), " | "));
  return std::nullopt;
}

std::string datawindow_content(const DataWindowControl& dw) {
  if (!dw.has_object()) return "no object";
  return dw.definition().name + ", " + std::to_string(dw.rowcount()) + " rows";
}

}  // namespace

rt::Value control_property(const Control& c, const std::string& property) {
  if (auto v = geometry(c, property)) return *v;
  if (auto v = kind_property(c, property)) return *v;
  throw ScenarioError(c.name() + " (" + c.class_name() + ") has no property " + property);
}

std::string control_content(const Control& c) {
  // The list box has to come before caption, which also answers for it and would leave out the
  // item count and the items.
  if (auto* box = dynamic_cast<const DropDownListBox*>(&c))
    return "text " + value_word(box->text) + "; " + std::to_string(box->totalitems()) + " items: " + quoted_items(*box);
  if (auto text = caption(c)) return value_word(*text);
  if (auto* d = dynamic_cast<const DatePicker*>(&c)) return "date " + value_text(d->date);
  if (auto* dw = dynamic_cast<const DataWindowControl*>(&c)) return datawindow_content(*dw);
  return "";
}

}  // namespace host::script
