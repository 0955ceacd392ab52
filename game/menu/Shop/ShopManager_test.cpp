// The shop page as shipped (Prefabs/UI/ShopPage): trades confirmed in the trade panel, the
// not-enough panel, and rewarded items paid by the ad stand-in only for an ad watched to its end.
#include "game/menu/Shop/ShopManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/ORBEXSettings.h"
#include "game/shell/Currency/ResourceSystem.h"

using namespace Game::Scripts::Menu::Shop;
using Engine::Sdk::AdMediation;
using Engine::Sdk::AdShowOutcome;
using Engine::Sdk::AdShowResult;
using Engine::Sdk::AdType;
using GameResources::ResourceSystem;
using GameResources::ResourceType;

namespace {

namespace fs = std::filesystem;

class ShopPage : public ::testing::Test {
 protected:
  ShopPage() {
    const fs::path shipped = fs::path(TC_SOURCE_DIR) / "data" / "resources";
    for (const char* folder : {"Prefabs/UI", "UI", "ResourceIcons", "InlineSprites"}) {
      fs::create_directories(world.DataDir() / "resources" / folder);
      fs::copy(shipped / folder, world.DataDir() / "resources" / folder,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    world.WriteData("scenes/Menu.json", R"({"objects": [{"name": "Logo"}]})");
    auto& ads = Engine::Sdk::SdkSettings::Current().ads;
    ads.initLatency = 0.5f;
    ads.loadLatency = 1.0f;
    ads.showLength = 3.0f;
    ads.pauseGameWhileFullscreen = false;
    ORBEX::ORBEXSettings::settings().interstitial_ad_startup_delay = false;
  }

  void SetUp() override {
    ASSERT_NE(Engine::SceneManager::LoadSceneNow("Menu"), nullptr);
    auto page = Engine::Resources::Load<Engine::GameObjectTemplate>("Prefabs/UI/ShopPage");
    ASSERT_NE(page, nullptr);
    root = Engine::Instantiate(*page);
    shop = root->GetComponent<ShopManager>();
    ASSERT_NE(shop, nullptr);
    world.runtime().Step();
    shop->Open();
    world.runtime().Step();
  }

  Engine::GameObject* At(const std::string& path) {
    Engine::Transform* found = root->GetTransform()->Find(path);
    return found ? found->GetGameObject() : nullptr;
  }
  bool Shown(const std::string& path) {
    Engine::GameObject* object = At(path);
    return object && object->ActiveInHierarchy();
  }
  void Press(const std::string& path) {
    Engine::GameObject* object = At(path);
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(object->GetComponent<Engine::UI::Button>()->Press()) << path;
  }
  std::string TextAt(const std::string& path) { return At(path)->GetComponent<Engine::UI::Text>()->GetText(); }
  static GameResources::Resource& Amount(ResourceType type) { return *ResourceSystem::GetResource(type); }
  void StartAds() {
    ORBEX::AdsManager::CreateManager();
    world.runtime().RunFor(2.0f);
  }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  Engine::GameObject* root = nullptr;
  ShopManager* shop = nullptr;
};

}  // namespace

// A trade asks first; applied with enough of the paying currency it takes the price and gives
// the amount bought; without enough it shows the not-enough panel and changes nothing.
TEST_F(ShopPage, ATradePaysOnlyWhatThePlayerHolds) {
  // clang-format off
  struct Row { const char* item; int coins; int diamonds; const char* shown; int coinsAfter; int diamondsAfter;
               bool notEnough; };
  const Row rows[] = {
      {"CoinsToDiamonds",     500,  0, "500 > 5",   0,    5,  false},  // exactly the price: 0 left
      {"CoinsToDiamonds",     620,  2, "500 > 5",   120,  7,  false},
      {"CoinsToDiamonds",     499,  0, "500 > 5",   499,  0,  true},
      {"CoinsToManyDiamonds", 1000, 1, "1000 > 12", 0,    13, false},
      {"DiamondsToCoins",     10,   10, "10 > 800", 810,  0,  false},
      {"DiamondsToCoins",     900,  9, "10 > 800",  900,  9,  true},
  };
  // clang-format on
  const auto coinBack = Engine::Resources::Load<Engine::Sprite>("UI/Shop/CoinBack");
  const auto diamondBack = Engine::Resources::Load<Engine::Sprite>("UI/Shop/DiamondBack");
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.item) + " with " + std::to_string(row.coins) + " coins, " +
                 std::to_string(row.diamonds) + " diamonds");
    Amount(ResourceType::Coins).SetCount(row.coins);
    Amount(ResourceType::Diamonds).SetCount(row.diamonds);
    Press("Page/Frame/Content/Trades/" + std::string(row.item) + "/Trade");
    ASSERT_TRUE(Shown("Page/Trade/Box"));
    EXPECT_EQ(TextAt("Page/Trade/Box/Left/Count") + " > " + TextAt("Page/Trade/Box/Right/Count"), row.shown);
    const bool coinsFirst = shop->TradePanel()->CurrentTrade().fromResources == ResourceType::Coins;
    EXPECT_EQ(At("Page/Trade/Box/Left")->GetComponent<Engine::UI::Image>()->GetSprite(),
              coinsFirst ? coinBack : diamondBack);
    EXPECT_EQ(At("Page/Trade/Box/Right")->GetComponent<Engine::UI::Image>()->GetSprite(),
              coinsFirst ? diamondBack : coinBack);

