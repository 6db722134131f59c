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

// The name of an employee code in empoyee; nullopt when there is no such employee.
std::optional<std::string> employee_name(rt::sql::Transaction& sqlca, const std::string& code);

// The operation log keeps the user's name in 20 characters; a longer name
// would be stored by one backend and refused by the other.
inline constexpr long kUserNameLimit = 20;

// Why the user cannot log in (a name longer than kUserNameLimit); nullopt when they can.
std::optional<std::string> login_refusal(const LoginUser& user);

// Why `code` cannot log in: it is no employee's code (a clerk working
// under it would leave bills no one can be traced by), or empoyee cannot be
// read; nullopt when it can.
std::optional<std::string> code_refusal(rt::sql::Transaction& sqlca, const std::string& code);

// Sets gs_userid and sys_user.
void log_in(const LoginUser& user);

}  // namespace host
