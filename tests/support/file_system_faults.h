// What a machine does to a database file that the program cannot change:
// a file made read-only (and immutable, for a test run as root, whom mode
// bits do not stop), and a small file system of the test's own — a tmpfs
// where the machine lets the test mount one — that fills up or is made
// read-only. Each undoes itself when it goes, so the test's folder can be
// removed.
#pragma once

#include <string>

namespace test_support {

// Makes the file or folder `path` unwritable for this process; true when it now is.
bool make_unwritable(const std::string& path);
// Undoes make_unwritable.
void make_writable(const std::string& path);

class SmallFileSystem {
 public:
  // Mounts a tmpfs of `bytes` at a new folder; mounted() says whether it could.
  explicit SmallFileSystem(long bytes);
  ~SmallFileSystem();
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool mounted() const { return mounted_; }
  std::string path(const std::string& name) const { return folder_ + "/" + name; }
  // Fills what is left of it with a file of its own; emptied by make_room().
  void fill();
  void make_room();
  // Remounts it read-only; false when that was refused.
  bool make_read_only();

 private:
  std::string folder_;
  bool mounted_ = false;
};

}  // namespace test_support
