// The collection wiki in the shipped inventory window, over the real collection services: the
// cards of owned and missing brainrots, what each level shows, and the claims that raise a
// level and pay its coins once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "game/progression/BrainrotService.h"
#include "game/progression/CollectionTestRig.h"
#include "game/progression/InventoryPanel.h"
#include "game/progression/InventoryService.h"
#include "game/shell/Currency/ResourceSystem.h"
#include "game/shell/UiFactoryFixture.h"

using namespace Game::Scripts::Infrastructure;
using namespace Game::Scripts::UI::Inventory;
using CollectionTests::CollectionRig;

namespace {

class Wiki : public WindowTests::UiFactoryFixture, public CollectionRig {
 public:
  std::shared_ptr<Factories::UiFactory> uiFactory = std::make_shared<Factories::UiFactory>(
      std::make_shared<AssetProvider>(Engine::ProjectContext::Get().Container().Resolve<Engine::DiContainer>()),
      windows);
  std::shared_ptr<InventoryService> inventory = MakeInventory(uiFactory);
  std::shared_ptr<LevelService> levels = MakeLevels();
  std::shared_ptr<BrainrotService> brainrots = std::make_shared<BrainrotService>(staticData, inventory);

  Wiki() {
    Engine::DiContainer& container = Engine::ProjectContext::Get().Container();
    container.Bind<IBrainrotService, BrainrotService>().FromInstance(brainrots);
    container.Bind<IInventoryService, InventoryService>().FromInstance(inventory);
    container.Bind<ILevelService, LevelService>().FromInstance(levels);
  }

  // Opens the window as the inventory button does and returns it, faded in.
  InventoryPanel* Open() {
    input->Press(InventoryService::kInventoryButton);
    world.runtime().RunFor(0.5f);
    Engine::Transform* root = uiFactory->GetOrCreateUiRoot();
    for (int i = 0; i < root->ChildCount(); ++i)
      if (auto* panel = root->GetChild(i)->GetGameObject()->GetComponent<InventoryPanel>()) return panel;
    return nullptr;
  }
  // Closes and opens the window again, which refreshes every card.
  void Reopen() {
    for (int i = 0; i < 2; ++i) {
      input->Press(InventoryService::kInventoryButton);
      world.runtime().RunFor(0.5f);
    }
  }
  void SetLevel(const std::string& id, int level) { progress->Progress()->LevelUpData->Levels[id] = level; }
  void Hold(const std::string& id, int copies) { inventory->AddItem(id, copies - inventory->GetItemQuantity(id)); }
  static int Coins() { return GameResources::ResourceSystem::GetResource(GameResources::ResourceType::Coins)->Count(); }
  static void SetCoins(int amount) {
    GameResources::ResourceSystem::GetResource(GameResources::ResourceType::Coins)->SetCount(amount);
  }
};

Engine::GameObject* Part(BrainrotWikiIcon& card, const std::string& path) {
  Engine::Transform* found = card.GetTransform()->Find(path);
  return found ? found->GetGameObject() : nullptr;
}
std::string TextOf(BrainrotWikiIcon& card, const std::string& path) {
  Engine::GameObject* part = Part(card, path);
  auto* text = part ? part->GetComponent<Engine::UI::Text>() : nullptr;
  return text ? text->GetText() : "(no text at " + path + ")";
}
bool Shown(BrainrotWikiIcon& card, const std::string& path) {
  Engine::GameObject* part = Part(card, path);
  return part && part->ActiveInHierarchy();
}
std::string Counter(InventoryPanel& panel) {
  Engine::Transform* found = panel.GetTransform()->Find("Frame/Content/Tabs/Counter/Text");
  return found ? found->GetGameObject()->GetComponent<Engine::UI::Text>()->GetText() : "(no counter)";
}
// What a player reads on a card: its face and the texts of that face.
std::string Face(BrainrotWikiIcon& card) {
  if (Shown(card, "LevelUp"))
    return "claim " + TextOf(card, "HeaderPart/Text") + " | " + TextOf(card, "LevelUp/Text") + " | " +
           TextOf(card, "LevelUp/Claim/Coins");
  std::string face = "card " + TextOf(card, "Default/Name");
  if (Shown(card, "Default/Header")) face += " | " + TextOf(card, "Default/Header/Rarity");
  if (Shown(card, "Default/Quantity")) face += " | " + TextOf(card, "Default/Quantity/Count");
  return face;
}

}  // namespace

