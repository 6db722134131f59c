#include "host/server_start.h"

#include <libpq-fe.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <set>
#include <utility>

#include "runtime/sql/postgres_backend.h"
#include "runtime/sql/transaction.h"

namespace host {
namespace {

using rt::sql::PostgresBackend;
using rt::sql::Transaction;

// The schema the program's tables live in: the connection's own, or where
// a role that may not use it would find them.
constexpr const char* kSchema = "coalesce(current_schema(), 'public')";

// The relations of that schema, as the catalogue holds them whatever the
// role may see of them (information_schema lists only what it may use).
std::string relations(const char* joined = "") {
  return std::string(" from pg_class c join pg_namespace n on n.oid = c.relnamespace") + joined +
         " where n.nspname = " + kSchema + " and c.relkind in ('r', 'p', 'v', 'm', 'f')";
}

// The rights a desk needs: to read every relation and to write every table.
constexpr const char* kUsable =
    "case when has_schema_privilege(n.oid, 'USAGE') and has_table_privilege(c.oid, 'SELECT') and"
    " (c.relkind not in ('r', 'p') or (has_table_privilege(c.oid, 'INSERT') and"
    " has_table_privilege(c.oid, 'UPDATE') and has_table_privilege(c.oid, 'DELETE'))) then 1 else 0 end";

std::string quoted(const char* value) {
  std::string out = "'";
  for (const char* c = value; *c; ++c) {
    if (*c == '\\' || *c == '\'') out += '\\';
    out += *c;
  }
  return out + "'";
}

// The connection string's own settings, and the program's name for the
// server's activity view unless it names one itself.
std::string with_application_name(const std::string& conninfo, const std::string& name) {
  char* mistake = nullptr;
  PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &mistake);
  if (!options) {
    PQfreemem(mistake);
    return conninfo;  // connecting tells the mistake
  }
  std::string out;
  for (PQconninfoOption* o = options; o->keyword; ++o) {
    if (o->val) out += std::string(o->keyword) + "=" + quoted(o->val) + " ";
  }
  PQconninfoFree(options);
  return out + "fallback_application_name=" + quoted(name.c_str());
}

// Where libpq looks for passwords: as it decides, from the connection
// string, the environment, then the home folder.
std::string password_file(const std::string& conninfo) {
  std::string path;
  if (PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), nullptr)) {
    for (PQconninfoOption* o = options; o->keyword; ++o) {
      if (std::string(o->keyword) == "passfile" && o->val) path = o->val;
    }
    PQconninfoFree(options);
  }
  if (path.empty() && std::getenv("PGPASSFILE")) path = std::getenv("PGPASSFILE");
  if (path.empty() && std::getenv("HOME")) path = std::string(std::getenv("HOME")) + "/.pgpass";
  return path;
}

std::string lowercase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string text_of(Transaction& tx, const std::string& sql) {
  rt::Value v = rt::Value::null(rt::Type::String);
  tx.select_into(sql, {}, {&v});
  return v.is_null() ? std::string() : v.as_string();
}

struct Tables {
  long long ours = 0;  // cl_rk, the receipts, stands for the program's
  long long any = 0;
};

std::optional<Tables> tables(Transaction& tx) {
  rt::Value ours = rt::Value::null(rt::Type::Long), any = rt::Value::null(rt::Type::Long);
  std::string sql = "select coalesce(sum(case when c.relname = 'cl_rk' then 1 else 0 end), 0), count(*)" + relations();
  if (tx.select_into(sql, {}, {&ours, &any}) != 0) return std::nullopt;
  return Tables{ours.as_long(), any.as_long()};
}

const long kNoPassword = PostgresBackend::code_of_sqlstate("28P01");
const long kLoginRefused = PostgresBackend::code_of_sqlstate("08004");
const long kLockNotAvailable = PostgresBackend::code_of_sqlstate("55P03");

}  // namespace

ServerStart::ServerStart(std::string conninfo, std::string application_name)
    : conninfo_(with_application_name(conninfo, application_name)) {}

std::string ServerStart::describe(Transaction& tx) {
  auto* server = dynamic_cast<PostgresBackend*>(tx.backend());
  if (!server) return {};
  pg_conn* c = server->connection();
  return std::string("服务器 ") + PQhost(c) + ":" + PQport(c) + " 的数据库 " + PQdb(c) + "（用户 " + PQuser(c) + "）";
}

bool ServerStart::open(Transaction& tx, DatabaseContents contents) {
  error_.clear();
  warnings_.clear();
  note_password_file();
  return connect(tx) && check_collation(tx) && create_or_check(tx, contents);
}

void ServerStart::note_password_file() {
  std::string path = password_file(conninfo_);
  struct stat file {};
  if (path.empty() || stat(path.c_str(), &file) != 0 || (file.st_mode & (S_IRWXG | S_IRWXO)) == 0) return;
  warnings_.push_back("密码文件 " + path + " 可被他人读取，libpq 因此不用其中的密码：chmod 600 " + path);
}

bool ServerStart::connect(Transaction& tx) {
  if (rt::sql::connect_postgres(tx, conninfo_)) {
    where_ = describe(tx);
    return true;
  }
  if (tx.sqldbcode == kNoPassword) {
    std::string file = warnings_.empty() ? "" : "（" + warnings_.front() + "）";
    error_ = "数据库服务器拒绝登录：服务器要求密码，而密码文件中没有与连接串的主机、端口、数据库和用户都相符的一行" +
             file + "；数据库名或用户名写错时也是如此：" + tx.sqlerrtext;
  } else if (tx.sqldbcode == kLoginRefused) {
    error_ = "数据库服务器拒绝登录（请检查连接串中的 dbname 和 user）：" + tx.sqlerrtext;
  } else {
    error_ = "无法连接数据库服务器：" + tx.sqlerrtext;
  }
  return false;
}

