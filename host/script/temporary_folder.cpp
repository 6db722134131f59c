/*
 * Makes a uniquely named folder with mkdtemp and removes it with its contents on destruction.
 */
#include "host/script/temporary_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace host::script {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "materials-script-XXXXXX").string();
  // mkdtemp writes the final name over the X's, hence the writable buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder like " + pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace host::script
