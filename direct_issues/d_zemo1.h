// The issue bill list: one row per distinct bill header of cl_ck within a
// number pattern, a date range and the registrars of a region; the header
// editor of a new bill. Read-only: it is never written back.
#pragma once

#include "runtime/dw/definition.h"

namespace direct_issues {

const rt::dw::Definition& d_zemo1();

}  // namespace direct_issues
