#include "game/menu/SelectPlayMapPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/game/ISceneLoaderService.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/game/Additions/TouchActivity.h"
#include "game/menu/LevelData.h"
#include "game/menu/LevelsData.h"
#include "game/menu/SelectPlayMapItem.h"

namespace Game::Scripts::Menu::SelectPlayMap {
namespace {

using ORBEX::Scenes;

class RecordingSceneLoader final : public Infrastructure::ISceneLoaderService {
 public:
  void AddOnSwitchToScene(SwitchToSceneHandler) override {}
  void RemoveOnSwitchToScene(const SwitchToSceneHandler&) override {}
  std::int32_t GetCountSwitchScene() override { return 0; }
  void SwitchToScene(Scenes scene) override { switches.push_back(scene); }
  void SwitchToSceneWithNet() override {}
  void RestartScene() override {}
  std::int32_t GetSessionCountSwitchScene() override { return 0; }
  std::vector<Scenes> switches;
};

constexpr float kIdleSeconds = 5;

// A panel of map cards (None: a map still to come) with its idle watcher.
class SelectPlayMapPanelTest : public ::testing::Test {
 protected:
  SelectPlayMapPanel* Panel(const std::vector<Scenes>& maps) {
    Engine::GameObject* object = Engine::GameObject::Create("Maps");
    auto* idle = object->AddComponent<Additions::TouchActivity>();
    idle->timeForNonActivity = kIdleSeconds;
    auto* panel = object->AddComponent<SelectPlayMapPanel>();
    panel->touchActivity = idle;
    for (Scenes scene : maps) {
      // Made inactive so the card's fields are set before it wakes, as a scene's data are.
      Engine::GameObject* card = Engine::GameObject::Create("Map");
      card->SetActive(false);
      auto* item = card->AddComponent<SelectPlayMapItem>();
      item->scene = scene;
      item->Construct(loader);
      card->SetActive(true);
      panel->selectPlayMapItems.emplace_back(item);
    }
    return panel;
  }
  void RunFor(float seconds) { world.runtime().RunFor(seconds); }

  Engine::Testing::TestWorld world;
  std::shared_ptr<RecordingSceneLoader> loader = std::make_shared<RecordingSceneLoader>();
};

TEST_F(SelectPlayMapPanelTest, AnIdlePlayerGetsAPlayableMapOnceAndAPressPutsItOff) {
  SelectPlayMapPanel* panel = Panel({Scenes::None, Scenes::GameSceneRozudKrelo, Scenes::None});
  RunFor(0.1f);
  ASSERT_NE(panel->AutoPlayMap(), nullptr);
  EXPECT_EQ(panel->AutoPlayMap()->scene, Scenes::GameSceneRozudKrelo) << "only a playable map is picked";

  RunFor(kIdleSeconds - 1);
  Engine::InputSystem::Current().QueueMouseButton(0, true);
  RunFor(0.1f);
  Engine::InputSystem::Current().QueueMouseButton(0, false);
  RunFor(kIdleSeconds - 1);
  EXPECT_TRUE(loader->switches.empty()) << "the press started the idle count again";

  RunFor(1.5f);
  EXPECT_EQ(loader->switches, std::vector<Scenes>{Scenes::GameSceneRozudKrelo});
  RunFor(3 * kIdleSeconds);  // idle again, with presses in between
  Engine::InputSystem::Current().QueueMouseButton(0, true);
  RunFor(0.1f);
  Engine::InputSystem::Current().QueueMouseButton(0, false);
  RunFor(3 * kIdleSeconds);
  EXPECT_EQ(loader->switches.size(), 1u) << "the panel stopped listening before it played";
}

TEST_F(SelectPlayMapPanelTest, CardsShowTheirStateAndAPanelWithoutPlayableMapsNeverPlays) {
  SelectPlayMapPanel* panel = Panel({Scenes::None, Scenes::None});
  RunFor(0.1f);
  for (const auto& item : panel->selectPlayMapItems) {
    EXPECT_EQ(item->State(), SelectPlayMapItem::PlayMapState::ComingSoon);
    EXPECT_FALSE(item->CanAutoPlay());
  }
  EXPECT_EQ(panel->AutoPlayMap(), nullptr);
  RunFor(4 * kIdleSeconds);
  EXPECT_TRUE(loader->switches.empty());
}

TEST_F(SelectPlayMapPanelTest, ANewGameForgetsTheLevelsRunBeforeItPlays) {
  SelectPlayMapPanel* panel = Panel({Scenes::GameSceneRozudKrelo});
  RunFor(0.1f);
  LevelData record(Scenes::GameSceneRozudKrelo);
  record.CheckpointData.ID = 3;
  record.CompleteLevel = true;
  SelectPlayMapItem* item = panel->selectPlayMapItems.front().Get();
  item->SetLevelData(&record);
  item->PlayMap();
  EXPECT_EQ(record.CheckpointData.ID, 3) << "continuing keeps the run";
  item->PlayNewGameMap();
  EXPECT_EQ(record.CheckpointData.ID, -1);
  EXPECT_FALSE(record.CompleteLevel);
  EXPECT_EQ(loader->switches.size(), 2u);
}

// A card plays its level with the run's record of it: a level continued starts where it was
// left, and a new game from the card forgets that.
TEST_F(SelectPlayMapPanelTest, ACardsNewGameForgetsTheRunsRecordOfItsLevel) {
  LevelData& record = LevelsData::Current().GetLevelDataByScene(Scenes::GameScene);
  record.CheckpointData.ID = 5;
  SelectPlayMapPanel* panel = Panel({Scenes::GameSceneRozudKrelo, Scenes::GameScene});
  RunFor(0.1f);
  panel->selectPlayMapItems.back()->PlayMap();
  EXPECT_EQ(LevelsData::Current().GetLevelDataByScene(Scenes::GameScene).CheckpointData.ID, 5);
  panel->selectPlayMapItems.back()->PlayNewGameMap();
  EXPECT_EQ(LevelsData::Current().GetLevelDataByScene(Scenes::GameScene).CheckpointData.ID, -1);
}

// A card with every part the menu's cards have, hidden as the menu's template has them: the
// Continue button, the progress badge and its text, the completed mark.
struct FullCard {
  explicit FullCard(Scenes scene, std::shared_ptr<RecordingSceneLoader> loader) {
    Engine::GameObject* card = Engine::GameObject::Create("Map");
    card->SetActive(false);
    item = card->AddComponent<SelectPlayMapItem>();
    item->scene = scene;
    item->Construct(std::move(loader));
    item->playGameButton = Hidden("NewGame")->AddComponent<Engine::UI::Button>();
    item->playGameButton->GetGameObject()->SetActive(true);
    item->continueButton = Hidden("Continue")->AddComponent<Engine::UI::Button>();
    item->progressObject = Hidden("Progress");
    item->progressText = Engine::GameObject::Create("Text")->AddComponent<Engine::UI::Text>();
    item->completedObject = Hidden("Completed");
    card->SetActive(true);
  }
  static Engine::GameObject* Hidden(const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->SetActive(false);
    return object;
  }
  static bool Shows(const Engine::GameObject* part) { return part->ActiveSelf(); }

