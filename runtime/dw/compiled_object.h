// A DataWindow object made ready for use: name lookups, the parsed
// expressions of its computed fields, protect and colour rules and group
// breaks, its code tables, edit masks, initial values, sort keys, the
// retrieval arguments in placeholder order and the columns the update writes.
// A control compiles its object once, when the object is set, and evaluates
// from this per row. A definition that does not compile (an expression naming
// an unknown column, an initial value of the wrong type) fails as a call.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/dw/code_table.h"
#include "runtime/dw/definition.h"
#include "runtime/dw/edit_mask.h"
#include "runtime/dw/expression.h"

namespace rt::dw {

struct SortKey {
  NameRef ref;
  bool descending = false;
};

class CompiledObject {
 public:
  struct ColumnRules {
    std::optional<Expression> protect, background, text;
    CodeTable codes;
    std::optional<EditMask> mask;
    Value initial;
    std::string db_column;  // the part of dbname after the table
  };

  explicit CompiledObject(const Definition& def);

  const Definition& def() const { return def_; }
  std::optional<NameRef> resolve(std::string_view name) const;
  int column_index(std::string_view name) const;    // -1 when absent
  int computed_index(std::string_view name) const;  // -1 when absent
  const LayoutObject* layout_object(std::string_view name) const;

  const ColumnRules& rules(int column) const { return rules_[column]; }
  const Expression& computed(int index) const { return computes_[index]; }
  const Expression* group(int level) const;  // a group level's break expression; null when none
  const std::vector<SortKey>& sort() const { return sort_; }
  // For each `:name` of the SELECT, in order of appearance, its argument's index.
  const std::vector<int>& placeholders() const { return placeholders_; }
  std::vector<Value> initial_values() const;

  // Parses against this object's names; CallFailed with the reason when it does not parse.
  Expression parse(std::string_view text) const;
  std::optional<std::vector<SortKey>> parse_sort(const std::vector<std::string>& keys) const;

 private:
  void compile_columns();
  void compile_placeholders();
  void compile_groups();
  std::optional<Expression> parse_optional(const std::string& text) const;

  const Definition& def_;
  std::unordered_map<std::string, int> columns_, computes_by_name_;
  std::unordered_map<std::string, size_t> objects_;
  std::vector<ColumnRules> rules_;
  std::vector<Expression> computes_;
  std::map<int, Expression> groups_;  // by level
  std::vector<SortKey> sort_;
  std::vector<int> placeholders_;
};

}  // namespace rt::dw
