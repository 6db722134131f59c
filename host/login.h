// The logged-in user as the host sets it before it opens a bill window: the
// application globals gs_userid and sys_user. The demo database is made for
// one user, whom the hosts log in when told nothing else.
#pragma once

#include <optional>
#include <string>

namespace rt::sql {
class Transaction;
}

namespace host {

struct LoginUser {
  std::string code;  // an employee code, empcode of empoyee
  std::string name;
};

// The demo data's login (see the header of db/demo.sql).
LoginUser demo_user();

// An employee code looked up in empoyee: the employee's name, or why the code
// cannot log in. A code that is no employee's would leave bills no one can be
// traced by; a table that cannot be read is told apart from a code it lacks,
// so that no one sets out to correct a login that is right.
struct Employee {
  enum class Lookup { found, unknown, unreadable };
  Lookup lookup = Lookup::unknown;
  std::string name;     // found: empname, "" when it has none
  std::string refusal;  // otherwise: what the user is told
};

Employee employee(rt::sql::Transaction& sqlca, const std::string& code);

// The operation log keeps the user's name in 20 characters; a longer name
// would be stored by one backend and refused by the other.
inline constexpr long kUserNameLimit = 20;

// Why the user cannot log in (a name longer than kUserNameLimit); nullopt when they can.
std::optional<std::string> login_refusal(const LoginUser& user);

// Sets gs_userid and sys_user.
void log_in(const LoginUser& user);

}  // namespace host
