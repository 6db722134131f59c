// The steps of the bill save that the three material windows share, whose
// bills are lines of one table (cl_rk, cl_ck) under one header: the header
// row is row 1 of the bill list for a new bill and the highlighted row
// otherwise (its bill becomes the current one, its status the one saved);
// where the window says so the supplier must be given and held by exactly
// one supplier row; the date must be given; a line of quantity 0 is dropped;
// number, supplier, date and the saving user go into every line; the refresh
// shows the saved bill's number and registrar in its header row, leaves the
// new state and reads the lines again. A window that keeps an operation log
// logs a new bill's number as 新增 as soon as it has it (committed at once,
// so the row stays when the lines are then refused; a number given anew is
// logged with the lines) and the save as 修改 after the commit. A window derives for whatever else its save does. One
// object serves one click; the window owns everything it touches.
#pragma once

#include <string>

#include "common/bill_number.h"
#include "common/bill_save.h"
#include "common/bill_window.h"
#include "common/operation_log.h"
#include "runtime/value/value.h"

namespace common {

// What tells one material bill's save from another's.
struct MaterialBillSaveParts {
  const char* lines;             // the lines' table, the prefix of their columns: "cl_rk"
  const BillSequence& sequence;  // with the window's wording of the highest number
  const char* date_missing;      // the notice of a header without a date
  // The window's own wording, bound to :gys; null where the supplier goes
  // into the lines unchecked.
  const char* supplier_count = nullptr;
  const OperationLog* log = nullptr;  // null where the window logs no save
};

class MaterialBillSave : public BillSave {
 public:
  MaterialBillSave(BillWindow& w, const MaterialBillSaveParts& parts);

 protected:
  bool capture_header() override;
  bool check() override;
  // An empty or negative quantity keeps the line.
  bool receives_nothing(long line) const override;
  bool after_numbering(bool within_write) override;
  void copy_header(long line) override;
  void refresh() override;
  void after_commit() override;

  long header_row() const { return header_row_; }

 private:
  void take_header(long row);
  bool supplier_valid();
  void refuse_supplier();
  std::string line_column(const char* name) const { return std::string(parts_.lines) + "_" + name; }

  MaterialBillSaveParts parts_;
  long header_row_ = 0;
  rt::Value gys_;
  rt::Value rkrq_ = rt::Value::null(rt::Type::DateTime);
};

}  // namespace common
