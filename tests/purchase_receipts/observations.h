// What the purchase-receipt tests read off the windows: a column of a grid as
// the texts of its values, top to bottom, and the result each handler gave,
// as the dispatcher reports it. Both only look; they change nothing.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/dw/datawindow.h"
#include "runtime/ui/application.h"

namespace purchase_receipts_test {

inline std::vector<std::string> column_texts(const rt::dw::DataWindow& dw, std::string_view column) {
  std::vector<std::string> texts;
  for (long row = 1; row <= dw.rowcount(); ++row) texts.push_back(dw.getitem(row, column).debug());
  return texts;
}

// The last result of every handler place ("w_clrk.dw_1.clicked"), from the
// moment it is made; -999 for a place that has not run since.
class HandlerResults {
 public:
  explicit HandlerResults(rt::ui::Application& app) {
    app.on_event = [this](const std::string& where, long result) { last_[where] = result; };
  }
  long last(const std::string& where) const {
    auto it = last_.find(where);
    return it == last_.end() ? kNotRun : it->second;
  }
  void clear() { last_.clear(); }
  static constexpr long kNotRun = -999;

 private:
  std::map<std::string, long> last_;
};

}  // namespace purchase_receipts_test
