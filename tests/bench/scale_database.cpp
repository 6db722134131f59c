/*
 * Builds one SQLite file of receipt history per size and hands out copies of it. When the file is
 * missing, generate() creates an empty database, finds the day count by dry runs of Generator,
 * runs it once more to write the rows, and has the order-status upkeep set the remaining states.
 * In Generator, run() calls bill() day by day, lines end in receive(), and the count kept there
 * stops the loop. The search relies on dry and real runs drawing the same random numbers, so no
 * draw may depend on the database or the day.
 */
#include "tests/bench/scale_database.h"

#include <sqlite3.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/database.h"
#include "purchase_receipts/order_status_upkeep.h"
#include "runtime/sql/sqlite_backend.h"
#include "runtime/sql/transaction.h"

namespace scale {
namespace {

constexpr int kBillsPerDay = 20;
constexpr int kSuppliers = 50;
constexpr int kMaterials = 2000;
constexpr int kRecentDays = 14;
// Bumped whenever the generated data changes, so that an old file is not reused.
constexpr int kVersion = 4;

std::string folder() { return MATERIALS_BENCH_DATA_DIR; }

std::string code(char prefix, int n, int width) {
  char text[32];
  snprintf(text, sizeof text, "%c%0*d", prefix, width, n);
  return text;
}

// Days since 1970-01-01 as a civil date (the proleptic Gregorian calendar).
std::string date_of(long days, int minutes) {
  // Shifts the count to start at 0000-03-01, so that a leap day falls at the end of its counted
  // year. For kLastDay, 20527 + 719468 = 739995 gives era 5, day 9510 of it, year 26, day 14 and
  // month index 0: 2026-03-15. The divisions truncate, so the shifted count must not be negative.
  days += 719468;
  long era = days / 146097, doe = days - era * 146097;
  long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
  long d = doy - (153 * mp + 2) / 5 + 1, m = mp < 10 ? mp + 3 : mp - 9, y = yoe + era * 400 + (m <= 2);
  char text[96];
  snprintf(text, sizeof text, "%04ld-%02ld-%02ld %02d:%02d:00", y, m, d, minutes / 60, minutes % 60);
  return text;
}

constexpr long kLastDay = 20527;  // 2026-03-15

// A prepared insert; without a database (a dry run) it writes nothing.
class Statement {
 public:
  // With a null db, stmt_ stays null: binding then has no effect, run() returns at once and
  // finalizing does nothing, so a dry run goes through the same code as a real one.
  Statement(sqlite3* db, const char* sql) {
    if (db && sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement& text(int i, const std::string& v) {
    sqlite3_bind_text(stmt_, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& number(int i, double v) {
    sqlite3_bind_double(stmt_, i, v);
    return *this;
  }
  Statement& integer(int i, long long v) {
    sqlite3_bind_int64(stmt_, i, v);
    return *this;
  }
  Statement& null(int i) {
    sqlite3_bind_null(stmt_, i);
    return *this;
  }
  void run() {
    if (!stmt_) return;
    if (sqlite3_step(stmt_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(stmt_)));
    // A reset readies the statement for the next row but keeps its bindings, so a caller must bind
    // again, or set to null, each value that changes.
    sqlite3_reset(stmt_);
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// An order line still to be received, in a later bill of its supplier.
struct Remainder {
  // 0 marks a line of a direct receipt; ids of order lines start at 1.
  long long order_line;
  std::string order, material;
  double qty, area, price;
};

// Writes the history day by day until it holds the lines asked for. How many
// days that takes is found by dry runs with the same seed, so that the last
// day is kLastDay (or just before) whatever the size.
class Generator {
 public:
  Generator(sqlite3* db, long lines, long days)
      : db_(db),
        lines_(lines),
        days_(days),
        order_line_(db,
                    "INSERT INTO cgd (id, lsh, clbh, sl, zs, dj, clgg, clys, khbh, shenghe_r, shenghe_rq, cgrq, "
                    "zdrq, jhr, beizhu, ddzt, zt) VALUES (?, ?, ?, ?, ?, ?, ?, '白色', ?, ?, ?, ?, ?, '0202', '', "
                    "?, 0)"),
        receipt_line_(db,
                      "INSERT INTO cl_rk (lsh, rkrq, gys, djr, zt, sh, shr, shsj, ck, clbh, qty, pf, dj, je, bz, "
                      "clgg, clys, sbillno, sbillno_id, jgcs) VALUES (?, ?, ?, ?, '0', ?, ?, ?, ?, ?, ?, ?, ?, "
                      "?, ?, ?, '白色', ?, ?, ?)") {}

  // The number of days written.
  long run() {
    if (db_) parties();
    long day = 0;
    for (; written_ < lines_; ++day) {
      for (int b = 0; b < kBillsPerDay && written_ < lines_; ++b) bill(day, b);
    }
    waiting_order();
    return day;
  }

 private:
  void parties() {
    Statement supplier(db_, "INSERT INTO supplier (suppliercode, suppname, jc, suppname_py) VALUES (?, ?, ?, ?)");
    for (int s = 1; s <= kSuppliers; ++s) {
      supplier.text(1, code('G', s, 3))
          .text(2, "供应商" + code('G', s, 3) + "有限公司")
          .text(3, "简称" + code('G', s, 3));
      supplier.text(4, "GYS" + code('G', s, 3)).run();
    }
    Statement material(db_,
                       "INSERT INTO dzyj (bh, name, dw, pp, ys, name_py, lb) VALUES (?, ?, ?, ?, '白色', ?, '纸张')");
    for (int m = 1; m <= kMaterials; ++m) {
      material.text(1, code('M', m, 4)).text(2, "材料" + std::to_string(m)).text(3, m % 2 ? "令" : "张");
      material.text(4, std::to_string(60 + m % 300) + "g 787×1092").text(5, "CL" + std::to_string(m)).run();
    }
    sqlite3_exec(db_,
                 "INSERT INTO unit (id, proname) VALUES ('令', '令'), ('张', '张');"
                 "INSERT INTO empoyee (empcode, empname, quyu, bm) VALUES ('0001', '张伟', '总公司', '材料部'), "
                 "('0101', '王强', '东区', '仓库'), ('0202', '杨帆', '西区', '采购部')",
                 nullptr, nullptr, nullptr);
  }

  double chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::string material() { return code('M', between(1, kMaterials), 4); }

  struct Bill {
    std::string lsh, at, supplier;
    bool approved;
  };

  void bill(long day, int b) {
    long date = kLastDay - days_ + 1 + day;
    // The braces fix the evaluation order, so the minutes are drawn before the supplier on every
    // compiler. Bills start 25 minutes apart with at most 20 added, so their times rise with b, up
    // to 16:15. Those of the last 31 days stay unapproved.
    Bill bill{code('0', ++bills_, 9), date_of(date, 8 * 60 + b * 25 + between(0, 20)),
              code('G', between(1, kSuppliers), 3), date < kLastDay - 30};
    if (chance() < 0.1) {
      for (int i = between(3, 8); i > 0 && written_ < lines_; --i)
        receive(bill, {0, "SC" + bill.lsh, material(), 10, 0, 8.5});
      return;
    }
    std::deque<Remainder>& waiting = remainders_[bill.supplier];
    // The queue is emptied before order() runs, so a remainder split off this bill's own order
    // waits for a later bill. Those left when lines_ is reached are never received.
    for (; !waiting.empty() && written_ < lines_; waiting.pop_front()) receive(bill, waiting.front());
    order(bill, date, day >= days_ - kRecentDays);
  }

  // A new order of the bill's supplier, received by the bill as it comes.
  void order(const Bill& bill, long date, bool recent) {
    std::string lsh = code('C', ++orders_, 11), at = date_of(date - 3, 9 * 60);
    double stale = chance();
    // One draw cut into bands, shared by all lines of the order: 0.5 % get 3, then 0.2 % each get
    // 2 and 1. A draw of 0.006 gives 2.
    const char* ddzt = stale < 0.005 ? "3" : stale < 0.007 ? "2" : stale < 0.009 ? "1" : "新订单";
    for (int i = between(3, 8); i > 0 && written_ < lines_; --i) {
      Remainder line{
          ++order_lines_, lsh, material(), static_cast<double>(between(1, 500)), 0, 2.5 + between(0, 400) / 100.0};
      if (chance() < 0.2) line.qty += 0.5;
      line.area = line.qty * 1.5;
      bool approved = chance() > 0.01;
      order_line_.integer(1, line.order_line).text(2, lsh).text(3, line.material).number(4, line.qty);
      order_line_.number(5, line.area)
          .number(6, line.price)
          .text(7, "规格" + line.material.substr(1))
          .text(8, bill.supplier);
      order_line_.text(9, approved ? "0001" : "").text(10, at).text(11, at).text(12, at).text(13, ddzt).run();
      // Drawn for every line, received or not, so that the draws after it do not depend on the day.
      double unreceived = chance(), kind = chance();
      // The order line is already stored, so skipping here leaves it without a receipt. It adds
      // nothing to written_, so recent days fill lines_ more slowly.
      if (recent && unreceived < 0.5) continue;
      receive_some(bill, line, kind);
    }
  }

  // In full, split with the rest in the supplier's next bill, over, or short for good.
  void receive_some(const Bill& bill, Remainder line, double r) {
    // The bands are 14 % split, 3 % one over, 3 % cut to four fifths, and the rest in full. A
    // split rounds the first part down: 101.5 becomes 50 now and 51.5 later. The order row keeps
    // the full quantity, as line is a copy.
    if (r < 0.14) {
      Remainder rest = line;
      line.qty = static_cast<long>(line.qty / 2);
      rest.qty -= line.qty;
      remainders_[bill.supplier].push_back(rest);
    } else if (r < 0.17) {
      line.qty += 1;
    } else if (r < 0.20) {
      line.qty = static_cast<long>(line.qty * 0.8);
    }
    receive(bill, line);
  }

  // Every parameter is bound on each call, with explicit nulls, because values of the line before
  // would otherwise stay in the statement.
  void receive(const Bill& bill, const Remainder& line) {
    bool direct = line.order_line == 0;
    receipt_line_.text(1, bill.lsh).text(2, bill.at).text(3, bill.supplier).text(4, "0101").integer(5, bill.approved);
    if (bill.approved) {
      receipt_line_.text(6, "0001").text(7, bill.at);
    } else {
      receipt_line_.null(6).null(7);
    }
    receipt_line_.text(8, direct ? "辅料仓库" : "").text(9, line.material).number(10, line.qty);
    if (direct) {
      receipt_line_.null(11).number(12, line.price).number(13, line.qty * line.price);
    } else {
      receipt_line_.number(11, line.area).number(12, line.price).null(13);
    }
    receipt_line_.text(14, written_ % 10 < 3 ? "余量下周到货" : "").text(15, "规格" + line.material.substr(1));
    receipt_line_.text(16, line.order).integer(17, line.order_line);
    if (direct) {
      receipt_line_.text(18, "C001");
    } else {
      receipt_line_.null(18);
    }
    receipt_line_.run();
    ++written_;
  }

  // The order whose lines the benchmark's receipt takes in.
  void waiting_order() {
    std::string lsh = code('C', ++orders_, 11), at = date_of(kLastDay, 9 * 60);
    for (int i = 0; i < 30; ++i) {
      order_line_.integer(1, ++order_lines_).text(2, lsh).text(3, material()).number(4, 100).number(5, 150);
      order_line_.number(6, 3.5).text(7, "规格").text(8, kSupplier).text(9, "0001").text(10, at).text(11, at);
      order_line_.text(12, at).text(13, "新订单").run();
    }
  }

  sqlite3* db_;
  long lines_, days_, written_ = 0, bills_ = 0, orders_ = 0;
  long long order_lines_ = 0;
  // The fixed seed repeats the draws on each run. The C++ standard fixes the engine's output but
  // not that of the distributions, so another standard library may give other data.
  std::mt19937 random_{2026};
  Statement order_line_, receipt_line_;
  std::map<std::string, std::deque<Remainder>> remainders_;
};

std::string kept_path(long lines) {
  return folder() + "/receipts-" + std::to_string(lines) + "-v" + std::to_string(kVersion) + ".db";
}

void generate(const std::string& path, long lines) {
  std::string error;
  std::filesystem::remove(path);
  if (!host::Database::create(path, host::DatabaseContents::Empty, error)) throw std::runtime_error(error);
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  {
    // The fewer days the history is given, the later its last two weeks
    // begin, and the more days it takes: the least count it fits in.
    long low = lines / 200, high = lines / 80 + 30;
    // An older day brings about 124 lines: 2 direct bills of 5.5, and 18 bills of 5.5 ordered
    // lines, 14 % of which come in twice. The bounds assume 200 and 80. low counts as too few days
    // and high as enough until they are neighbours. For 100 000 lines they start at 500 and 1280,
    // which takes at most ten dry runs.
    while (high - low > 1) {
      long middle = (low + high) / 2;
      (Generator(nullptr, lines, middle).run() <= middle ? high : low) = middle;
    }
    long days = high;
    // The generator is a temporary, so its statements are finalized at the end of this line,
    // before sqlite3_close(), which refuses a connection that still has open ones.
    Generator(db, lines, days).run();
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  // Every state the rules give, except those set elsewhere.
  rt::sql::Transaction sqlca;
  rt::sql::connect_sqlite(sqlca, path);
  auto refused = purchase_receipts::OrderStatusUpkeep::after_delete(sqlca);
  if (refused || sqlca.commit() != 0) throw std::runtime_error(refused.value_or(sqlca.sqlerrtext));
  // Moves what the write-ahead log holds into the main file, because only that file is renamed and
  // copied afterwards.
  sqlca.execute("PRAGMA wal_checkpoint(TRUNCATE)");
  sqlca.disconnect();
}

}  // namespace

int kept_version() { return kVersion; }

std::string kept_database(long lines) {
  std::string path = kept_path(lines);
  if (std::filesystem::exists(path)) return path;
  std::filesystem::create_directories(folder());
  fprintf(stderr, "making %s (once) ...\n", path.c_str());
  // The file gets its final name only once it is complete, since a file under that name is
  // returned without a look at its contents.
  std::string making = path + ".making";
  generate(making, lines);
  std::filesystem::rename(making, path);
  return path;
}

std::string working_copy(long lines) {
  std::string kept = kept_database(lines), copy = folder() + "/work-" + std::to_string(lines) + ".db";
  // A log left by an earlier run does not belong to the new copy and must not lie beside it, and
  // copy_file() fails when its target exists. The name depends on the size alone, so a second call
  // replaces the first copy.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(copy + suffix);
  std::filesystem::copy_file(kept, copy);
  return copy;
}

}  // namespace scale
