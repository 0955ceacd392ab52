// The display components as the game's templates set them up: counters, price labels and icons.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/Currency/PriceTextSetter.h"
#include "game/shell/Currency/ResourceBilling.h"
#include "game/shell/Currency/ResourceIconView.h"
#include "game/shell/Currency/ResourceSystem.h"
#include "game/shell/Currency/ResourceView.h"
#include "game/shell/Currency/ResourceViewByInfo.h"
#include "game/shell/Currency/TextResourceView.h"

using namespace GameResources;
using Engine::GameObject;
using Engine::Testing::TestWorld;
using Engine::UI::Text;

namespace {

// Reads in binary mode so that the PNG bytes reach the test world unaltered. A file that can't be
// opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A template with one labelled object per row of components, made live, started and stepped.
class CurrencyViews : public ::testing::Test {
 protected:
  // Copies both currency icons from the source tree into the test world's own data, because the
  // icon test loads them as sprites through the normal resource path. This happens before a test
  // body runs, so templates made by Make can already refer to them.
  CurrencyViews() {
    for (const char* name : {"Coins", "Diamonds"})
      world.WriteData(std::string("resources/ResourceIcons/") + name + ".png",
                      ReadFile(std::filesystem::path(TC_SOURCE_DIR) / "data/resources/ResourceIcons" /
                               (std::string(name) + ".png")));
  }
  // Each call writes a template under a new number (Shop1, Shop2, ...), so a load by name can't
  // meet an earlier template. The one Step after instantiation lets the components start, which is
  // why tests can check start-time text straight away. The result is null when the template
  // doesn't load, so callers assert on it first.
  GameObject* Make(const std::string& objects) {
    world.WriteData("resources/Prefabs/Shop" + std::to_string(++made) + ".json", "{\"objects\": [" + objects + "]}");
    auto shop = Engine::Resources::Load<Engine::GameObjectTemplate>("Prefabs/Shop" + std::to_string(made));
    GameObject* root = shop ? Engine::Instantiate(*shop) : nullptr;
    world.runtime().Step();
    return root;
  }
  // Reads the text of the child at path; a path that isn't found falls back to the root object,
  // which must then carry a Text itself.
  static std::string Shown(GameObject* root, const std::string& path) {
    GameObject* object = root->GetTransform()->Find(path) ? root->GetTransform()->Find(path)->GetGameObject() : root;
    return object->GetComponent<Text>()->GetText();
  }
  Resource& Coins() { return *ResourceSystem::GetResource(ResourceType::Coins); }

  TestWorld world;
  int made = 0;
};

// A label named NAME under the root "Shop" showing "-", with the given extra component.
std::string Label(const std::string& name, const std::string& component = "") {
  // The extra component goes after the Text in the same list, with a comma only when there is one:
  // an empty argument gives a plain label, as for "World" below.
  return R"({"name": ")" + name + R"(", "parent": "Shop", "components": [{"type": "RectTransform"},
      {"type": "Text", "text": "-"})" +
         (component.empty() ? "" : ", " + component) + "]}";
}

}  // namespace

// The rows include the edges of the range: zero is printed as a digit rather than left blank, and
// the largest int is written in full without grouping.
TEST(TextResourceView, AnAmountIsFollowedByItsCurrencysInlineSprite) {
  // clang-format off
  struct Row { int amount; ResourceType type; const char* text; };
  const std::vector<Row> rows = {
      {100,     ResourceType::Coins,    "100 <sprite name=\"Coins\">"},
      {0,       ResourceType::Diamonds, "0 <sprite name=\"Diamonds\">"},
      {INT_MAX, ResourceType::Coins,    "2147483647 <sprite name=\"Coins\">"},
  };
  // clang-format on
  for (const Row& row : rows) EXPECT_EQ(TextResourceView::GetText(row.amount, row.type), row.text);
}