bool ServerStart::refuse(Transaction& tx, std::string message) {
  error_ = std::move(message);
  tx.rollback();
  tx.disconnect();
  return false;
}

// Texts must sort by their bytes there as in the embedded file; any
// language's collation puts "a" before "B".
bool ServerStart::check_collation(Transaction& tx) {
  std::string sql =
      "select case when 'B' < 'a' then '' else datcollate || ' (' || cast(datlocprovider as text) || ')' end"
      " from pg_database where datname = current_database()";
  rt::Value collation = rt::Value::null(rt::Type::String);
  if (tx.select_into(sql, {}, {&collation}) != 0)
    return refuse(tx, "无法读取" + where_ + "的排序规则：" + tx.sqlerrtext);
  if (collation.as_string().empty()) return true;
  return refuse(tx, where_ + " 的排序规则是 " + collation.as_string() +
                        "，文字的次序与本程序不同。请按字节排序重建这个数据库：createdb -O materials -E UTF8 "
                        "--locale-provider=libc --locale=C.UTF-8 --lc-collate=C -T template0 materials");
}

bool ServerStart::create_or_check(Transaction& tx, DatabaseContents contents) {
  std::optional<Tables> found = tables(tx);
  if (!found) return refuse(tx, "无法读取" + where_ + "中的表：" + tx.sqlerrtext);
  if (found->ours > 0) {
    std::set<std::string> expected;
    std::string error;
    if (!Database::expected_schema(expected, error, true)) return refuse(tx, error);
    return check_tables(tx, expected) && check_rights(tx, expected);
  }
  if (found->any > 0) {
    return refuse(tx, where_ +
                          " 中有别的表，没有本程序的表：the database holds tables, but not the application's: "
                          "name an empty database or one made by this program");
  }
  return create(tx, contents);
}

// Under the writers' lock, so that two desks starting at once create it once.
bool ServerStart::create(Transaction& tx, DatabaseContents contents) {
  if (tx.lock_for_write() != 0) {
    if (tx.sqldbcode != kLockNotAvailable) return refuse(tx, "无法锁定" + where_ + "以建表：" + tx.sqlerrtext);
    return refuse(tx, "另一台电脑正在写入" + where_ + "，等了 " +
                          std::to_string(PostgresBackend::kDefaultLockTimeoutMs / 1000) +
                          " 秒仍未轮到本机建表，请稍后再启动：" + tx.sqlerrtext);
  }
  std::optional<Tables> found = tables(tx);
  if (!found) return refuse(tx, "无法读取" + where_ + "中的表：" + tx.sqlerrtext);
  if (found->any > 0) return tx.rollback(), create_or_check(tx, contents);  // another desk was first
  std::string error;
  if (Database::load(tx, contents, error)) return true;
  return refuse(tx, "无法在" + where_ + "中建立本程序的表（建表的角色须是数据库的所有者：createdb -O 角色）：" + error);
}

// The same check as a file's: every table, view and column of schema.sql.
bool ServerStart::check_tables(Transaction& tx, const std::set<std::string>& expected) {
  std::set<std::string> held;
  bool read = true;
  {  // the rows go before a refusal disconnects
    rt::sql::Query rows = tx.query(
        "select c.relname, a.attname" +
            relations(" left join pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped"),
        {});
    while (rows.ok() && rows.next() == rt::sql::StepResult::Row) {
      rt::Value relation = rows.get(0, rt::Type::String), column = rows.get(1, rt::Type::String);
      held.insert(relation.as_string());
      if (!column.is_null()) held.insert(relation.as_string() + "." + column.as_string());
    }
    read = rows.ok();
  }
  if (!read) return refuse(tx, "无法读取" + where_ + "中的表：" + tx.sqlerrtext);
  for (const std::string& name : expected) {
    if (held.count(lowercase(name)) == 0) return refuse(tx, Database::incomplete(where_, name));
  }
  return true;
}

// A role that may not use the tables sees none of them in the standard
// views, so it is told what it lacks rather than that they are missing.
bool ServerStart::check_rights(Transaction& tx, const std::set<std::string>& expected) {
  std::set<std::string> ours;
  std::string lacking;
  for (const std::string& name : expected) ours.insert(lowercase(name));
  bool read = true;
  {  // the rows go before a refusal disconnects
    rt::sql::Query rows = tx.query(std::string("select c.relname, ") + kUsable + relations(), {});
    while (rows.ok() && rows.next() == rt::sql::StepResult::Row) {
      std::string relation = rows.get(0, rt::Type::String).as_string();
      if (ours.count(relation) == 0 || rows.get(1, rt::Type::Long).as_long() == 1) continue;
      lacking += (lacking.empty() ? "" : ", ") + relation;
    }
    read = rows.ok();
  }
  if (!read) return refuse(tx, "无法读取" + where_ + "中的表：" + tx.sqlerrtext);
  if (lacking.empty()) return true;
  std::string role = text_of(tx, "select current_user"), schema = text_of(tx, std::string("select ") + kSchema);
  return refuse(tx, "角色 " + role + " 没有使用" + where_ + "中本程序的表的权限（" + lacking +
                        "）。请由表的所有者执行：GRANT USAGE ON SCHEMA " + schema + " TO " + role +
                        "; GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA " + schema + " TO " + role +
                        ";");
}

bool Database::open_server(Transaction& tx, const std::string& conninfo, DatabaseContents contents,
                           std::string& error) {
  ServerStart start(conninfo, "materials");
  bool opened = start.open(tx, contents);
  error = start.error();
  return opened;
}

}  // namespace host
