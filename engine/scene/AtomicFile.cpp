/*
 * Replaces, reads, sets aside and cleans up files through POSIX calls. Write fills a temporary
 * file, flushes and closes it, renames it over the target and flushes the folder; a failure up to
 * the rename leaves the target as it was, while a failed folder flush is reported with the new
 * content already in place. Temporary and set-aside names draw on one counter, and the pid in a
 * temporary's name lets RemoveStaleTemporaries tell whether its writer has ended. FaultAt stands
 * in front of the steps that tests can make fail.
 */
#include "engine/scene/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Older than any write could take: a file this old is stale even if its pid was reused.
constexpr auto kStaleTemporaryAge = std::chrono::minutes(10);

// Atomic, so that threads writing the same file at once get different temporary names.
std::atomic<unsigned> nameCounter{0};

// Faults armed by tests, each for any file or for one file only.
struct ArmedFault {
  bool armed = false;
  std::string path;
  bool lasting = false;  // fails every time until disarmed, as a full disk does
};
std::mutex faultMutex;
// One slot for each of the four Fault values, which serve as the index; a new value needs a larger
// array.
ArmedFault faults[4];

// True, with errno set to `error`, when a test armed this fault for `path`; a one-shot fault
// is then spent.
bool FaultAt(AtomicFile::Fault fault, const std::string& path, int error) {
  std::lock_guard lock(faultMutex);
  ArmedFault& armed = faults[static_cast<std::size_t>(fault)];
  if (!armed.armed || (!armed.path.empty() && armed.path != path)) return false;
  armed.armed = armed.lasting;
  errno = error;
  return true;
}

std::string Reason(int error) { return std::strerror(error); }

std::string FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path().string() : "."; }

bool WriteAll(int fd, std::string_view content) {
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    // write may take only part: if 6 of 10 bytes go, the next round starts at byte 6 with 4 left.
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// True when the entries of the folder holding `path` (a rename) are on disk; errno says why not.
bool SyncFolderOf(const std::string& path) {
  if (FaultAt(AtomicFile::Fault::FolderSyncFails, path, EIO)) return false;
  const std::string folder = FolderOf(fs::path(path));
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  // Kept because close may overwrite the errno that the caller reports.
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

// The pid in "<pid>" or "<pid>-<n>", the part of a temporary file's name after ".tmp-".
bool WriterPid(std::string_view tail, long& pid) {
  // Accepts 412 and 412-3 but not 412-, -5 or 412-3x, so that other files with a similar name are
  // left alone.
  const char* end = tail.data() + tail.size();
  auto [ptr, ec] = std::from_chars(tail.data(), end, pid);
  if (ec != std::errc() || pid <= 0) return false;
  if (ptr == end) return true;
  if (*ptr != '-' || ptr + 1 == end) return false;
  unsigned n = 0;
  auto [rest, ec2] = std::from_chars(ptr + 1, end, n);
  return ec2 == std::errc() && rest == end;
}

// Signal 0 sends nothing and only tests for the process. EPERM means it exists under another user,
// so only ESRCH counts as gone.
bool WriterIsGone(long pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

void RemoveStaleTemporariesOnce(const std::string& path) {
  static std::mutex mutex;
  static std::set<std::string> cleaned;
  {
    // Held only for the set lookup, so a slow folder scan for one file does not hold up writes to
    // others.
    std::lock_guard lock(mutex);
    if (!cleaned.insert(path).second) return;
  }
  AtomicFile::RemoveStaleTemporaries(path);
}

}  // namespace

bool AtomicFile::Write(const std::string& path, std::string_view content) {
  fs::path target(path);
  std::error_code ec;
  if (target.has_parent_path() && !fs::is_directory(target.parent_path(), ec)) {
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
      Log::Error("Cannot write " + path + ": its folder cannot be created (" + ec.message() + ")");
      return false;
    }
  }
  RemoveStaleTemporariesOnce(path);
  // The name stays in the target's folder because rename cannot cross file systems.
  std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(nameCounter++);
  // The temporary becomes the target, so the file ends up with these owner-only permissions
  // whatever the old one had.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    Log::Error("Cannot write " + temp + ": " + Reason(errno));
    return false;
  }
  // fsync comes before the rename; otherwise a crash could leave the target's name on content that
  // never reached the disk.
  bool ok = !FaultAt(Fault::WriteFails, path, ENOSPC) && WriteAll(fd, content) && ::fsync(fd) == 0;
  int error = errno;
  // close can report a late write error, which counts only if no earlier one was seen.
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    Log::Error("Writing " + temp + " failed: " + Reason(error) + "; " + path + " is unchanged");
    ::unlink(temp.c_str());
    return false;
  }
  // The file left here carries this process's own pid, so cleaning from this process removes it
  // only by age.
  if (FaultAt(Fault::CrashBeforeRename, path, 0)) return false;  // the simulated crash leaves the temp file
  if (FaultAt(Fault::RenameFails, path, EIO) || ::rename(temp.c_str(), path.c_str()) != 0) {
    Log::Error("Cannot replace " + path + ": " + Reason(errno) + "; it is unchanged");
    ::unlink(temp.c_str());
    return false;
  }
  if (!SyncFolderOf(path)) {
    Log::Error("Cannot flush the folder of " + path + ": " + Reason(errno) + "; the new content may not last");
    return false;
  }
  return true;
}