  SelectPlayMapItem* item = nullptr;
};

// What a previous run stored is what the cards show when the menu opens: a level climbed past
// its start offers Continue with its share of the checkpoints, a completed one its mark, and
// neither is offered for a level not started or standing at its start.
TEST(SelectPlayMapCardTest, ACardShowsTheStoredRecordOfItsLevel) {
  struct Case {
    const char* name;
    const char* stored;  // nullptr: nothing stored
    bool continues;
    const char* progress;
    bool completed;
  };
  // clang-format off
  const Case cases[] = {
      {"nothing stored",      nullptr,                                                                                 false, nullptr, false},
      {"another level's",     R"({"Levels":[{"Scene":"GameSceneEase","CheckpointData":{"ID":5},"CheckpointCount":12}]})", false, nullptr, false},
      {"at the start",        R"({"Levels":[{"Scene":"GameScene","CheckpointData":{"ID":0},"CheckpointCount":12}]})",  false, nullptr, false},
      {"climbed to 5 of 12",  R"({"Levels":[{"Scene":"GameScene","CheckpointData":{"ID":5},"CheckpointCount":12}]})",  true,  "41%",   false},
      {"climbed to 7 of 7",   R"({"Levels":[{"Scene":"GameScene","CheckpointData":{"ID":7},"CheckpointCount":7}]})",   true,  "100%",  false},
      {"completed",           R"({"Levels":[{"Scene":"GameScene","CheckpointData":{"ID":12},"CompleteLevel":true,"CheckpointCount":12}]})", false, nullptr, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Testing::TestWorld world;
    if (c.stored) Engine::PlayerPrefs::SetString(LevelsData::StoreKey, c.stored);
    auto loader = std::make_shared<RecordingSceneLoader>();
    FullCard card(Scenes::GameScene, loader);
    world.runtime().RunFrames(1);
    EXPECT_EQ(card.Shows(card.item->continueButton->GetGameObject()), c.continues);
    EXPECT_EQ(card.Shows(card.item->progressObject.Get()), c.progress != nullptr);
    if (c.progress) {
      EXPECT_EQ(card.item->progressText->GetText(), c.progress);
    }
    EXPECT_EQ(card.Shows(card.item->completedObject.Get()), c.completed);

    // An idle player's map continues where a Continue is offered, else it starts afresh.
    card.item->Autoplay();
    EXPECT_EQ(loader->switches, std::vector<Scenes>{Scenes::GameScene});
    EXPECT_EQ(LevelsData::Current().GetLevelDataByScene(Scenes::GameScene).CheckpointData.ID > 0, c.continues);
  }
}

// Continue plays the level from the stored checkpoint; Play starts it afresh and saves that, so
// the next run's card offers no Continue either.
TEST(SelectPlayMapCardTest, ContinueKeepsTheRecordAndPlaySavesItsReset) {
  Engine::Testing::TestWorld world;
  const std::string stored = R"({"Levels":[{"Scene":"GameScene","CheckpointData":{"ID":5},"CheckpointCount":12}]})";
  Engine::PlayerPrefs::SetString(LevelsData::StoreKey, stored);
  auto loader = std::make_shared<RecordingSceneLoader>();
  FullCard card(Scenes::GameScene, loader);
  world.runtime().RunFrames(1);

  card.item->continueButton->OnClick().Invoke();
  EXPECT_EQ(loader->switches, std::vector<Scenes>{Scenes::GameScene});
  EXPECT_EQ(Engine::PlayerPrefs::GetString(LevelsData::StoreKey), stored) << "nothing changed, nothing written";

  card.item->playGameButton->OnClick().Invoke();
  EXPECT_EQ(loader->switches.size(), 2u);
  LevelsData next;
  next.Load();
  ASSERT_EQ(next.Levels.size(), 1u);
  EXPECT_EQ(next.Levels[0].CheckpointData.ID, -1);
  EXPECT_EQ(next.Levels[0].CheckpointCount, 12);
  EXPECT_FALSE(Engine::PlayerPrefs::HasUnsavedChanges()) << "flushed to disk";
}

}  // namespace
}  // namespace Game::Scripts::Menu::SelectPlayMap
