/*
 * Runs a chest and its drop popup against a scripted chest service, frame by frame. The fixture
 * builds a chest from plain labels and a button, steps the world and reads back what the labels
 * show. The time left comes from a field of the fake service that moves only when a test or an
 * opening sets it, so the expected texts are exact. The popup test needs no service and samples
 * the animation at chosen moments instead.
 */
#include "game/progression/BaseChest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace std::chrono_literals;
using Game::Scripts::Chest::BaseChest;
using Game::Scripts::Chest::ChestDropShower;
using Game::Scripts::Infrastructure::IChestService;
using TimeSpan = Game::Scripts::Infrastructure::RootComposition::TimeSpan;
namespace Configs = Game::Scripts::Infrastructure::Configs;

namespace {

// A chest service whose time left the test sets; an opening restarts the whole cooldown.
class ScriptedChests final : public IChestService {
 public:
  void AddOnChestReady(ChestReadyHandler) override {}
  void RemoveOnChestReady(const ChestReadyHandler&) override {}
  void InitChest(Configs::ChestConfig*) override { ++inits; }
  // Ignores both arguments and never counts down, so a frame stepped between an opening and a
  // check does not change the text.
  TimeSpan GetRemainingTime(const std::string&, TimeSpan) override { return remaining; }
  // Pays without asking whether the chest is ready, so refusing a second opening is left to the
  // chest itself. The drop returned points into the config, which must outlive its use and hold at
  // least one drop.
  const Configs::ChestDrop* OpenChest(Configs::ChestConfig* config) override {
    ++opens;
    remaining = config->Cooldown();
    return &config->ChestDrops.front();
  }
  TimeSpan remaining = TimeSpan::zero();
  int inits = 0;
  int opens = 0;
};

struct ChestLabels : ::testing::Test {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::shared_ptr<ScriptedChests> chests = std::make_shared<ScriptedChests>();

