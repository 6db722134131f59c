/*
 * Looks up an employee code in the database, checks the length of a user name and writes a login
 * into the application's globals. log_in checks nothing itself, so a caller asks login_refusal
 * first.
 */
#include "host/login.h"

#include "outside/app_globals.h"
#include "runtime/sql/transaction.h"
#include "runtime/value/value.h"

namespace host {

LoginUser demo_user() { return {"0001", "张伟"}; }

Employee employee(rt::sql::Transaction& sqlca, const std::string& code) {
  rt::Value name = rt::Value::null(rt::Type::String);
  long rc = sqlca.select_into("SELECT empname FROM empoyee WHERE empcode = :code", {rt::Value(code)}, {&name});
  // Code 100 means the query found no row, so the code is unknown; any other non-zero code below
  // is a failed read and says nothing about the code.
  if (rc == 100) {
    return {Employee::Lookup::unknown,
            {},
            "用户代码 " + code + " 不是职员（职员表 empoyee 中没有）：请用 --user 或设置 user 指定本人的职员代码"};
  }
  if (rc != 0) return {Employee::Lookup::unreadable, {}, "无法读取职员表 empoyee：" + sqlca.sqlerrtext};
  return {Employee::Lookup::found, name.is_null() ? std::string() : name.as_string(), {}};
}

std::optional<std::string> login_refusal(const LoginUser& user) {
  if (rt::text_length(user.name) <= kUserNameLimit) return std::nullopt;
  return "用户名“" + user.name + "”超过 " + std::to_string(kUserNameLimit) + " 个字符，不能登录";
}

void log_in(const LoginUser& user) {
  outside::gs_userid = rt::Value(user.code);
  outside::sys_user = rt::Value(user.name);
}

}  // namespace host
