// The benchmarks' receipt lines: the DataWindow object over a table shaped
// like cl_rk, line i of the data as a user or handler sets it, and the plain
// structs a hand-written loop reads and writes (numbers as doubles, times as
// text). Shared by the SQLite and the PostgreSQL benchmarks.
#pragma once

#include <stdio.h>

#include <string>
#include <vector>

#include "runtime/dw/datawindow.h"

namespace bench {

using rt::Decimal;
using rt::Type;
using rt::Value;
using rt::dw::Column;
using rt::dw::DataWindow;
using rt::dw::Definition;

constexpr int kRetrieveRows = 100000;
constexpr int kUpdateRows = 10000;

inline const char* kSelect =
    "SELECT cl_rk.id, cl_rk.gys, cl_rk.qty, cl_rk.pf, cl_rk.rkrq, cl_rk.djr, cl_rk.bz, cl_rk.lsh, cl_rk.zt, "
    "cl_rk.sbillno, cl_rk.sbillno_id, cl_rk.clbh, cl_rk.dj, cl_rk.clgg, cl_rk.clys, cl_rk.je FROM cl_rk "
    "WHERE cl_rk.lsh like :a1";

struct Shape {
  const char* name;
  Type type;
  int places;
};

inline const Shape kColumns[] = {
    {"id", Type::Decimal, 0},     {"gys", Type::String, 0},         {"qty", Type::Decimal, 3},
    {"pf", Type::Decimal, 2},     {"rkrq", Type::DateTime, 0},      {"djr", Type::String, 0},
    {"bz", Type::String, 0},      {"lsh", Type::String, 0},         {"zt", Type::String, 0},
    {"sbillno", Type::String, 0}, {"sbillno_id", Type::Decimal, 0}, {"clbh", Type::String, 0},
    {"dj", Type::Decimal, 4},     {"clgg", Type::String, 0},        {"clys", Type::String, 0},
    {"je", Type::Decimal, 2}};

inline const Definition& lines_object() {
  static const Definition def = [] {
    Definition d;
    d.name = "d_bench_lines";
    d.select = kSelect;
    d.arguments = {{"a1", Type::String}};
    for (const Shape& s : kColumns) {
      Column c;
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

// What a hand-written loop would read a line into.
struct PlainLine {
  long long id = 0, sbillno_id = 0;
  double qty = 0, pf = 0, dj = 0, je = 0;
  std::string gys, rkrq, djr, bz, lsh, zt, sbillno, clbh, clgg, clys;
};

// Line i of the benchmark's data, set as a user or handler would.
inline void set_line(DataWindow& dw, long row, int i) {
  char lsh[16];
  snprintf(lsh, sizeof lsh, "%010d", i / 8 + 1);
  dw.setitem(row, "cl_rk_gys", Value("G" + std::to_string(i % 97)));
  dw.setitem(row, "cl_rk_qty", Value(Decimal::from_parts(1000 + i % 5000, 3)));
  dw.setitem(row, "cl_rk_pf", Value(Decimal::from_parts(250 + i % 700, 2)));
  dw.setitem(row, "cl_rk_rkrq", Value(rt::DateTime{{2026, 1 + i % 12, 1 + i % 28}, {i % 24, i % 60, i % 60, 0}}));
  dw.setitem(row, "cl_rk_djr", Value("E" + std::to_string(i % 13)));
  dw.setitem(row, "cl_rk_bz", Value(i % 3 ? "铜版纸 157g 正度" : ""));
  dw.setitem(row, "cl_rk_lsh", Value(lsh));
  dw.setitem(row, "cl_rk_zt", Value(std::to_string(i % 4)));
  dw.setitem(row, "cl_rk_sbillno", Value("CG" + std::to_string(100000 + i % 4000)));
  dw.setitem(row, "cl_rk_sbillno_id", Value(static_cast<long long>(i % 4000)));
  dw.setitem(row, "cl_rk_clbh", Value("M" + std::to_string(i % 300)));
  dw.setitem(row, "cl_rk_dj", Value(Decimal::from_parts(12345 + i % 100, 4)));
  dw.setitem(row, "cl_rk_clgg", Value("787*1092"));
  dw.setitem(row, "cl_rk_clys", Value(i % 2 ? "白" : "本色"));
  dw.setitem(row, "cl_rk_je", Value(Decimal::from_parts(99999 + i, 2)));
}

// A prefix and a number as one text (formatted, since GCC 12 at -O3 warns
// falsely of overlapping copies when a literal and a number's text are joined).
inline std::string tagged(const char* prefix, long n) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%ld", prefix, n);
  return text;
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
