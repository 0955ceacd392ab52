/*
 * Finds out whether a folder can hold saved data by trying it: the folder is made, then a probe
 * file is created, written, flushed and removed, and a failure on the way becomes the message.
 */
#include "ProfileFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace TowerClimb {

namespace fs = std::filesystem;

bool ProfileFolder::MakeWritable(const std::string& folder, std::string& problem) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) {
    problem = "the profile folder " + folder + " cannot be created (" +
              (ec ? ec.message() : std::string("a file of that name is in the way")) + ")";
    return false;
  }
  // A file, not the folder's mode bits: a read-only mount or a full disk refuses even root.
  const std::string probe = (fs::path(folder) / (".write-check-" + std::to_string(::getpid()))).string();
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // The chain stops at the first call that fails; fsync is part of it because a write can succeed
  // in the cache and fail only on its way to the disk.
  bool written = fd >= 0 && ::write(fd, "ok", 2) == 2 && ::fsync(fd) == 0;
  // Taken before close and unlink, as either can change errno.
  const int error = errno;
  if (fd >= 0) {
    written = ::close(fd) == 0 && written;
    ::unlink(probe.c_str());
  }
  if (!written) {
    problem = "the profile folder " + folder + " cannot be written (" + std::strerror(error) + ")";
    return false;
  }
  return true;
}

}  // namespace TowerClimb
