/*
 * Tests of the context that carries the older progress store, run over data written into a test
 * world. Each test puts the template, the menu scene and some stored text in place, then calls
 * Initialize itself and looks at the instance, the log or the stored values. The stored text has
 * to be there before Initialize, because the record is loaded as the context awakes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/GameContext.h"
#include "game/shell/Save/PlayerProgressText.h"

using namespace Game::Scripts::Infrastructure;
using Engine::PlayerPrefs;
using Engine::Testing::TestWorld;

namespace {

// The reference field names the template's own object, so the context finds the
// PlayerProgressService that sits beside it.
const char* kContextTemplate = R"({"objects": [{"name": "[GAME CONTEXT]", "components": [
    {"type": "PlayerProgressService"},
    {"type": "GameContext", "PlayerProgressService": "[GAME CONTEXT]"}]}]})";

// The file name has to match GameContext::PrefabPath, or Initialize finds no template. The menu
// scene is empty because the tests only need a scene change to happen.
void WriteContextData(TestWorld& world) {
  world.WriteData("resources/[GAME CONTEXT].json", kContextTemplate);
  world.WriteData("scenes/MainMenu.json", R"({"objects": []})");
}

// A start of the game: the context made by its start-up hook over what the store holds.
struct ContextFixture : ::testing::Test {
  TestWorld world;
  Engine::Testing::LogCapture log;
  void SetUp() override { WriteContextData(world); }
  // Static, so the table test can call it without being a test of this fixture. InitializeFields
  // comes first because GameData is dereferenced right after it.
  static void StoreOlderRecord(int playTime) {
    PlayerProgress stored;
    stored.InitializeFields();
    stored.GameData->PlayTime = playTime;
    PlayerPrefs::SetString("PlayerProgress", Game::Scripts::Save::PlayerProgressText::Write(stored));
  }
  // What the file holds: only flushed values.
  static std::string Durable(const std::string& key) {
    // Reload drops what was set since the last flush, so a value that was only set does not come
    // back from this call or from later reads.
    PlayerPrefs::Reload();
    return PlayerPrefs::GetString(key);
  }
};

}  // namespace

// PlayTime is 0 by default, so reading 77 shows that the stored record was loaded and not a fresh
// one made.
TEST_F(ContextFixture, TheContextLoadsTheOlderRecordOnceAndOutlivesSceneLoads) {
  StoreOlderRecord(77);
  GameContext::Initialize();
  ASSERT_NE(GameContext::Instance(), nullptr);
  ASSERT_NE(GameContext::Instance()->PlayerProgress(), nullptr);
  EXPECT_EQ(GameContext::Instance()->PlayerProgress()->GameData->PlayTime, 77);
  ASSERT_NE(Engine::SceneManager::LoadSceneNow("MainMenu"), nullptr);
  EXPECT_NE(GameContext::Instance(), nullptr);
  EXPECT_TRUE(log.Errors().empty());
}

// A plain TEST, because each row needs a world of its own: one row's flush or quit must not reach
// the next.
TEST(GameContextStore, TheOlderRecordIsWrittenBackAndTheStoreFlushedOnSceneChangeFocusLossAndQuit) {
  struct Case {
    const char* moment;
    void (*happen)(Engine::Runtime&);
    bool flushes;
  };
  // clang-format off
  const Case cases[] = {
    {"scene change", [](Engine::Runtime&) { (void)Engine::SceneManager::LoadSceneNow("MainMenu"); }, true},
    {"focus lost",   [](Engine::Runtime& r) { r.SendApplicationFocus(false); },                     true},
    {"focus gained", [](Engine::Runtime& r) { r.SendApplicationFocus(true); },                      false},
    {"quit",         [](Engine::Runtime&) { Engine::Application::Quit(); },                           true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    TestWorld run;
    WriteContextData(run);
    ContextFixture::StoreOlderRecord(5);
    GameContext::Initialize();
    // The probe is a key other than the older record's, so finding it durable shows that the whole
    // store was flushed.
    PlayerPrefs::SetString("Progress", "the live record");  // written, not yet flushed
    c.happen(run.runtime());
    // Comparing two bools checks both directions: for "focus gained" the value must be gone after
    // the reload, so false has to equal false.
    EXPECT_EQ(ContextFixture::Durable("Progress") == "the live record", c.flushes);
    if (c.flushes) {
      PlayerProgress back;
      std::string error;
      ASSERT_TRUE(
          Game::Scripts::Save::PlayerProgressText::TryRead(ContextFixture::Durable("PlayerProgress"), back, error))
          << error;
      EXPECT_EQ(back.GameData->PlayTime, 5);
    }
  }
}

TEST_F(ContextFixture, AnUnreadableOlderRecordIsKeptAsideBeforeTheStoreStartsAfresh) {
  // The text breaks off after the colon of PlayTime, so it cannot be parsed.
  PlayerPrefs::SetString("PlayerProgress", R"({"GameData":{"PlayTime":)");
  GameContext::Initialize();
  ASSERT_NE(GameContext::Instance()->PlayerProgress(), nullptr);
  EXPECT_EQ(PlayerPrefs::GetString("PlayerProgress.Unreadable"), R"({"GameData":{"PlayTime":)");
  // Exactly one error is expected, and the ASSERT also guards the index on the next line.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("'PlayerProgress.Unreadable'"), std::string::npos);
}

TEST_F(ContextFixture, AMissingTemplateIsLoggedByName) {
  // SetUp has already written the template, so it is taken away again before the context is made.
  std::filesystem::remove(world.DataDir() / "resources/[GAME CONTEXT].json");
  GameContext::Initialize();
  EXPECT_EQ(GameContext::Instance(), nullptr);
  bool named = false;
  // One error with the quoted name is enough, so other errors logged on the way do not matter.
  for (const auto& error : log.Errors()) named = named || error.find("'[GAME CONTEXT]'") != std::string::npos;
  EXPECT_TRUE(named);
}
