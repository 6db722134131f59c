// The program's log of problems: every runtime error and every statement the
// database refused, as the Application records them, appended to a file in
// the user's data folder as one entry each (time, window, event, statement,
// the database's message). Past its size limit the file is moved aside to
// "<file>.1", replacing the one before, so the log keeps the latest two files.
// A log listens to one Application at a time and stops listening when it is
// destroyed; the Application must outlive that.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "runtime/ui/application.h"

namespace host {

class ErrorLog {
 public:
  static constexpr std::uintmax_t kDefaultLimit = 1024 * 1024;

  explicit ErrorLog(std::filesystem::path file, std::uintmax_t limit = kDefaultLimit);
  ~ErrorLog();
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;

  // Writes every problem `app` records from now on.
  void attach(rt::ui::Application& app);
  // Appends one entry, first moving a full file aside; false when the file
  // cannot be written (the folders are made as needed).
  bool write(const rt::ui::RuntimeError& problem);

  const std::filesystem::path& file() const { return file_; }
  std::filesystem::path older_file() const;
  // "2026-03-16 09:30:00 | window w_clrk | event cb_4.clicked", then the
  // statement and the message on lines of their own.
  static std::string entry(const rt::ui::RuntimeError& problem);

 private:
  void record(const rt::ui::RuntimeError& problem);
  void detach();

  std::filesystem::path file_;
  std::uintmax_t limit_;
  rt::ui::Application* app_ = nullptr;
  bool told_failure_ = false;
};

}  // namespace host