    Press("Page/Trade/Box/Apply");
    EXPECT_EQ(Amount(ResourceType::Coins).Count(), row.coinsAfter);
    EXPECT_EQ(Amount(ResourceType::Diamonds).Count(), row.diamondsAfter);
    EXPECT_EQ(Shown("Page/Trade/NotEnough/Box"), row.notEnough);
    EXPECT_EQ(Shown("Page/Trade/Box"), row.notEnough) << "a trade done hides the panel";
    if (row.notEnough) Press("Page/Trade/NotEnough/Box/Ok");
    EXPECT_FALSE(Shown("Page/Trade"));
    EXPECT_FALSE(shop->TradePanel()->IsNotEnoughShown()) << "the next trade opens without the warning";
  }
}

// Cancel leaves the amounts; a trade of one currency for itself first takes, then gives.
TEST_F(ShopPage, CancelChangesNothingAndASelfTradeTakesBeforeItGives) {
  Amount(ResourceType::Coins).SetCount(700);
  Press("Page/Frame/Content/Trades/CoinsToDiamonds/Trade");
  Press("Page/Trade/Box/Cancel");
  EXPECT_FALSE(Shown("Page/Trade"));
  EXPECT_EQ(Amount(ResourceType::Coins).Count(), 700);

  TradeResourcesPanel& panel = *shop->TradePanel();
  panel.Trade({ResourceType::Coins, 700, ResourceType::Coins, 50});
  panel.ApplyTrade();
  EXPECT_EQ(Amount(ResourceType::Coins).Count(), 50);
  panel.Trade({ResourceType::Coins, 51, ResourceType::Coins, 500});
  panel.ApplyTrade();
  EXPECT_EQ(Amount(ResourceType::Coins).Count(), 50) << "50 cannot pay 51, even to get 500 back";
  EXPECT_TRUE(panel.IsNotEnoughShown());
}

// Each rewarded ad watched to its end pays the item's amount once, and the item takes the next
// ad; an ad closed early or one that fails to show pays nothing. Presses while the item's ad is
// on do not join it: one ad, one payment.
TEST_F(ShopPage, ARewardedItemPaysOncePerWatchedAd) {
  StartAds();
  Amount(ResourceType::Coins).SetCount(0);
  Amount(ResourceType::Diamonds).SetCount(0);
  // clang-format off
  struct Row { const char* item; AdShowResult outcome; int presses; int coins; int diamonds; };
  const Row rows[] = {
      {"CoinsSmall", AdShowResult::Watched,     1, 100, 0},
      {"CoinsSmall", AdShowResult::Watched,     1, 200, 0},  // again, for the next ad
      {"CoinsBig",   AdShowResult::ClosedEarly, 1, 200, 0},
      {"CoinsBig",   AdShowResult::FailToShow,  1, 200, 0},
      {"CoinsBig",   AdShowResult::Watched,     3, 450, 0},  // pressed three times during one ad
      {"Diamonds",   AdShowResult::Watched,     1, 450, 5},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.item) + ", " + std::to_string(static_cast<int>(row.outcome)) + ", " +
                 std::to_string(row.presses) + " presses");
    AdMediation::ScriptShow(AdType::Rewarded, AdShowOutcome{row.outcome, 1.0f});
    const std::string button = "Page/Frame/Content/Rewards/" + std::string(row.item) + "/Watch";
    Press(button);
    world.runtime().RunFrames(2);
    for (int i = 1; i < row.presses; ++i) Press(button);
    world.runtime().RunFor(3.0f);  // the ad ends and the next one loads
    EXPECT_EQ(Amount(ResourceType::Coins).Count(), row.coins);
    EXPECT_EQ(Amount(ResourceType::Diamonds).Count(), row.diamonds);
  }
}

// The page starts hidden, opens on Open and closes on its close button with the trade panel.
TEST_F(ShopPage, ThePageOpensAndClosesWithItsTradePanel) {
  EXPECT_TRUE(shop->IsOpen());
  EXPECT_EQ(TextAt("Page/Frame/Content/Rewards/CoinsBig/Count"), "250");
  EXPECT_EQ(TextAt("Page/Frame/Content/Trades/DiamondsToCoins/To/Count"), "800");
  Press("Page/Frame/Content/Trades/CoinsToDiamonds/Trade");
  Press("Page/Frame/Close");
  EXPECT_FALSE(shop->IsOpen());
  EXPECT_FALSE(Shown("Page/Trade"));
  shop->Open();
  EXPECT_TRUE(shop->IsOpen());
  EXPECT_FALSE(Shown("Page/Trade"));
}
