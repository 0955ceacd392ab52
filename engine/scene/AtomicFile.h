#pragma once
// AtomicFile: replaces a file so that a crash at any moment leaves either the old or the new
// content, never a torn file: write a temporary file beside it (<file>.tmp-<pid>-<n>), flush
// it to disk, rename it over the old one, then flush the folder. A writer killed before its
// rename leaves its temporary file behind; the first write to a file in a process (and any
// reader that calls RemoveStaleTemporaries at start) removes those whose writer is gone.
//
// Reads tell a file that is not there from one that could not be read, so a store never
// mistakes an unreadable file for a first start and writes over it.
#include <string>
#include <string_view>

namespace Engine {

class AtomicFile {
 public:
  enum class ReadResult { Read, Missing, Failed };
  // A failure a test can make happen once, at the next write or set-aside.
  enum class Fault { CrashBeforeRename, WriteFails, RenameFails, FolderSyncFails };

  // False (logged, with the file and the reason) when the old content is still in place.
  static bool Write(const std::string& path, std::string_view content);
  // True when the whole file was read; false when it is missing or unreadable.
  static bool Read(const std::string& path, std::string& out);
  // Missing only when the file does not exist; `error` says why a read failed.
  static ReadResult TryRead(const std::string& path, std::string& out, std::string& error);
  // Moves a file that cannot be used out of the way under a name no other set-aside takes
  // (<file>.<label>-<ms since epoch>-<pid>-<n>) and flushes the folder. False (with `error`)
  // when the file could not be moved or the move could not be made durable.
  static bool SetAside(const std::string& path, const std::string& label, std::string& aside, std::string& error);
  // Removes <file>.tmp-* left by writers that are gone, or that are older than a write can
  // take. A live writer's temporary file is never touched. Returns how many were removed.
  static int RemoveStaleTemporaries(const std::string& path);

  // For tests: the next operation that reaches the fault (on `path` only, when given) fails
  // there; with UntilCleared every such operation fails until ClearFaults.
  enum class Lasting { Once, UntilCleared };
  static void InjectFault(Fault fault, const std::string& path = "", Lasting lasting = Lasting::Once);
  static void ClearFaults();
};

}  // namespace Engine
