// A receipt line as the benchmarks read it: a DataWindow object of sixteen
// columns of cl_rk (each updatable but the identity) with its SELECT, and the
// plain struct a hand-written loop would read the same line into. The plain
// struct holds numbers as doubles and times as text; the engine keeps exact
// decimals and parsed datetimes.
#pragma once

#include <sqlite3.h>

#include <string>

#include "runtime/dw/definition.h"

namespace bench {

inline constexpr const char* kLinesSelect =
    "SELECT cl_rk.id, cl_rk.gys, cl_rk.qty, cl_rk.pf, cl_rk.rkrq, cl_rk.djr, cl_rk.bz, cl_rk.lsh, cl_rk.zt, "
    "cl_rk.sbillno, cl_rk.sbillno_id, cl_rk.clbh, cl_rk.dj, cl_rk.clgg, cl_rk.clys, cl_rk.je FROM cl_rk "
    "WHERE cl_rk.lsh like :a1";

inline const rt::dw::Definition& lines_object() {
  struct Shape {
    const char* name;
    rt::Type type;
    int places;
  };
  static const Shape columns[] = {
      {"id", rt::Type::Decimal, 0},     {"gys", rt::Type::String, 0},         {"qty", rt::Type::Decimal, 3},
      {"pf", rt::Type::Decimal, 2},     {"rkrq", rt::Type::DateTime, 0},      {"djr", rt::Type::String, 0},
      {"bz", rt::Type::String, 0},      {"lsh", rt::Type::String, 0},         {"zt", rt::Type::String, 0},
      {"sbillno", rt::Type::String, 0}, {"sbillno_id", rt::Type::Decimal, 0}, {"clbh", rt::Type::String, 0},
      {"dj", rt::Type::Decimal, 4},     {"clgg", rt::Type::String, 0},        {"clys", rt::Type::String, 0},
      {"je", rt::Type::Decimal, 2}};
  static const rt::dw::Definition def = [] {
    rt::dw::Definition d;
    d.name = "d_bench_lines";
    d.select = kLinesSelect;
    d.arguments = {{"a1", rt::Type::String}};
    for (const Shape& s : columns) {
      rt::dw::Column c;
      c.name = std::string("cl_rk_") + s.name;
      c.dbname = std::string("cl_rk.") + s.name;
      c.type = s.type;
      c.places = s.places;
      c.updatable = std::string(s.name) != "id";
      c.key = c.identity = !c.updatable;
      d.columns.push_back(c);
    }
    d.update_table = "cl_rk";
    return d;
  }();
  return def;
}

struct PlainLine {
  long long id = 0, sbillno_id = 0;
  double qty = 0, pf = 0, dj = 0, je = 0;
  std::string gys, rkrq, djr, bz, lsh, zt, sbillno, clbh, clgg, clys;
};

inline std::string text_of(sqlite3_stmt* s, int i) {
  const unsigned char* t = sqlite3_column_text(s, i);
  return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(s, i)) : std::string();
}

// The current row of a statement reading the sixteen columns in that order.
inline PlainLine read_plain(sqlite3_stmt* s) {
  PlainLine l;
  l.id = sqlite3_column_int64(s, 0);
  l.gys = text_of(s, 1);
  l.qty = sqlite3_column_double(s, 2);
  l.pf = sqlite3_column_double(s, 3);
  l.rkrq = text_of(s, 4);
  l.djr = text_of(s, 5);
  l.bz = text_of(s, 6);
  l.lsh = text_of(s, 7);
  l.zt = text_of(s, 8);
  l.sbillno = text_of(s, 9);
  l.sbillno_id = sqlite3_column_int64(s, 10);
  l.clbh = text_of(s, 11);
  l.dj = sqlite3_column_double(s, 12);
  l.clgg = text_of(s, 13);
  l.clys = text_of(s, 14);
  l.je = sqlite3_column_double(s, 15);
  return l;
}

}  // namespace bench
