// The purchase-receipt window opened as the host opens it (see
// BillWindowFixture), for the purchase-receipt tests.
#pragma once

#include "purchase_receipts/w_clrk.h"
#include "purchase_receipts/w_clrk_xz.h"
#include "tests/support/bill_window_fixture.h"

namespace purchase_receipts_test {

using test_support::column_texts;
using test_support::HandlerResults;

class WClrkFixture : public test_support::BillWindowFixture<purchase_receipts::w_clrk> {
 protected:
  explicit WClrkFixture(host::DatabaseContents contents = host::DatabaseContents::Demo)
      : BillWindowFixture("w_clrk", contents) {}
};

}  // namespace purchase_receipts_test
