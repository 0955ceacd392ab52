#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/scene/AtomicFile.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;
namespace fs = std::filesystem;

namespace {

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
  fs::path keep = fs::temp_directory_path() / ("towerclimb-prefs-end-" + std::to_string(::getpid()));
  fs::remove_all(keep);
  {
    RuntimeOptions options;
    options.application.profileDir = keep.string();
    Runtime runtime(options);
    PlayerPrefs::SetInt("FirstLaunchInit", 1);
  }
  EXPECT_NE(ReadAll(keep / "prefs.json").find("\"FirstLaunchInit\": 1"), std::string::npos);
  fs::remove_all(keep);
}

TEST(PlayerPrefs, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
  TestWorld world;
  fs::path file = world.ProfileDir() / "prefs.json";
  const char* bad[] = {"{\"int\": {\"a\": 1", "[1, 2]", "{\"int\": 5}", "\x00\xff garbage"};
  for (const char* content : bad) {
    std::ofstream(file, std::ios::binary) << content;
    LogCapture log;
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a")) << content;
    EXPECT_TRUE(log.Contains("is unreadable")) << content;
    EXPECT_FALSE(fs::exists(file)) << "the bad file must not stay where the next save would overwrite it";
    int asides = 0;
    for (auto& entry : fs::directory_iterator(world.ProfileDir()))
      if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) {
        ++asides;
        EXPECT_EQ(ReadAll(entry.path()), content);
        fs::remove(entry.path());
      }
    EXPECT_EQ(asides, 1);
  }
}

TEST(PlayerPrefs, AWriteInterruptedBeforeTheRenameKeepsTheOldFile) {
  TestWorld world;
  PlayerPrefs::SetInt("Coins", 10);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetInt("Coins", 99);
  AtomicFile::FailNextWriteBeforeRename();
  EXPECT_FALSE(PlayerPrefs::Save());
  PlayerPrefs::Reload();  // what a restart after the crash would read
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 10);
}

TEST(PlayerPrefs, NumbersTheirTypeCannotHoldAreSkippedWithAWarning) {
  // Found by fuzzing the preference file: 2^32 read back as 0, and 1e39 as an infinite float
  // that the next save wrote as null.
  TestWorld world;
  fs::path file = world.ProfileDir() / "prefs.json";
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