bool AtomicFile::Read(const std::string& path, std::string& out) {
  std::string error;
  return TryRead(path, out, error) == ReadResult::Read;
}

AtomicFile::ReadResult AtomicFile::TryRead(const std::string& path, std::string& out, std::string& error) {
  out.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ReadResult::Missing;
    error = Reason(errno);
    return ReadResult::Failed;
  }
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Reason(errno);
      ::close(fd);
      // Drops the part already read, so a failed read never hands back half a file.
      out.clear();
      return ReadResult::Failed;
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return ReadResult::Read;
}

bool AtomicFile::SetAside(const std::string& path, const std::string& label, std::string& aside, std::string& error) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  // The counter keeps names apart within a process, the pid across processes; no-replace
  // keeps an existing set-aside whole even if both ever matched.
  for (int attempt = 0; attempt < 100; ++attempt) {
    aside = path + "." + label + "-" + std::to_string(ms) + "-" + std::to_string(::getpid()) + "-" +
            std::to_string(nameCounter++);
    const bool failed = FaultAt(Fault::RenameFails, path, EIO) ||
                        ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) != 0;
    if (!failed) {
      if (!SyncFolderOf(path)) {
        error = "the move to " + aside + " could not be flushed to disk: " + Reason(errno);
        return false;
      }
      return true;
    }
    if (errno == EEXIST) continue;
    if (errno == EINVAL || errno == ENOSYS) {
      // A file system without no-replace renames: the name is unique enough to rename.
      std::error_code ec;
      // A plain rename would replace an existing file silently, so the name is checked first.
      if (fs::exists(aside, ec)) continue;
      if (::rename(path.c_str(), aside.c_str()) == 0) {
        if (!SyncFolderOf(path)) {
          error = "the move to " + aside + " could not be flushed to disk: " + Reason(errno);
          return false;
        }
        return true;
      }
    }
    // Reached for other errors, such as a missing source, and when the plain rename fails.
    error = "it could not be moved to " + aside + ": " + Reason(errno);
    return false;
  }
  error = "no free name to move it to";
  return false;
}

int AtomicFile::RemoveStaleTemporaries(const std::string& path) {
  const fs::path target(path);
  const std::string prefix = target.filename().string() + ".tmp-";
  std::error_code ec;
  int removed = 0;
  fs::directory_iterator it(FolderOf(target), ec);
  if (ec) return 0;
  const auto now = fs::file_time_type::clock::now();
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().string();
    long pid = 0;
    // The prefix must open the name: for a.json, a.json.tmp-412-3 matches and data.json.tmp-412-3
    // does not.
    if (name.rfind(prefix, 0) != 0 || !WriterPid(std::string_view(name).substr(prefix.size()), pid)) continue;
    std::error_code timeError;
    const auto written = fs::last_write_time(it->path(), timeError);
    const bool old = !timeError && now - written > kStaleTemporaryAge;
    // Leaves out this process's own temporaries, which another thread may be writing; for them
    // only age counts.
    const bool gone = pid != ::getpid() && WriterIsGone(pid);
    if (!old && !gone) continue;
    std::error_code removeError;
    // remove gives false without an error when the file is already gone, for example cleaned by
    // another process; that is neither counted nor logged.
    if (fs::remove(it->path(), removeError)) {
      ++removed;
      Log::Info("Removed " + it->path().string() + ", left by an interrupted write");
    } else if (removeError) {
      Log::Warning("Cannot remove the stale " + it->path().string() + ": " + removeError.message());
    }
  }
  return removed;
}

void AtomicFile::InjectFault(Fault fault, const std::string& path, Lasting lasting) {
  std::lock_guard lock(faultMutex);
  // Replaces whatever was armed for this kind of fault, so one kind cannot be armed for two
  // separate paths at once.
  faults[static_cast<std::size_t>(fault)] = {true, path, lasting == Lasting::UntilCleared};
}

void AtomicFile::ClearFaults() {
  std::lock_guard lock(faultMutex);
  for (ArmedFault& armed : faults) armed = {};
}

}  // namespace Engine
