#include "common/region_rule.h"

#include "outside/app_globals.h"

namespace common {

rt::Value region_pattern(rt::sql::Transaction& sqlca, const rt::Value& gs_userid, const char* region_statement) {
  // The whole texts compared, untrimmed; a null user code is not privileged.
  if (!gs_userid.is_null() && gs_userid == rt::Value(outside::privileged_user())) return "%";
  rt::Value qy = "";
  sqlca.select_into(region_statement, {gs_userid}, {&qy});
  if (qy == rt::Value(kHeadOffice)) return "%";
  return qy;
}

}  // namespace common
