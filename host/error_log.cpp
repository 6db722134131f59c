#include "host/error_log.h"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace host {
namespace {

// "w_clrk.cb_4.clicked" names a window and its event; a place without a dot
// ("open w_clrk") is an action of the user and stands as it is.
std::string place(const std::string& where) {
  size_t dot = where.find('.');
  if (dot == std::string::npos) return where;
  return "window " + where.substr(0, dot) + " | event " + where.substr(dot + 1);
}

// A field on a line of its own; its further lines indented below it.
std::string field(const char* label, const std::string& text) {
  std::string out = std::string("  ") + label + ": ";
  for (char c : text) out += c == '\n' ? std::string("\n    ") : std::string(1, c);
  return out + "\n";
}

}  // namespace

ErrorLog::ErrorLog(std::filesystem::path file, std::uintmax_t limit) : file_(std::move(file)), limit_(limit) {}

ErrorLog::~ErrorLog() { detach(); }

void ErrorLog::attach(rt::ui::Application& app) {
  detach();
  app_ = &app;
  app.on_logged = [this](const rt::ui::RuntimeError& problem) { record(problem); };
}

void ErrorLog::detach() {
  if (app_) app_->on_logged = nullptr;
  app_ = nullptr;
}

std::filesystem::path ErrorLog::older_file() const {
  std::filesystem::path older = file_;
  return older += ".1";
}

std::string ErrorLog::entry(const rt::ui::RuntimeError& problem) {
  std::string out = rt::to_canonical(problem.time) + " | " + place(problem.where) + "\n";
  if (!problem.statement.empty()) out += field("statement", problem.statement);
  return out + field("message", problem.what);
}

bool ErrorLog::write(const rt::ui::RuntimeError& problem) {
  std::error_code ignored;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);
  std::error_code missing;
  std::uintmax_t size = std::filesystem::file_size(file_, missing);
  if (!missing && size >= limit_) std::filesystem::rename(file_, older_file(), ignored);
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << entry(problem);
  return static_cast<bool>(out.flush());
}

// The program has nowhere else to say it: once, on its error output.
void ErrorLog::record(const rt::ui::RuntimeError& problem) {
  if (write(problem) || told_failure_) return;
  std::fprintf(stderr, "cannot write the log file %s\n", file_.string().c_str());
  told_failure_ = true;
}

}  // namespace host
