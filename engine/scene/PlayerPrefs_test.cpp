/*
 * Drives the preference store against real files in the test's own profile folder: typed values go
 * in through the setters, Save writes them to prefs.json, and Reload replaces what is in memory
 * with what the file holds. Reading a value back after a Reload is therefore what proves that it
 * reached the disk. The damaged-file tests write prefs.json by hand, call Reload, and then check
 * the log, the files left in the folder and whether Save still works. AtomicFile::InjectFault
 * makes a step of a file operation fail, so it has to be called before the operation it is meant
 * for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "engine/scene/AtomicFile.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;
namespace fs = std::filesystem;

namespace {

// The result of the read is dropped, so a failed read shows up only as contents that don't match
// in the caller's check.
std::string ReadAll(const fs::path& p) {
  std::string s;
  AtomicFile::Read(p.string(), s);
  return s;
}

}  // namespace

TEST(PlayerPrefs, ValuesOfEachTypeSurviveSaveAndReload) {
  TestWorld world;
  PlayerPrefs::SetInt("SessionCount", 3);
  PlayerPrefs::SetFloat("CameraSensitivity", 1.5f);
  PlayerPrefs::SetString("Progress", "{\"a\":\"\xd0\x96\"}");
  // Set and deleted before the save, so the key must not come back with the reload.
  PlayerPrefs::SetInt("Temp", 1);
  PlayerPrefs::DeleteKey("Temp");
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("SessionCount"), 3);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("CameraSensitivity"), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("Progress"), "{\"a\":\"\xd0\x96\"}");
  EXPECT_FALSE(PlayerPrefs::HasKey("Temp"));
  EXPECT_EQ(PlayerPrefs::GetInt("Missing", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("CameraSensitivity", -1), -1);  // stored as a float
  EXPECT_EQ(PlayerPrefs::ValueText("CameraSensitivity"), "1.5");
  EXPECT_EQ(PlayerPrefs::ValueText("SessionCount"), "3");
  auto doc = ReadAll(world.ProfileDir() / "prefs.json");
  EXPECT_NE(doc.find("\"int\""), std::string::npos);
  EXPECT_NE(doc.find("\"SessionCount\": 3"), std::string::npos);
}

TEST(PlayerPrefs, UnsavedChangesAreWrittenWhenTheRuntimeEnds) {
  // Uses its own folder instead of a TestWorld, because the file has to be read after the runtime
  // is gone. The process id keeps parallel runs apart.
  fs::path keep = fs::temp_directory_path() / ("towerclimb-prefs-end-" + std::to_string(::getpid()));
  fs::remove_all(keep);
  {
    RuntimeOptions options;
    options.application.profileDir = keep.string();
    // Save is not called here: leaving the block destroys the runtime, and that alone has to write
    // the file.
    Runtime runtime(options);
    PlayerPrefs::SetInt("FirstLaunchInit", 1);
  }
  EXPECT_NE(ReadAll(keep / "prefs.json").find("\"FirstLaunchInit\": 1"), std::string::npos);
  fs::remove_all(keep);
}

TEST(PlayerPrefs, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
  TestWorld world;
  fs::path file = world.ProfileDir() / "prefs.json";
  using namespace std::string_literals;
  // In turn: cut off, not an object, a section of the wrong type, binary bytes, and a complete
  // document with bytes after it. The s suffix keeps the embedded NULs; as a plain C string the
  // fourth would be empty.
  const std::string bad[] = {"{\"int\": {\"a\": 1"s, "[1, 2]"s, "{\"int\": 5}"s, "\x00\xff garbage\x00{}"s,
                             "{\"int\": {\"a\": 1}}\x00\x01\x02"s};
  for (const std::string& content : bad) {
    std::ofstream(file, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    ASSERT_EQ(fs::file_size(file), content.size());
    LogCapture log;
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a")) << content;
    EXPECT_TRUE(log.Contains("is unreadable")) << content;
    EXPECT_FALSE(fs::exists(file)) << "the bad file must not stay where the next save would overwrite it";
    // Counted per round, and each file found is removed, so one left from an earlier round can't
    // upset the check for exactly one.
    int asides = 0;
    for (auto& entry : fs::directory_iterator(world.ProfileDir()))
      if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) {
        ++asides;
        EXPECT_EQ(ReadAll(entry.path()), content);
        fs::remove(entry.path());
      }
    EXPECT_EQ(asides, 1);
    EXPECT_TRUE(PlayerPrefs::Save()) << "the bad file is safe aside, so a new store may be written";
    fs::remove(file);
  }
}

TEST(PlayerPrefs, AnUnreadableFileIsNeverTakenForAFirstStart) {
  // A read error other than "no such file" (here the name is a folder holding the player's
  // file) must not leave the store free to write an empty file in its place.
  TestWorld world;
  fs::path file = world.ProfileDir() / "prefs.json";
  fs::create_directories(file);
  std::ofstream(file / "progress", std::ios::binary) << "climbed 12 floors";
  LogCapture log;
  PlayerPrefs::Reload();
  EXPECT_TRUE(log.Contains("is unreadable (Is a directory)"));
  // Stays empty when no entry has the prefix, which the ASSERT below catches before the path is
  // used.
  fs::path aside;
  for (auto& entry : fs::directory_iterator(world.ProfileDir()))
    if (entry.path().filename().string().rfind("prefs.json.unreadable-", 0) == 0) aside = entry.path();
  ASSERT_FALSE(aside.empty()) << "the unreadable file is set aside";
  EXPECT_EQ(ReadAll(aside / "progress"), "climbed 12 floors");
  EXPECT_TRUE(PlayerPrefs::Save());
}

TEST(PlayerPrefs, AFileThatCannotBeSetAsideIsNeverWrittenOver) {
  // A failed rename leaves the file under its own name. With a failed folder sync the name is
  // already free, yet the store must still refuse to save.
  struct Row {
    const char* name;
    AtomicFile::Fault fault;
    bool fileStays;  // where the set-aside failed
  };
  // clang-format off
  const Row rows[] = {
      {"the rename fails",      AtomicFile::Fault::RenameFails,     true},
      {"the folder sync fails", AtomicFile::Fault::FolderSyncFails, false},
  };
  // clang-format on
  const std::string garbage("\x00\x7f\xfe{\"int\"", 8);
  for (const Row& row : rows) {
    TestWorld world;
    PlayerPrefs::HasKey("Coins");  // the store has started, so the reload below is its only read
    fs::path file = world.ProfileDir() / "prefs.json";
    std::ofstream(file, std::ios::binary).write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    LogCapture log;
    // Set before the reload, so that it hits the set-aside the reload attempts.
    AtomicFile::InjectFault(row.fault);
    PlayerPrefs::Reload();
    EXPECT_FALSE(log.Contains("it was kept as")) << row.name;
    EXPECT_TRUE(log.Contains("no preferences are saved this run")) << row.name;
    EXPECT_NE(PlayerPrefs::SaveProblem(), "") << row.name;
    std::vector<std::string> failures;
    auto handler = PlayerPrefs::SaveFailed().Add([&](const std::string& why) { failures.push_back(why); });
    PlayerPrefs::SetInt("Coins", 1);
    EXPECT_FALSE(PlayerPrefs::Save()) << row.name;
    EXPECT_EQ(failures.size(), 1u) << row.name;
    // The handler refers to failures, which is destroyed before world; a save attempted while the
    // runtime ends would otherwise reach a dead vector.
    PlayerPrefs::SaveFailed().Remove(handler);
    EXPECT_EQ(fs::exists(file), row.fileStays) << row.name;
    if (row.fileStays) {
      EXPECT_EQ(ReadAll(file), garbage) << row.name;
    }
  }
}

TEST(PlayerPrefs, StaleTemporaryFilesAreRemovedWhenTheStoreStarts) {
  TestWorld world;  // its store starts at the first preference call, after the files exist
  const fs::path dir = world.ProfileDir();
  // A child that exits at once and has been waited for leaves a process id that no running process
  // owns.
  pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  const std::string gone = std::to_string(child);
  // The parent stands for a live writer other than this process.
  const std::string live = std::to_string(::getppid());
  auto make = [&](const std::string& name, bool old) {
    std::ofstream(dir / name) << "partial";
    if (old) fs::last_write_time(dir / name, fs::file_time_type::clock::now() - std::chrono::hours(2));
  };
  // The rows pin down these rules: a file whose process is gone is removed even when fresh, one
  // whose process lives is removed only when old, and a name with another prefix or without a
  // process id stays.
  struct Row {
    std::string name;
    bool old;
    bool removed;
  };
  // clang-format off
  const std::vector<Row> rows = {
      {"prefs.json.tmp-" + gone,             false, true},   // the writer was killed
      {"prefs.json.tmp-" + gone + "-3",      false, true},
      {"prefs.json.tmp-" + live,             false, false},  // a live writer's
      {"prefs.json.tmp-" + live + "-0",      true,  true},   // too old to be a write in progress
      {"other.json.tmp-" + gone,             false, false},  // not the store's
      {"prefs.json.tmp-notapid",             true,  false},
  };
  // clang-format on
  for (const Row& row : rows) make(row.name, row.old);
  LogCapture log;
  PlayerPrefs::HasKey("Coins");  // the store starts at its first use
  for (const Row& row : rows) EXPECT_EQ(fs::exists(dir / row.name), !row.removed) << row.name;
}

TEST(PlayerPrefs, AWriteInterruptedBeforeTheRenameKeepsTheOldFile) {
  TestWorld world;
  PlayerPrefs::SetInt("Coins", 10);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetInt("Coins", 99);
  // The save stops before the new contents take the real name, so prefs.json still holds 10 while
  // memory holds 99.
  AtomicFile::InjectFault(AtomicFile::Fault::CrashBeforeRename);
  EXPECT_FALSE(PlayerPrefs::Save());
  PlayerPrefs::Reload();  // what a restart after the crash would read
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 10);
}

TEST(PlayerPrefs, NumbersTheirTypeCannotHoldAreSkippedWithAWarning) {
  // Found by fuzzing the preference file: 2^32 read back as 0, and 1e39 as an infinite float
  // that the next save wrote as null.
  TestWorld world;
  fs::path file = world.ProfileDir() / "prefs.json";
  // 4294967296 is 2^32 and -2147483649 is one below the lowest 32-bit int, while -2147483648 is
  // that lowest value and must load. A float ends near 3.4028e38, so 3.4e38 fits and 1e39 does
  // not.
  std::ofstream(file, std::ios::binary) << R"({"int": {"big": 4294967296, "low": -2147483649, "ok": -2147483648},
             "float": {"huge": 1e39, "fine": 3.4e38}})";
  LogCapture log;
  PlayerPrefs::Reload();
  for (const char* key : {"big", "low", "huge"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_TRUE(log.Contains(std::string("preference '") + key + "'")) << key;
  }
  EXPECT_EQ(PlayerPrefs::GetInt("ok"), -2147483648);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("fine"), 3.4e38f);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Reload();
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("fine"), 3.4e38f);
}
