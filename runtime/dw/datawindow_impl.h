// The state of a DataWindow control with an object: the compiled object,
// the buffers, the per-control settings that override the shared definition
// (tab orders, texts, visibility, sort, filter) and the drop-down children.
// Private to the engine's sources.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/dw/compiled_object.h"
#include "runtime/dw/datawindow.h"
#include "runtime/dw/dropdown_children.h"
#include "runtime/dw/plan_runner.h"
#include "runtime/dw/retriever.h"
#include "runtime/dw/row_buffers.h"
#include "runtime/dw/update_planner.h"

namespace rt::dw {

struct DataWindow::Impl {
  explicit Impl(const Definition& def) : object(def), buffers(object), planner(object), retriever(object) {
    for (const auto& c : def.columns) tab.push_back(c.tab);
    sort = object.sort();
  }

  CompiledObject object;
  RowBuffers buffers;
  UpdatePlanner planner;
  Retriever retriever;
  std::vector<int> tab;
  std::vector<SortKey> sort;
  std::optional<Expression> filter;
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, bool, std::less<>> visible;
  DropDownChildren children;
};

}  // namespace rt::dw
