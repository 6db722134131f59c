/*
 * Provokes real write failures from the kernel: mode bits and the immutable flag for a single
 * path, and a size-limited tmpfs, mounted by the constructor and detached by the destructor, for a
 * whole file system.
 */
#include "tests/support/file_system_faults.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace test_support {
namespace {

// Sets or clears the immutable flag; only root may, on file systems that have it.
void set_immutable(const std::string& path, bool on) {
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return;
  int flags = 0;
  if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ioctl(fd, FS_IOC_SETFLAGS, &flags);
  }
  close(fd);
}

}  // namespace

bool make_unwritable(const std::string& path) {
  chmod(path.c_str(), std::filesystem::is_directory(path) ? 0555 : 0444);
  // The flag goes on last here and comes off first in make_writable, since an immutable file
  // refuses chmod even from root.
  if (geteuid() == 0) set_immutable(path, true);
  return access(path.c_str(), W_OK) != 0;
}

void make_writable(const std::string& path) {
  if (geteuid() == 0) set_immutable(path, false);
  chmod(path.c_str(), std::filesystem::is_directory(path) ? 0755 : 0644);
}

SmallFileSystem::SmallFileSystem(long bytes) {
  std::string pattern = (std::filesystem::temp_directory_path() / "materials-fs-XXXXXX").string();
  // On failure folder_ stays empty, which tells the destructor there is nothing to remove.
  if (!mkdtemp(pattern.data())) return;
  folder_ = pattern;
  std::string options = "size=" + std::to_string(bytes);
  mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallFileSystem::~SmallFileSystem() {
  if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  if (!folder_.empty()) rmdir(folder_.c_str());
}

// Needs mounted() to be true: otherwise the folder lies on the ordinary temporary file system and
// the loop would fill that.
void SmallFileSystem::fill() {
  std::ofstream filler(path("filler"), std::ios::binary);
  std::vector<char> block(4096, 'x');
  // Flushing each block brings a lack of space into the stream's state, which ends the loop.
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
  }
}

void SmallFileSystem::make_room() { std::filesystem::remove(path("filler")); }

bool SmallFileSystem::make_read_only() {
  return mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

}  // namespace test_support
