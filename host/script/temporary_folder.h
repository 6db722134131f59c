// A folder of its own for one scenario's database, in the system's temporary
// folder; removed with everything in it when the owner lets it go.
#pragma once

#include <filesystem>

namespace host::script {

class TemporaryFolder {
 public:
  TemporaryFolder();  // std::runtime_error when no folder can be made
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace host::script
