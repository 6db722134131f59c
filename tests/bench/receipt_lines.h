// A receipt line as the benchmarks read it: a DataWindow object of sixteen
// columns of cl_rk (each updatable but the identity) with its SELECT, and the
// plain struct a hand-written loop would read the same line into. The plain
// struct holds numbers as doubles and times as text; the engine keeps exact
// decimals and parsed datetimes.
#pragma once

#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "runtime/dw/datawindow.h"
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

inline constexpr int kRetrieveRows = 100000;
inline constexpr int kUpdateRows = 10000;

// A prefix and a number as one text (formatted, since GCC 12 at -O3 warns
// falsely of overlapping copies when a literal and a number's text are joined).
inline std::string tagged(const char* prefix, long n) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%ld", prefix, n);
  return text;
}

// Line i of the benchmark's data, set as a user or handler would.
inline void set_line(rt::dw::DataWindow& dw, long row, int i) {
  char lsh[16];
  snprintf(lsh, sizeof lsh, "%010d", i / 8 + 1);
  dw.setitem(row, "cl_rk_gys", rt::Value(tagged("G", i % 97)));
  dw.setitem(row, "cl_rk_qty", rt::Value(rt::Decimal::from_parts(1000 + i % 5000, 3)));
  dw.setitem(row, "cl_rk_pf", rt::Value(rt::Decimal::from_parts(250 + i % 700, 2)));
  dw.setitem(row, "cl_rk_rkrq", rt::Value(rt::DateTime{{2026, 1 + i % 12, 1 + i % 28}, {i % 24, i % 60, i % 60, 0}}));
  dw.setitem(row, "cl_rk_djr", rt::Value(tagged("E", i % 13)));
  dw.setitem(row, "cl_rk_bz", rt::Value(i % 3 ? "铜版纸 157g 正度" : ""));
  dw.setitem(row, "cl_rk_lsh", rt::Value(lsh));
  dw.setitem(row, "cl_rk_zt", rt::Value(std::to_string(i % 4)));
  dw.setitem(row, "cl_rk_sbillno", rt::Value(tagged("CG", 100000 + i % 4000)));
  dw.setitem(row, "cl_rk_sbillno_id", rt::Value(static_cast<long long>(i % 4000)));
  dw.setitem(row, "cl_rk_clbh", rt::Value(tagged("M", i % 300)));
  dw.setitem(row, "cl_rk_dj", rt::Value(rt::Decimal::from_parts(12345 + i % 100, 4)));
  dw.setitem(row, "cl_rk_clgg", rt::Value("787*1092"));
  dw.setitem(row, "cl_rk_clys", rt::Value(i % 2 ? "白" : "本色"));
  dw.setitem(row, "cl_rk_je", rt::Value(rt::Decimal::from_parts(99999 + i, 2)));
}

inline std::vector<PlainLine> plain_lines(int n) {
  std::vector<PlainLine> lines(n);
  for (int i = 0; i < n; ++i) {
    PlainLine& l = lines[i];
    l.gys = tagged("G", i % 97);
    l.qty = 1 + (i % 5000) / 1000.0;
    l.pf = 2.5 + (i % 700) / 100.0;
    l.rkrq = "2026-01-01 10:00:00";
    l.djr = tagged("E", i % 13);
    l.bz = i % 3 ? "铜版纸 157g 正度" : "";
    l.lsh = std::to_string(1000000000 + i / 8);
    l.zt = std::to_string(i % 4);
    l.sbillno = tagged("CG", 100000 + i % 4000);
    l.sbillno_id = i % 4000;
    l.clbh = tagged("M", i % 300);
    l.dj = 1.2345;
    l.clgg = "787*1092";
    l.clys = i % 2 ? "白" : "本色";
    l.je = 999.99 + i;
  }
  return lines;
}

}  // namespace bench