// Three views differ in their switches: "Coins" starts with an update and adds the sprite, "Plain"
// skips the start update, and "Frozen" ignores change events. Comparing them after the same
// changes separates the effect of each switch.
TEST_F(CurrencyViews, CountersShowTheAmountAtStartAndFollowEveryChangeUntilDestroyed) {
  GameObject* shop = Make(R"({"name": "Shop"},)" +
                          Label("Coins", R"({"type": "ResourceView", "_text": "Shop/Coins", "_withSprite": true})") +
                          "," + Label("Plain", R"({"type": "ResourceView", "_resourceType": "Diamonds",
                                             "_text": "Shop/Plain", "_isUpdateOnStart": false})") +
                          "," + Label("Frozen", R"({"type": "ResourceView", "_text": "Shop/Frozen",
                                              "_updateTextByEvent": false})"));
  ASSERT_TRUE(shop);
  EXPECT_EQ(Shown(shop, "Coins"), "100 <sprite name=\"Coins\">");
  EXPECT_EQ(Shown(shop, "Plain"), "-") << "no amount before the first change without the start update";
  EXPECT_EQ(Shown(shop, "Frozen"), "100");

  // The coins begin at 100, so this makes 125; the diamonds go from 0 to 3.
  Coins().Add(25);
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(3);
  EXPECT_EQ(Shown(shop, "Coins"), "125 <sprite name=\"Coins\">");
  EXPECT_EQ(Shown(shop, "Plain"), "3");
  EXPECT_EQ(Shown(shop, "Frozen"), "100") << "a view that ignores events waits for a forced update";
  ResourceView::ForceUpdateAll();
  EXPECT_EQ(Shown(shop, "Frozen"), "125");

  // Another currency is shown from its next change on.
  auto* coins = shop->GetTransform()->Find("Coins")->GetGameObject()->GetComponent<ResourceView>();
  // Changing the type moves the subscription but doesn't repaint, so the label keeps the old coin
  // text until a diamond change or a forced update.
  coins->SetType(ResourceType::Diamonds);
  EXPECT_EQ(Shown(shop, "Coins"), "125 <sprite name=\"Coins\">");
  Coins().Add(1);
  EXPECT_EQ(Shown(shop, "Coins"), "125 <sprite name=\"Coins\">") << "it no longer follows the coins";
  coins->ForceUpdateTextCount();
  EXPECT_EQ(Shown(shop, "Coins"), "3 <sprite name=\"Diamonds\">");

  // Taken after the type change above, when "Frozen" is the one view of this shop still on the
  // coins. Destroying the shop must therefore lower the count by exactly one, which also shows
  // that a view ignoring events is still subscribed.
  const std::size_t listening = Coins().OnCountUpdate().Count();
  Engine::Object::DestroyImmediate(shop);
  EXPECT_EQ(Coins().OnCountUpdate().Count(), listening - 1) << "the frozen view let go of the coins";
  EXPECT_EQ(ResourceView::OnForceUpdateAll().Count(), 0u);
  // Nothing is left to compare here: these two calls check that neither event reaches a destroyed
  // view.
  Coins().Add(1);
  ResourceView::ForceUpdateAll();
}

