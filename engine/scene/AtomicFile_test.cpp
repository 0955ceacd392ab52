/*
 * Checks on real files what an AtomicFile write leaves behind when it succeeds or fails, how reads
 * report paths they cannot open, and that files set aside get distinct names. Each test, or each
 * row of the failure test, works in a fresh Folder that is deleted when its scope ends. Faults are
 * armed through AtomicFile rather than passed to Write, so the order of arming and writing
 * matters.
 */
#include "engine/scene/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/testing/TestWorld.h"

using namespace Engine;
using Engine::Testing::LogCapture;
namespace fs = std::filesystem;

namespace {

// The process id keeps test processes that run side by side apart. Within one process each Folder
// has the same path, so two must not be alive at once: the second constructor would wipe the files
// of the first.
struct Folder {
  Folder() : path(fs::temp_directory_path() / ("towerclimb-atomic-" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
  fs::path path;
};

// The child exits at once and is reaped, so the id belonged to a real process that is gone.
// Without waitpid it would remain a zombie, whose id still counts as existing.
std::string DeadPid() {
  pid_t child = ::fork();
  // _exit skips the exit handlers and stream flushing that the child inherited from the test
  // process.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return std::to_string(child);
}

std::string Content(const fs::path& file) {
  std::string text;
  AtomicFile::Read(file.string(), text);
  return text;
}

}  // namespace

TEST(AtomicFile, TheFirstWriteOfAFileRemovesTemporariesOfKilledWriters) {
  // Every user of the writer (preferences, remote values, text caches) gets the clean-up.
  Folder folder;
  const fs::path file = folder.path / "remote-config.fetched.json";
  const fs::path stale = folder.path / ("remote-config.fetched.json.tmp-" + DeadPid());
  // The parent process is still running, so this temporary looks like that of a writer at work and
  // must survive.
  const fs::path live = folder.path / ("remote-config.fetched.json.tmp-" + std::to_string(::getppid()));
  std::ofstream(stale) << "half";
  std::ofstream(live) << "being written";
  LogCapture log;
  ASSERT_TRUE(AtomicFile::Write(file.string(), "{}"));
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(live));
  EXPECT_EQ(Content(file), "{}");
}

TEST(AtomicFile, AFailedWriteKeepsTheOldContentAndNoTemporaryFile) {
  struct Row {
    const char* name;
    AtomicFile::Fault fault;
    const char* logged;
  };
  // clang-format off
  const Row rows[] = {
      {"a full disk",         AtomicFile::Fault::WriteFails,  "No space left on device"},
      {"a refused rename",    AtomicFile::Fault::RenameFails, "Cannot replace"},
  };
  // clang-format on
  for (const Row& row : rows) {
    Folder folder;
    const fs::path file = folder.path / "prefs.json";
    ASSERT_TRUE(AtomicFile::Write(file.string(), "old"));
    LogCapture log;
    AtomicFile::InjectFault(row.fault);
    EXPECT_FALSE(AtomicFile::Write(file.string(), "new")) << row.name;
    EXPECT_TRUE(log.Contains(row.logged)) << row.name;
    EXPECT_EQ(Content(file), "old") << row.name;
    // Counting every entry finds a leftover under whatever name; the one expected is prefs.json
    // itself.
    int files = 0;
    for ([[maybe_unused]] auto& entry : fs::directory_iterator(folder.path)) ++files;
    EXPECT_EQ(files, 1) << row.name;
  }
}

TEST(AtomicFile, AFaultArmedForOneFileSparesTheOthers) {
  // Worker threads write files of their own while a script arms a fault for the preferences.
  Folder folder;
  const std::string prefs = (folder.path / "prefs.json").string();
  const std::string other = (folder.path / "remote-config.fetched.json").string();
  LogCapture log;
  // The fault waits for its path: the write of `other` passes without using it up, the first write
  // of prefs fails and the second succeeds.
  AtomicFile::InjectFault(AtomicFile::Fault::WriteFails, prefs);
  EXPECT_TRUE(AtomicFile::Write(other, "{}"));
  EXPECT_FALSE(AtomicFile::Write(prefs, "{}"));
  EXPECT_TRUE(AtomicFile::Write(prefs, "{}")) << "a fault is spent once it has struck";
}

TEST(AtomicFile, ReadsTellAMissingFileFromAnUnreadableOne) {
  Folder folder;
  std::string text, error;
  EXPECT_EQ(AtomicFile::TryRead((folder.path / "none").string(), text, error), AtomicFile::ReadResult::Missing);
  EXPECT_EQ(AtomicFile::TryRead((folder.path / "none" / "deeper").string(), text, error),
            AtomicFile::ReadResult::Missing);
  // A directory exists but cannot be read as text, so it is Failed, not Missing.
  EXPECT_EQ(AtomicFile::TryRead(folder.path.string(), text, error), AtomicFile::ReadResult::Failed);
  EXPECT_EQ(error, "Is a directory");
  std::ofstream(folder.path / "file") << "x";
  EXPECT_EQ(AtomicFile::TryRead((folder.path / "file" / "below").string(), text, error),
            AtomicFile::ReadResult::Failed);
  EXPECT_EQ(AtomicFile::TryRead((folder.path / "file").string(), text, error), AtomicFile::ReadResult::Read);
  EXPECT_EQ(text, "x");
}

TEST(AtomicFile, SetAsideNamesNeverCollide) {
  Folder folder;
  const fs::path file = folder.path / "prefs.json";
  std::set<std::string> names;
  // Twenty quick passes with the same file and label would expose a name built from those alone or
  // from a coarse clock.
  for (int i = 0; i < 20; ++i) {
    std::ofstream(file) << i;
    std::string aside, error;
    ASSERT_TRUE(AtomicFile::SetAside(file.string(), "corrupt", aside, error)) << error;
    EXPECT_TRUE(names.insert(aside).second) << aside;
    // The content is the pass number, so this shows that `aside` holds the file of this very pass.
    EXPECT_EQ(Content(aside), std::to_string(i));
  }
}