  // A chest as its template has it: its name and timer labels and its open button.
  BaseChest* MakeChest(int minutes, bool adsFirst) {
    auto config = std::make_shared<Configs::ChestConfig>();
    config->Id = "ChestTest";
    config->Name = "ChestTest";
    config->RefreshTime = minutes;
    auto item = std::make_shared<Configs::ItemConfig>();
    item->Id = "Bonko";
    config->ChestDrops = {{item, GameResources::ResourceType::Coins, 40, 1}};
    auto* root = Engine::GameObject::Create("Chest");
    auto* name = Engine::GameObject::Create("Name")->AddComponent<Engine::UI::Text>();
    auto* timer = Engine::GameObject::Create("Timer")->AddComponent<Engine::UI::Text>();
    auto* chest = root->AddComponent<BaseChest>();
    // The labels and button go in first, then the service, then the config; the step after them
    // gives the new chest its first frame.
    chest->SetUp(name, timer, Engine::GameObject::Create("Open"), adsFirst);
    chest->Construct(chests);
    chest->Initialize(config);
    world.runtime().Step();
    return chest;
  }
  // Steps one frame before reading, so a change to the time left has reached the label.
  std::string Shown(BaseChest* chest) {
    world.runtime().Step();
    return chest->TimerText()->GetText();
  }
};

TEST(ChestCooldownText, MinutesAndSecondsUnderAnHourAndHoursFromOneUp) {
  // clang-format off
  struct Row { TimeSpan remaining; const char* text; };
  // Fractions of a second are dropped, not rounded: 5min - 20ms is 299.98 s, hence 299 whole
  // seconds and "04:59". Hours do not roll over into days, so 25 hours stay "25".
  const Row rows[] = {
      {TimeSpan(0),                                               "00:00"},
      {5min - 20ms,                                               "04:59"},
      {std::chrono::duration_cast<TimeSpan>(59min + 59s + 999ms), "59:59"},
      {1h,                                                        "01:00:00"},
      {90min - 20ms,                                              "01:29:59"},
      {25h + 1min + 5s,                                           "25:01:05"},
  };
  // clang-format on
  for (const Row& row : rows) EXPECT_EQ(BaseChest::CooldownText(row.remaining), row.text);
}

TEST_F(ChestLabels, ReadyTextsInGreenWithTheButtonAndTheCountdownInWhiteWithout) {
  // clang-format off
  struct Row { bool adsFirst; TimeSpan remaining; const char* text; bool green; };
  // An ads-first chest differs only while ready: with 1 s left it shows the same plain countdown
  // as the others.
  const Row rows[] = {
      {false, TimeSpan::zero(), "Ready!",     true},
      {true,  TimeSpan::zero(), "Ads Ready!", true},
      {false, 5min - 20ms,      "04:59",      false},
      {true,  1s,               "00:01",      false},
      {false, 90min - 20ms,     "01:29:59",   false},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    BaseChest* chest = MakeChest(5, row.adsFirst);
    // Set after the chest is made, so each row also covers a chest whose state changes after its
    // first frame.
    chests->remaining = row.remaining;
    EXPECT_EQ(Shown(chest), row.text);
    EXPECT_EQ(chest->TimerText()->GetColor(), row.green ? Engine::Color(0, 1, 0, 1) : Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(chest->OpenButton()->ActiveSelf(), row.green) << "the button shows exactly while ready";
    Engine::Object::Destroy(chest->GetGameObject());
  }
}

TEST_F(ChestLabels, AnOpenedChestCountsDownItsWholeCooldownAndHidesItsLabels) {
  BaseChest* chest = MakeChest(5, false);
  EXPECT_EQ(chests->inits, 1) << "the chest's timer is made when the chest is";
  ASSERT_TRUE(chest->Open());
  EXPECT_FALSE(chest->TimerText()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(chest->NameText()->GetGameObject()->ActiveSelf());
  // The 5 minutes of the config come back as the full "05:00", since the fake service does not let
  // time run.
  EXPECT_EQ(Shown(chest), "05:00");
  EXPECT_FALSE(chest->OpenButton()->ActiveSelf());
  EXPECT_TRUE(log.Contains("Chest drop Bonko 40"));
}

// Two clicks, or two ad successes, before the button hides in the next frame: the second
// opening must find the chest closed.
TEST_F(ChestLabels, ASecondOpeningBeforeTheNextFrameFindsTheChestClosed) {
  for (bool adsFirst : {false, true}) {
    SCOPED_TRACE(adsFirst ? "after two ad successes" : "after two clicks");
    // The first pass leaves a 5 minute cooldown in the shared service; without this reset the
    // second chest would start closed.
    chests->remaining = TimeSpan::zero();
    chests->opens = 0;
    BaseChest* chest = MakeChest(5, adsFirst);
    EXPECT_TRUE(chest->Open());
    // No frame is stepped between the two calls, so the refusal has to come from testing the time
    // left again, not from the hidden button.
    EXPECT_FALSE(chest->Open());
    EXPECT_EQ(chests->opens, 1);
  }
}

// With the chest's values: grown in 0.4 s (faded in within 0.2 s), shown 2 s, shrunk in 0.3 s.
TEST_F(ChestLabels, TheDropPopupGrowsInStaysTwoSecondsAndShrinksAway) {
  auto* object = Engine::GameObject::Create("Popup");
  auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
  auto* count = Engine::GameObject::Create("Count")->AddComponent<Engine::UI::Text>();
  auto* popup = object->AddComponent<ChestDropShower>();
  popup->SetUp(nullptr, count, group);
  int hidden = 0;
  popup->OnHideCompleted().Add([&hidden] { ++hidden; });
  auto item = std::make_shared<Configs::ItemConfig>();
  popup->SetDrop({item, GameResources::ResourceType::Coins, 60, 1});
  EXPECT_EQ(count->GetText(), "60");
  // Hidden beforehand, so the check after Show proves that Show activates the object.
  object->SetActive(false);
  popup->Show(BaseChest::kShowSeconds);
  EXPECT_TRUE(object->ActiveSelf());
  // clang-format off
  struct Row { float at; float alpha; float scale; bool shown; int hidden; };
  // Times count from Show: grown at 0.4 s, held until 2.4 s, gone at 2.7 s, so 2.35 falls just
  // inside the hold and 2.8 just after the end. A scale of -1 means it is not checked.
  const Row rows[] = {
      {0.25f, 1, -1, true,  0},   // faded in, still growing
      {0.45f, 1,  1, true,  0},   // grown
      {2.35f, 1,  1, true,  0},   // the 2 s it stays
      {2.8f,  0,  0, false, 1},   // shrunk away
  };
  // clang-format on
  float now = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.at);
    // The rows hold absolute times, so only the difference is run: 0.25 s, then 0.2 s, 1.9 s and
    // 0.45 s.
    world.runtime().RunFor(row.at - now);
    now = row.at;
    EXPECT_NEAR(group->Alpha(), row.alpha, 0.02f);
    if (row.scale >= 0) {
      EXPECT_NEAR(object->GetTransform()->LocalScale().x, row.scale, 0.02f);
    }
    EXPECT_EQ(object->ActiveSelf(), row.shown);
    EXPECT_EQ(hidden, row.hidden);
  }
}

}  // namespace
