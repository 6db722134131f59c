// Objects, a database and an event log for the engine's tests. The objects
// are shaped like the module's: a bill list with four arguments, a sort,
// colour and protect rules and drop-down columns; a line grid over one
// updatable table with an identity key, joined display columns, computed
// fields and totals; a supplier list for drop-downs; a printed form with text
// objects. The database lives in memory and holds only these tables.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/dw/datawindow.h"
#include "runtime/dw/registry.h"
#include "runtime/sql/transaction.h"
#include "tests/runtime/sql/temp_database.h"

namespace rt::dw::testing {

inline Value dec(const char* text) { return Value(*Decimal::parse(text)); }

inline Column col(std::string name, Type type, int tab = 0) {
  Column c;
  c.name = std::move(name);
  c.dbname = c.name;
  c.type = type;
  c.tab = tab;
  return c;
}

inline Column stored(std::string table, std::string column, Type type, int tab = 0) {
  Column c = col(table + "_" + column, type, tab);
  c.dbname = table + "." + column;
  c.updatable = true;
  return c;
}

inline Column dropdown(Column c, std::string object, std::string display, std::string data) {
  c.edit.kind = EditKind::dddw;
  c.edit.dddw_object = std::move(object);
  c.edit.dddw_display = std::move(display);
  c.edit.dddw_data = std::move(data);
  return c;
}

inline const Definition& supplier_object() {
  static const Definition def = [] {
    Definition d;
    d.name = "d_test_supplier";
    d.select = "SELECT suppliercode, suppname, suppname_py FROM supplier";
    d.columns = {col("suppliercode", Type::String), col("suppname", Type::String), col("suppname_py", Type::String)};
    d.sort = {"suppliercode A"};
    return d;
  }();
  return def;
}

// The bill list: one row per bill header, never written back.
inline const Definition& bills_object() {
  static const Definition def = [] {
    Definition d;
    d.name = "d_test_bills";
    // Out of declared order, and a4 twice: binding goes by name.
    d.select =
        "SELECT DISTINCT lsh, rkrq, zt, gys, sh FROM lines WHERE (gys like :a4 or :a4 = '*') "
        "AND rkrq <= :a3 AND rkrq >= :a2 AND lsh like :a1";
    d.arguments = {{"a1", Type::String}, {"a2", Type::DateTime}, {"a3", Type::DateTime}, {"a4", Type::String}};
    d.sort = {"sh A", "lsh A"};
    Column lsh = col("lsh", Type::String);
    lsh.background.expression = "if ( sh=0,rgb(255,255,255),rgb(100,100,0))";
    lsh.text.expression = "if (sh=0,rgb(0,0,0),rgb(0,255,0))";
    Column rkrq = dropdown(col("rkrq", Type::DateTime, 20), "none", "none", "none");
    rkrq.format = "[shortdate] [time]";
    Column zt = col("zt", Type::String, 30);
    zt.initial = "0";
    zt.code_table = "未结算\t0/结算中\t1/已结算\t2/已取消\t3/";
    zt.edit.kind = EditKind::ddlb;
    zt.visible = false;
    Column gys = dropdown(col("gys", Type::String, 10), "d_test_supplier", "suppname", "suppliercode");
    gys.edit.allow_typing = true;
    gys.protect = "if( zt = '0' ,0,1)";
    Column sh = col("sh", Type::Decimal, 50);
    d.columns = {lsh, rkrq, zt, gys, sh};
    d.objects = {{.name = "lsh_t", .band = BandKind::header, .text = "入库单号"},
                 {.name = "zt_t", .band = BandKind::header, .text = "状态", .visible = false}};
    return d;
  }();
  return def;
}

// The line grid over `lines`: id is the database's identity.
inline const Definition& lines_object() {
  static const Definition def = [] {
    Definition d;
    d.name = "d_test_lines";
    d.select =
        "SELECT lines.id, lines.lsh, lines.qty, lines.pf, lines.dj, lines.bz, lines.rkrq, lines.zt, "
        "lines.clbh, parts.name FROM lines left outer join parts on lines.clbh = parts.bh "
        "WHERE lines.lsh = :a1 ORDER BY lines.id";
    d.arguments = {{"a1", Type::String}};
    Column id = stored("lines", "id", Type::Decimal);
    id.key = true;
    id.identity = true;
    id.updatable = false;
    Column qty = stored("lines", "qty", Type::Decimal, 10);
    qty.places = 3;
    qty.initial = "0";
    qty.format = "###,###,###,###,###,##0.00";
    Column pf = stored("lines", "pf", Type::Decimal, 20);
    pf.places = 2;
    pf.edit.kind = EditKind::editmask;
    pf.edit.mask = "########0.00";
    Column dj = stored("lines", "dj", Type::Decimal, 30);
    dj.places = 4;
    Column bz = stored("lines", "bz", Type::String, 40);
    bz.edit.limit = 5;
    Column rkrq = stored("lines", "rkrq", Type::DateTime);
    rkrq.edit.kind = EditKind::editmask;
    rkrq.edit.mask = "yyyy-mm-dd";
    rkrq.visible = false;
    Column name = col("parts_name", Type::String);
    name.dbname = "parts.name";
    d.columns = {id,
                 stored("lines", "lsh", Type::String, 50),
                 qty,
                 pf,
                 dj,
                 bz,
                 rkrq,
                 stored("lines", "zt", Type::String, 60),
                 stored("lines", "clbh", Type::String, 70),
                 name};
    d.computes = {{"compute_1", "'×'", Type::String},
                  {"compute_2", " lines_qty  *  lines_dj", Type::Decimal, "###,###,###,###,###,##0.00"},
                  {"compute_3", "sum(lines_qty for all)", Type::Decimal, "###,###,###,###,###,##0.00"},
                  {"compute_4", "sum( lines_qty  *  lines_dj for all)"}};
    d.update_table = "lines";
    return d;
  }();
  return def;
}

// A printed form: a title to fill in, and pages of thirteen rows as a group
// with a computed field that shows the page.
inline const Definition& form_object() {
  static const Definition def = [] {
    Definition d;
    d.name = "d_test_form";
    d.select = "SELECT lsh, qty FROM lines WHERE lsh = :a1";
    d.arguments = {{"a1", Type::String}};
    Column qty = col("qty", Type::Decimal);
    qty.places = 3;
    qty.initial = "0";
    qty.format = "###,###,##0.00";
    d.columns = {col("lsh", Type::String), qty};
    d.computes = {{"compute_1", "ceiling(getrow()/13)"}};
    d.presentation = Presentation::freeform;
    d.bands = {{BandKind::header, 456},
               {BandKind::group_header, 0, "ceiling(getrow()/13)", 1},
               {BandKind::detail, 96},
               {BandKind::group_trailer, 0, "ceiling(getrow()/13)", 1}};
    d.objects = {{.name = "t_3", .band = BandKind::header, .text = "text"},
                 {.name = "lsh", .kind = ObjectKind::column, .band = BandKind::header},
                 {.name = "compute_1", .kind = ObjectKind::compute, .visible = false}};
    return d;
  }();
  return def;
}

// What the control told its window, one line per event.
class EventLog {
 public:
  std::function<long(Event, const EventArgs&)> answer = [](Event, const EventArgs&) { return 0L; };
  std::vector<std::string> lines;