// A new player sees every brainrot of the database as a black silhouette named "???" that
// nothing can claim, and the counter 0 of all.
TEST_F(Wiki, ANewPlayerSeesOnlySilhouettes) {
  InventoryPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  const auto& cards = panel->Wiki()->Brainrots()->Icons();
  ASSERT_EQ(cards.size(), 3u);
  for (const auto& card : cards) {
    SCOPED_TRACE(card->ItemConfig()->Id);
    EXPECT_EQ(Face(*card), "card ???");
    EXPECT_TRUE(Shown(*card, "Default/Question"));
    const Engine::Color tint = Part(*card, "Icon")->GetComponent<Engine::UI::Image>()->GetColor();
    EXPECT_EQ(tint.r + tint.g + tint.b, 0.0f);
    EXPECT_FALSE(card->ReadyToLevelUp());
  }
  EXPECT_EQ(cards[0]->GetGameObject()->Name(), "Bonko") << "cards in database order, named by id";
  EXPECT_EQ(cards[2]->GetGameObject()->Name(), "Frigolino");
  EXPECT_EQ(Counter(*panel), "0/3");
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

// What an owned card shows for each stored level and count of copies.
TEST_F(Wiki, AnOwnedCardShowsItsLevelAndWhatItsClaimPays) {
  // clang-format off
  struct Row { int level; int copies; const char* face; bool claimable; float fill; };
  const Row rows[] = {
      {-1,  1, "claim New Brainrot! | Bonko | +25",  true,  0},  // first seen: level 0 is stored
      { 0,  4, "claim New Brainrot! | Bonko | +25",  true,  0},
      { 1,  2, "card Bonko | Common | 2/3",          false, 2.0f / 3},
      { 1,  3, "claim Level Up! | Common > UnCommon | +50",   true,  0},
      { 3,  9, "card Bonko | Rare | 9/10",           false, 0.9f},
      { 5, 50, "claim Level Up! | Legendary > Mythical | +800", true, 0},
      { 6, 50, "card Bonko | Mythical | 50 Collected", false, 1},
      { 6, 70, "card Bonko | Mythical | 70 Collected", false, 1},
      { 6, 49, "card Bonko",                         false, 0},  // left as Open made it
  };
  // clang-format on
  InventoryPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  BrainrotWikiIcon& card = *panel->Wiki()->Brainrots()->Icons()[0];
  for (const Row& row : rows) {
    SCOPED_TRACE("level " + std::to_string(row.level) + ", " + std::to_string(row.copies) + " copies");
    progress->Progress()->LevelUpData->Levels.clear();
    if (row.level >= 0) SetLevel("Bonko", row.level);
    Hold("Bonko", row.copies);
    Reopen();
    EXPECT_EQ(Face(card), row.face);
    EXPECT_EQ(card.ReadyToLevelUp(), row.claimable);
    EXPECT_EQ(levels->GetCurrentLevel("Bonko"), row.level < 0 ? 0 : row.level);
    if (Shown(card, "Default/Quantity")) {
      EXPECT_FLOAT_EQ(Part(card, "Default/Quantity/Fill")->GetComponent<Engine::UI::Image>()->FillAmount(), row.fill);
    }
  }
  EXPECT_EQ(Counter(*panel), "1/3") << "one kind owned, however many copies";
}

// Each claim raises the level by one and pays the reward of the level it was claimed at, once:
// with 3 copies the first claim (25) makes level 1 claimable at once, and its claim pays 50.
// A second press of a claim already taken pays nothing.
TEST_F(Wiki, EachClaimRaisesOneLevelAndPaysItsRewardOnce) {
  Hold("Bonko", 3);
  Hold("Capuccio", 1);
  SetCoins(100);
  InventoryPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  BrainrotWikiIcon& bonko = *panel->Wiki()->Brainrots()->Icons()[0];
  BrainrotWikiIcon& capuccio = *panel->Wiki()->Brainrots()->Icons()[1];

  // clang-format off
  struct Step { BrainrotWikiIcon* card; int presses; int coins; int level; const char* face; };
  const Step steps[] = {
      {&bonko,    1, 125, 1, "claim Level Up! | Common > UnCommon | +50"},
      {&bonko,    1, 175, 2, "card Bonko | UnCommon | 3/5"},
      {&bonko,    1, 175, 2, "card Bonko | UnCommon | 3/5"},
      {&capuccio, 2, 200, 1, "card Capuccio | Common | 1/3"},  // a double tap pays once
  };
  // clang-format on
  for (const Step& step : steps) {
    SCOPED_TRACE(step.face);
    for (int i = 0; i < step.presses; ++i) step.card->OnLevelUp();  // presses before the next frame
    world.runtime().Step();
    EXPECT_EQ(Coins(), step.coins);
    EXPECT_EQ(levels->GetCurrentLevel(step.card->ItemConfig()->Id), step.level);
    EXPECT_EQ(LevelOnDisk(step.card->ItemConfig()->Id), step.level) << "the raised level is on disk";
    EXPECT_EQ(Face(*step.card), step.face);
  }
  EXPECT_EQ(Counter(*panel), "2/3");
}

// The tabs: each opens its own page and takes the selected look; the brainrot page opens first.
TEST_F(Wiki, EachTabOpensItsPage) {
  InventoryPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  const auto& tabs = panel->Panels();
  ASSERT_EQ(tabs.size(), 2u);
  const auto selected = Engine::Resources::Load<Engine::Sprite>("UI/Wiki/TabSelected");
  const auto unselected = Engine::Resources::Load<Engine::Sprite>("UI/Wiki/TabUnselected");
  auto opened = [&] {
    std::string seen;
    for (const OpenPanel& tab : tabs) {
      const std::string button = tab.Panel->GetGameObject()->Name() == "LevelsPage" ? "Levels" : "Brainrots";
      const auto* image = panel->GetTransform()
                              ->Find("Frame/Content/Tabs/" + button)
                              ->GetGameObject()
                              ->GetComponent<Engine::UI::Image>();
      seen += std::string(tab.Panel->GetGameObject()->ActiveInHierarchy() ? "shown" : "hidden") + "/" +
              (image->GetSprite() == selected     ? "selected "
               : image->GetSprite() == unselected ? "unselected "
                                                  : "? ");
    }
    return seen;
  };
  EXPECT_EQ(opened(), "shown/selected hidden/unselected ");
  ASSERT_TRUE(Engine::UI::UIAutomation::Click("[UI]/InventoryPanel(Clone)/Frame/Content/Tabs/Levels"));
  Settle();
  EXPECT_EQ(opened(), "hidden/unselected shown/selected ");
  ASSERT_TRUE(Engine::UI::UIAutomation::Click("[UI]/InventoryPanel(Clone)/Frame/Content/Tabs/Brainrots"));
  Settle();
  EXPECT_EQ(opened(), "shown/selected hidden/unselected ");
}

// A claim whose level cannot be raised (the brainrot left the database while the window was
// open) pays nothing and leaves the card unclaimable.
TEST_F(Wiki, AClaimThatRaisesNoLevelPaysNothing) {
  Hold("Capuccio", 1);
  SetCoins(100);
  InventoryPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  BrainrotWikiIcon& capuccio = *panel->Wiki()->Brainrots()->Icons()[1];
  ASSERT_TRUE(capuccio.ReadyToLevelUp());
  auto renamed = std::make_shared<Configs::BrainrotsConfig>();
  renamed->Id = "Capuccino";
  staticData->Data()->BrainrotDatabase->BrainrotsConfigs[1] = renamed;

  capuccio.OnLevelUp();
  EXPECT_EQ(Coins(), 100);
  EXPECT_FALSE(capuccio.ReadyToLevelUp());
  EXPECT_EQ(levels->GetCurrentLevel("Capuccio"), 0);
  EXPECT_TRUE(log.Contains("Item with ID 'Capuccio' is not available in the database"));
}
