#include "host/login.h"

#include "outside/app_globals.h"
#include "runtime/sql/transaction.h"
#include "runtime/value/value.h"

namespace host {

LoginUser demo_user() { return {"0001", "张伟"}; }

std::optional<std::string> employee_name(rt::sql::Transaction& sqlca, const std::string& code) {
  rt::Value name = rt::Value::null(rt::Type::String);
  long rc = sqlca.select_into("SELECT empname FROM empoyee WHERE empcode = :code", {rt::Value(code)}, {&name});
  if (rc != 0) return std::nullopt;
  return name.is_null() ? std::string() : name.as_string();
}

std::optional<std::string> login_refusal(const LoginUser& user) {
  if (rt::text_length(user.name) <= kUserNameLimit) return std::nullopt;
  return "用户名“" + user.name + "”超过 " + std::to_string(kUserNameLimit) + " 个字符，不能登录";
}

std::optional<std::string> code_refusal(rt::sql::Transaction& sqlca, const std::string& code) {
  rt::Value n = rt::Value::null(rt::Type::Long);
  if (sqlca.select_into("SELECT count(*) FROM empoyee WHERE empcode = :code", {rt::Value(code)}, {&n}) != 0)
    return "无法读取职员表 empoyee：" + sqlca.sqlerrtext;
  if (n.as_long() > 0) return std::nullopt;
  return "用户代码 " + code + " 不是职员（职员表 empoyee 中没有）：请用 --user 或设置 user 指定本人的职员代码";
}

void log_in(const LoginUser& user) {
  outside::gs_userid = rt::Value(user.code);
  outside::sys_user = rt::Value(user.name);
}

}  // namespace host