// Covers one setter writing two labels, one that waits for the first price change, and one with no
// label at all, all listening to the billing on the root.
TEST_F(CurrencyViews, PriceLabelsShowThePriceAtStartAndAtEveryChange) {
  GameObject* shop = Make(
      R"({"name": "Shop", "components": [{"type": "ResourceBilling", "_resourceType": "Coins", "_price": 30}]},)" +
      Label("Price", R"({"type": "PriceTextSetter", "_resourceBilling": "Shop", "_text": "Shop/Price",
                         "_worldText": "Shop/World"})") +
      "," + Label("World") + "," +
      Label("Late", R"({"type": "PriceTextSetter", "_resourceBilling": "Shop", "_text": "Shop/Late",
                        "_isSetPriceOnStart": false})") +
      "," + Label("Unset", R"({"type": "PriceTextSetter", "_resourceBilling": "Shop"})"));
  ASSERT_TRUE(shop);
  EXPECT_EQ(Shown(shop, "Price"), "30");
  EXPECT_EQ(Shown(shop, "World"), "30");
  EXPECT_EQ(Shown(shop, "Late"), "-");
  EXPECT_EQ(Shown(shop, "Unset"), "-") << "a setter without a label writes nowhere";

  auto* billing = shop->GetComponent<ResourceBilling>();
  billing->SetPrice(45);
  EXPECT_EQ(Shown(shop, "Price"), "45");
  EXPECT_EQ(Shown(shop, "World"), "45");
  EXPECT_EQ(Shown(shop, "Late"), "45");

  // Only the setters' objects are destroyed; the billing and the "World" label live on. The
  // listener count can then reach zero only if each setter removed itself, including "Unset",
  // which subscribes although it has nowhere to write.
  Engine::Object::DestroyImmediate(shop->GetTransform()->Find("Price")->GetGameObject());
  Engine::Object::DestroyImmediate(shop->GetTransform()->Find("Late")->GetGameObject());
  Engine::Object::DestroyImmediate(shop->GetTransform()->Find("Unset")->GetGameObject());
  EXPECT_EQ(billing->OnPriceChanged().Count(), 0u);
  // "World" was written by the setter on "Price", so it stays at 45 while the price moves to 50.
  billing->SetPrice(50);
  EXPECT_EQ(Shown(shop, "World"), "45") << "a destroyed setter no longer writes";
}

TEST_F(CurrencyViews, IconsShowTheirCurrencyAndNeverNone) {
  GameObject* shop = Make(
      R"({"name": "Shop"},
         {"name": "Icon", "parent": "Shop", "components": [{"type": "RectTransform"}, {"type": "Image"},
             {"type": "ResourceIconView", "resourceType": "Coins", "image": "Shop/Icon"}]},
         {"name": "Reward", "parent": "Shop", "components": [{"type": "RectTransform"}, {"type": "Text"},
             {"type": "Image"}, {"type": "ResourceViewByInfo", "count": "Shop/Reward", "icon": "Shop/Reward"}]})");
  ASSERT_TRUE(shop);
  auto* image = shop->GetTransform()->Find("Icon")->GetGameObject()->GetComponent<Engine::UI::Image>();
  auto* view = shop->GetTransform()->Find("Icon")->GetGameObject()->GetComponent<ResourceIconView>();
  // The checks below compare sprite pointers, so they rely on a repeated load of one path
  // returning the same object.
  const auto coin = Engine::Resources::Load<Engine::Sprite>("ResourceIcons/Coins");
  const auto diamond = Engine::Resources::Load<Engine::Sprite>("ResourceIcons/Diamonds");
  ASSERT_TRUE(coin && diamond);
  EXPECT_EQ(image->GetSprite(), coin);
  EXPECT_EQ(view->CurrentViewResourceType(), ResourceType::Coins);

  // None is ignored in both overloads, even when a sprite is passed along with it, so the coin
  // stays in place.
  view->ChangeResourceType(ResourceType::None);
  EXPECT_EQ(image->GetSprite(), coin);
  view->ChangeResourceType(ResourceType::None, diamond);
  EXPECT_EQ(image->GetSprite(), coin);
  view->ChangeResourceType(ResourceType::Diamonds);
  EXPECT_EQ(image->GetSprite(), diamond);
  EXPECT_EQ(view->CurrentViewResourceType(), ResourceType::Diamonds);
  view->ChangeResourceImage(coin);
  EXPECT_EQ(image->GetSprite(), coin);
  EXPECT_EQ(view->CurrentViewResourceType(), ResourceType::Diamonds) << "only the picture changes";

  // Count label and icon sit on the same object here, so both fields name "Shop/Reward" and each
  // picks out its own component type.
  auto* reward = shop->GetTransform()->Find("Reward")->GetGameObject()->GetComponent<ResourceViewByInfo>();
  reward->SetResourceInfo(ResourceType::Diamonds, 15);
  EXPECT_EQ(reward->CurrentResourceViewInfo(), (ResourceViewInfo{ResourceType::Diamonds, 15}));
  EXPECT_EQ(Shown(shop, "Reward"), "15");
  EXPECT_EQ(reward->GetComponent<Engine::UI::Image>()->GetSprite(), diamond);
}