  DataWindow::Notifier notifier() {
    return [this](Event e, const EventArgs& a) {
      lines.push_back(describe(e, a));
      last = a;
      return answer(e, a);
    };
  }
  EventArgs last;

 private:
  static std::string describe(Event e, const EventArgs& a) {
    std::string s = event_name(e);
    if (e == Event::dberror) return s + " code=" + std::to_string(a.sqldbcode) + " row=" + std::to_string(a.row);
    return s + " row=" + std::to_string(a.row) + " dwo=" + a.dwo + " data=" + a.data;
  }
};

// A database of its own holding the objects' tables and a few rows.
class EngineDb : public ::testing::Test {
 protected:
  void SetUp() override {
    register_object(supplier_object());
    sqlca.attach(db_.open_backend());
    ASSERT_TRUE(sqlca.connected());
    exec("CREATE TABLE lines (" + db_.id_key() +
         ", lsh varchar(10) not null, qty numeric(18,3) check (qty >= 0), "
         "pf numeric(18,2), dj numeric(18,4), bz varchar(100) default '无', rkrq datetime, zt varchar(10) default '0', "
         "gys varchar(10), sh numeric(1) default 0, clbh varchar(10))");
    exec("CREATE TABLE parts (bh varchar(10), name varchar(30))");
    exec("CREATE TABLE supplier (suppliercode varchar(10), suppname varchar(40), suppname_py varchar(40))");
    exec("INSERT INTO parts VALUES ('P1', '铜版纸'), ('P2', '胶版纸')");
    exec(
        "INSERT INTO supplier VALUES ('002', '某纸业', 'MZY'), ('001', '华光纸业', 'HGZY'), ('003', 'It''s AB', "
        "'ITSAB')");
    ASSERT_EQ(sqlca.commit(), 0);
  }

  void exec(const std::string& sql, const std::vector<Value>& params = {}) {
    ASSERT_EQ(sqlca.execute(sql, params), 0) << sql << ": " << sqlca.sqlerrtext;
  }

  void add_line(const char* lsh, const char* qty, const char* clbh, DateTime rkrq, const char* gys = "001",
                int sh = 0) {
    exec(
        "INSERT INTO lines (lsh, qty, dj, clbh, rkrq, gys, zt, sh) VALUES (:lsh, :qty, 2, :clbh, :rkrq, :gys, '0', "
        ":sh)",
        {Value(lsh), dec(qty), Value(clbh), Value(rkrq), Value(gys), Value(sh)});
  }

  // The rows of a SELECT, one line each, values joined by "|".
  std::string query(const std::string& sql) {
    sql::Query q = sqlca.query(sql, {});
    std::string out;
    while (q.ok() && q.next() == sql::StepResult::Row) {
      if (!out.empty()) out += "\n";
      for (int i = 0; i < q.column_count(); ++i) {
        if (i) out += '|';
        out += q.get(i, Type::String).debug();
      }
    }
    return out;
  }

  sql::testing::TempDatabase db_;
  sql::Transaction sqlca;
};

}  // namespace rt::dw::testing
