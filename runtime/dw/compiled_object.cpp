/*
 * Turns a definition into name maps, parsed expressions and per-column rules while constructing,
 * and throws CallFailed at the first part that does not compile. The maps come first because every
 * expression and sort key finds its names through resolve(), which reads them. The lookups after
 * that read this state without changing it. Indexes handed out are positions in the definition's
 * own vectors, and layout objects are returned as pointers into it, so the definition must stay
 * alive and unchanged.
 */
#include "runtime/dw/compiled_object.h"

#include <sstream>

#include "runtime/call_failed.h"
#include "runtime/dw/value_rules.h"
#include "runtime/sql/transaction.h"

namespace rt::dw {

namespace {

// Cuts after the last dot, so "a.b.id" gives "id"; a name without a dot comes back whole.
std::string after_dot(const std::string& dbname) {
  size_t dot = dbname.rfind('.');
  return dot == std::string::npos ? dbname : dbname.substr(dot + 1);
}

template <typename T>
int find_in(const std::unordered_map<std::string, T>& map, std::string_view name) {
  auto it = map.find(std::string(name));
  return it == map.end() ? -1 : static_cast<int>(it->second);
}

}  // namespace

CompiledObject::CompiledObject(const Definition& def) : def_(def) {
  // emplace() keeps the first of two equal names: a later duplicate still has its index and rules
  // but cannot be reached by name.
  for (size_t i = 0; i < def.columns.size(); ++i) columns_.emplace(def.columns[i].name, static_cast<int>(i));
  for (size_t i = 0; i < def.computes.size(); ++i) computes_by_name_.emplace(def.computes[i].name, static_cast<int>(i));
  for (size_t i = 0; i < def.objects.size(); ++i) objects_.emplace(def.objects[i].name, i);
  // Parsed after every computed name is mapped, so an expression may refer to a computed field
  // declared further down.
  for (const auto& c : def.computes) computes_.push_back(parse(c.expression));
  compile_columns();
  compile_placeholders();
  compile_groups();
  auto sort = parse_sort(def.sort);
  if (!sort) throw CallFailed(def.name + ": bad sort order");
  sort_ = std::move(*sort);
}

void CompiledObject::compile_columns() {
  for (const auto& c : def_.columns) {
    ColumnRules r;
    r.protect = parse_optional(c.protect);
    r.background = parse_optional(c.background.expression);
    r.text = parse_optional(c.text.expression);
    r.codes = CodeTable(c.code_table);
    if (!c.edit.mask.empty()) r.mask.emplace(c.edit.mask);
    auto initial = parse_as(c.type, c.initial, decimal_places(c));
    if (!initial)
      throw CallFailed(def_.name + "." + c.name + ": initial value \"" + c.initial + "\" is not a " +
                       type_name(c.type));
    // An empty initial text that got through the parse above becomes a null of the column's type,
    // not whatever the parse made of it.
    r.initial = c.initial.empty() ? Value::null(c.type) : *initial;
    r.db_column = after_dot(c.dbname);
    rules_.push_back(std::move(r));
  }
}

// Maps each name found in the SELECT to an argument position: names a, b, a against the arguments
// (b, a) give 1, 0, 1. An argument the SELECT does not name is no error.
void CompiledObject::compile_placeholders() {
  for (const auto& name : sql::host_variable_names(def_.select)) {
    int found = -1;
    for (size_t i = 0; i < def_.arguments.size() && found < 0; ++i) {
      if (def_.arguments[i].name == name) found = static_cast<int>(i);
    }
    if (found < 0) throw CallFailed(def_.name + ": the SELECT names :" + name + ", which is no argument");
    placeholders_.push_back(found);
  }
}

// A group's header and trailer bands carry the same expression; the first one given counts.
void CompiledObject::compile_groups() {
  for (const auto& band : def_.bands) {
    bool group = band.kind == BandKind::group_header || band.kind == BandKind::group_trailer;
    if (group && !band.group_expression.empty() && !groups_.count(band.group_level))
      groups_.emplace(band.group_level, parse(band.group_expression));
  }
}

const Expression* CompiledObject::group(int level) const {
  auto it = groups_.find(level);
  return it == groups_.end() ? nullptr : &it->second;
}

// Columns are looked up before computed fields, so a computed field sharing a column's name is
// hidden by it. DataWindow::item() keeps the same order.
std::optional<NameRef> CompiledObject::resolve(std::string_view name) const {
  if (int c = column_index(name); c >= 0) return NameRef{NameRef::column, c};
  if (int k = computed_index(name); k >= 0) return NameRef{NameRef::computed, k};
  return std::nullopt;
}

int CompiledObject::column_index(std::string_view name) const { return find_in(columns_, name); }
int CompiledObject::computed_index(std::string_view name) const { return find_in(computes_by_name_, name); }

const LayoutObject* CompiledObject::layout_object(std::string_view name) const {
  int i = find_in(objects_, name);
  return i < 0 ? nullptr : &def_.objects[i];
}

std::vector<Value> CompiledObject::initial_values() const {
  std::vector<Value> values;
  values.reserve(rules_.size());
  for (const auto& r : rules_) values.push_back(r.initial);
  return values;
}

Expression CompiledObject::parse(std::string_view text) const {
  std::string error;
  auto e = Expression::parse(
      text, [this](std::string_view n) { return resolve(n); }, &error);
  if (!e) throw CallFailed(def_.name + ": " + error);
  return std::move(*e);
}

std::optional<Expression> CompiledObject::parse_optional(const std::string& text) const {
  if (text.empty()) return std::nullopt;
  return parse(text);
}

std::optional<std::vector<SortKey>> CompiledObject::parse_sort(const std::vector<std::string>& keys) const {
  std::vector<SortKey> out;
  for (const auto& key : keys) {
    std::istringstream words(key);
    std::string name, order = "A", extra;
    // A missing word leaves its variable as it was, so "price" sorts ascending through the preset
    // "A". A third word lands in `extra`, which makes "price D x" a bad key, and one bad key
    // refuses the whole list.
    words >> name >> order >> extra;
    auto ref = resolve(name);
    if (!ref || !extra.empty() || (order != "A" && order != "a" && order != "D" && order != "d")) return std::nullopt;
    out.push_back({*ref, order == "D" || order == "d"});
  }
  return out;
}

}  // namespace rt::dw
