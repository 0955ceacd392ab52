/*
 * Tests the customization window end to end in a small menu scene built from JSON text. The
 * fixture writes the scene, and each test sets the saved preferences and coins it needs, loads the
 * menu, opens the window and taps buttons by path. Results are read from what a player would see,
 * such as worn items, marks and the buy button, and from the stored preferences. The order
 * matters: a preference that should dress the character has to be set before LoadMenu, because the
 * character dresses on its first frame.
 */
#include "game/progression/CustomizeCharacterPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/game/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/BuyItemButton.h"
#include "game/progression/CharacterEquiper.h"
#include "game/progression/CustomizeItemButton.h"
#include "game/progression/CustomizeMaterialItemDataSO.h"
#include "game/progression/EquipMaterialContainer.h"
#include "game/progression/EquipObjectContainer.h"
#include "game/progression/LookTestWorld.h"
#include "game/progression/SelectCustomizeItemsArea.h"
#include "game/shell/Currency/Resource.h"
#include "game/shell/Currency/ResourceSystem.h"

namespace Game::Scripts::CustomizeCharacterSystem::UI {
namespace {

using Engine::PlayerPrefs;
using Kind = CharacterCustomizeItemType;

// An item button of the window: its content item is free, or paid with coins at `price`.
std::string ItemButton(const std::string& area, const std::string& item, int price, bool colour = false) {
  // Components refer to each other by this full path, so area and item must equal the object names
  // in the scene tree.
  const std::string path = "Window/" + area + "/" + item;
  // A free item gets no billing component at all, and the content item below then leaves out its
  // reference to one.
  const std::string billing = price > 0 ? R"({"type": "ResourceBilling", "_resourceType": "Coins", "_price": )" +
                                              std::to_string(price) + "},"
                                        : "";
  // The item's name is used three ways: as the object name, in the unique id (Hair_2 gives
  // test-Hair_2) and as the data asset under Items. The purchase key checked in the tests contains
  // that id.
  return R"({"name": ")" + item + R"(", "components": [{"type": "Button"},
      {"type": "SelectedHighlight", "_highlightImage": ")" +
         path + R"("}, {"type": "Image"},
      {"type": "UniqueID", "_id": "test-)" +
         item + R"("}, )" + billing + R"(
      {"type": "ContentItem", "_type": ")" +
         (price > 0 ? "Paid" : "Free") + R"(", "_uniqueID": ")" + path + "\"" +
         (price > 0 ? R"(, "_resourceBilling": ")" + path + "\"" : "") + R"(},
      {"type": ")" +
         (colour ? "CustomizeItemMaterialButton" : "CustomizeItemObjectButton") + R"(", "contentItem": ")" + path +
         R"(", "lockObject": ")" + path + R"(/Lock",
       "equipedObject": ")" +
         path + R"(/Worn", "customizeItemData": "Items/)" + item + R"("}],
    "children": [{"name": "Lock"}, {"name": "Worn", "active": false}]})";
}

// One string serves as both the tab's name suffix and its slot kind, so Hair gives the object
// TabHair.
std::string Category(const std::string& kind) {
  return R"({"name": "Tab)" + kind + R"(", "components": [{"type": "Button"}, {"type": "Image"},
      {"type": "SelectedHighlight", "_highlightImage": "Window/Tab)" +
         kind + R"("}, {"type": "SelectCategoryButton", "characterCustomizeItemType": ")" + kind + R"("}]})";
}

// Areas start inactive, so one that is visible later was opened by the panel. The comma goes
// before every button but the first, which keeps the list valid JSON.
std::string Area(const std::string& kind, const std::vector<std::string>& buttons) {
  std::string children;
  for (const std::string& button : buttons) children += (children.empty() ? "" : ", ") + button;
  return R"({"name": ")" + kind + R"(", "active": false, "components": [
      {"type": "SelectCustomizeItemsArea", "characterCustomizeItemType": ")" +
         kind + R"("}], "children": [)" + children + "]}";
}

// The main menu's dressable character (the look tests' dummy) and a window of three categories:
// hair (Hair 1 free, Hair 2 for 40 coins, the empty hair), the hair colours (1 free, 2 for 25)
// and the accessories (the empty neck, Neck 3 and Belt 3, all free), with its buy button. The
// window starts hidden, covering the menu page when shown.
class CustomizeWindow : public Testing::LookTestWorld {
 protected:
  // Only writes the scene file; nothing is loaded yet, so a test can still prepare the
  // preferences.
  CustomizeWindow() {
    _world.WriteData("scenes/Menu.json",
                     R"({"objects": [
        {"name": "MenuCharacter", "template": "Dummy", "components": [
          {"type": "CustomizeCharacterService", "characterEquipData": "MenuCharacter",
           "customizeItemObjectsData": "Catalogue", "defaultSkin": "Looks/Default"}]},
        {"name": "MenuPage"},
        {"name": "Window", "active": false, "components": [
          {"type": "CustomizeCharacterPanel", "customizeCharacterService": "MenuCharacter", "coveredMenu": "MenuPage",
           "customizeCategoryButtons": ["Window/TabHair", "Window/TabHairColor", "Window/TabAccessories"],
           "selectCustomizeItemsAreas": ["Window/Hair", "Window/HairColor", "Window/Accessories"],
           "buyItemButton": "Window/Buy"}],
         "children": [)" +
                         Category("Hair") + ", " + Category("HairColor") + ", " + Category("Accessories") + ", " +
                         Area("Hair", {ItemButton("Hair", "Hair_1", 0), ItemButton("Hair", "Hair_2", 40),
                                       ItemButton("Hair", "Hair_Empty", 0)}) +
                         ", " +
                         Area("HairColor", {ItemButton("HairColor", "HairColor_1", 0, true),
                                            ItemButton("HairColor", "HairColor_2", 25, true)}) +
                         ", " +
                         Area("Accessories",
                              {ItemButton("Accessories", "Neck_Empty", 0), ItemButton("Accessories", "Neck_3", 0),
                               ItemButton("Accessories", "Belt_3", 0)}) +
                         R"(,
          {"name": "Buy", "active": false, "components": [{"type": "Button"},
            {"type": "BuyItemButton", "priceText": "Window/Buy/Price", "button": "Window/Buy"}],
           "children": [{"name": "Price", "components": [{"type": "Text"}]}]}]}]})");
  }

  void LoadMenu() {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Menu"));
    _world.runtime().Step();  // the menu character dresses on its first frame
    // The window is still inactive at this point, and the search has to find it all the same.
    panel = _world.runtime().FindObjectOfType<CustomizeCharacterPanel>(true);
    // The scene data sets no equipSound, so the clip is made here, under the name that
    // EquipSoundPlaying asks for.
    panel->equipSound = Engine::AudioClip::Create("Equip", 5000, 1, 1000);
  }
  void Open() {
    panel->Open();
    // The step lets the panel's Start run on the first opening, which selects the first category.
    _world.runtime().Step();
  }
  Engine::GameObject* Object(const std::string& path) const {
    // Paths are relative to the window. A missing object fails the test here with its path,
    // instead of only showing up as a null later.
    Engine::Transform* found = panel->GetTransform()->Find(path);
    EXPECT_NE(found, nullptr) << "no object Window/" << path;
    return found ? found->GetGameObject() : nullptr;
  }
  // Looks at the whole chain of parents, so a mark inside a closed area counts as not shown even
  // when it is active itself.
  bool Shown(const std::string& path) const { return Object(path) && Object(path)->ActiveInHierarchy(); }
  bool WindowShown() const { return panel->GetGameObject()->ActiveInHierarchy(); }
  // Relies on Find passing over inactive objects, so a covered page is simply not found.
  static bool MenuPageShown() { return Engine::GameObject::Find("MenuPage") != nullptr; }
  CustomizeItemButton* Button(const std::string& path) const {
    return Object(path)->GetComponent<CustomizeItemButton>();
  }
  // Invokes the click event directly, with no pointer involved, so a button that is hidden can be
  // tapped too.
  void Tap(const std::string& path) const { Object(path)->GetComponent<Engine::UI::Button>()->OnClick().Invoke(); }
  static std::string Wears(Kind kind) {
    auto& character = *Engine::GameObject::Find("MenuCharacter")->GetComponent<CharacterEquipData>();
    // Reads the object on the character itself rather than the saved id, so a try-on and a saved
    // item can be told apart.
    CustomizeItemObject* shown = character.ObjectContainerOf(kind)->CurrentItemObject();
    return shown ? shown->CustomizeItemData()->Name() : "none";
  }
  static bool EquipSoundPlaying() { return ORBEX::AudioController::IsSoundPlaying("Equip", ORBEX::StreamGroup::FX); }
  static void SilenceSounds() { ORBEX::AudioController::Release(ORBEX::StreamGroup::FX); }
  static GameResources::Resource& Coins() {
    return *GameResources::ResourceSystem::GetResource(GameResources::ResourceType::Coins);
  }

  CustomizeCharacterPanel* panel = nullptr;
};

TEST_F(CustomizeWindow, TheFirstOpenShowsTheFirstCategoryWithTheSavedItemWornAndSounded) {
  // Both values are needed: the first makes Hair 2 the saved look, the second marks it as owned,
  // so the window treats it as available and not as a try-on.
  PlayerPrefs::SetInt("CustomizeItem_Hair", 2);
  PlayerPrefs::SetInt("Content Item - test-Hair_2", 1);  // bought earlier
  LoadMenu();
  // The character is dressed by loading alone, before the window opens, and silently, as the next
  // check shows.
  ASSERT_EQ(Wears(Kind::Hair), "Hair_2");
  EXPECT_FALSE(EquipSoundPlaying());
  Open();
  EXPECT_TRUE(WindowShown());
  EXPECT_FALSE(MenuPageShown()) << "the window covers the menu page";
  EXPECT_TRUE(Shown("Hair"));
  EXPECT_FALSE(Shown("HairColor"));
  EXPECT_FALSE(Shown("Accessories"));
  EXPECT_TRUE(Button("Hair/Hair_2")->IsSelected());
  EXPECT_FALSE(Button("Hair/Hair_1")->IsSelected());
  EXPECT_TRUE(Shown("Hair/Hair_2/Worn"));
  EXPECT_FALSE(Shown("Hair/Hair_2/Lock"));
  // The forced selection of the saved item takes the same path as a tap, so it sounds as well.
  EXPECT_TRUE(EquipSoundPlaying());
  EXPECT_FALSE(Shown("Buy"));

  // Tapping the selected item again neither sounds nor dresses: a look put on meanwhile stays.
  SilenceSounds();
  // A separate equiper changes the hair behind the window's back. If the next tap dressed the
  // character again, Hair 2 would return.
  CharacterEquiper(*Engine::GameObject::Find("MenuCharacter")->GetComponent<CharacterEquipData>(), *Catalogue())
      .ForceEquip(*Data("Hair_1"));
  Tap("Hair/Hair_2");
  EXPECT_FALSE(EquipSoundPlaying());
  EXPECT_EQ(Wears(Kind::Hair), "Hair_1");

  panel->Close();
  EXPECT_FALSE(WindowShown());
  EXPECT_TRUE(MenuPageShown());
}

TEST_F(CustomizeWindow, ALockedItemIsTriedOnWithItsPriceOfferedAndNeverSaved) {
  // Both categories get a saved free item, so each has something to select when it opens.
  PlayerPrefs::SetInt("CustomizeItem_Hair", 1);
  PlayerPrefs::SetInt("CustomizeItem_HairColor", 1);
  LoadMenu();
  Open();
  EXPECT_TRUE(Shown("Hair/Hair_2/Lock"));
  Tap("TabHairColor");  // visited once: its saved colour stays selected, so coming back taps nothing
  Tap("TabHair");

  Tap("Hair/Hair_2");
  EXPECT_EQ(Wears(Kind::Hair), "Hair_2") << "tried on";
  // The character shows Hair 2 while the stored id is still 1, which is the difference between
  // trying on and equipping.
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_Hair"), 1) << "not saved";
  EXPECT_TRUE(Shown("Buy"));
  EXPECT_EQ(panel->buyItemButton->Offered(), Button("Hair/Hair_2"));
  // Searches for the number alone, so the test does not depend on how the price text is laid out.
  EXPECT_NE(panel->buyItemButton->priceText->GetText().find("40"), std::string::npos);
  EXPECT_FALSE(Shown("Hair/Hair_2/Worn")) << "a try-on is not worn";

  // Another category hides the offer (its saved item, selected already, is not tapped again)
  // and selects only its own saved item.
  Tap("TabHairColor");
  EXPECT_FALSE(Shown("Buy"));
  EXPECT_FALSE(Shown("Hair"));
  EXPECT_TRUE(Button("HairColor/HairColor_1")->IsSelected());
  EXPECT_EQ(Wears(Kind::Hair), "Hair_2") << "the try-on stays until its category opens again";

  // Coming back puts the saved hair on again.
  Tap("TabHair");
  // Hair 2 was the selected button, so forcing Hair 1 is a real change: it raises the event and
  // dresses the character again.
  EXPECT_EQ(Wears(Kind::Hair), "Hair_1");
  EXPECT_TRUE(Button("Hair/Hair_1")->IsSelected());
  EXPECT_FALSE(Button("Hair/Hair_2")->IsSelected());
  EXPECT_FALSE(Shown("Buy"));
}

TEST_F(CustomizeWindow, BuyingTakesThePriceOnceAndEquipsAndSavesOnlyWhenAffordable) {
  struct Case {
    int coins;
    bool bought;
  };
  // clang-format off
  const Case cases[] = {
      {100, true},
      {39, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE("coins " + std::to_string(c.coins));
    // Clears the purchase made by the first case; without it Hair 2 would already be owned in the
    // second.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("CustomizeItem_Hair", 1);
    Coins().SetCount(c.coins);
    LoadMenu();
    Open();
    Tap("Hair/Hair_2");
    Tap("Buy");
    // After a successful purchase the button is hidden, but Tap still reaches it, so this checks
    // that the offer itself cannot be paid twice.
    Tap("Buy");  // a second tap of a bought item's offer (or an unaffordable one) takes nothing more
    EXPECT_EQ(Coins().Count(), c.bought ? c.coins - 40 : c.coins);
    EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_Hair"), c.bought ? 2 : 1);
    EXPECT_EQ(PlayerPrefs::HasKey("Content Item - test-Hair_2"), c.bought);
    // The offer, the lock and the worn mark change together: a purchase clears the first two and
    // sets the third, and a refusal leaves all three as they were.
    EXPECT_EQ(Shown("Buy"), !c.bought);
    EXPECT_EQ(Shown("Hair/Hair_2/Lock"), !c.bought);
    EXPECT_EQ(Shown("Hair/Hair_2/Worn"), c.bought);
    // Holds in both cases, since an unaffordable item stays on as a try-on; only the saved id
    // differs.
    EXPECT_EQ(Wears(Kind::Hair), "Hair_2");
    EXPECT_TRUE(Button("Hair/Hair_2")->IsSelected());
  }
}

TEST_F(CustomizeWindow, AccessorySlotsAreSelectedEachOnTheirOwnAndUnknownSavedIdsSelectNothing) {
  // Set before loading, so the belt is part of the look the character starts with.
  PlayerPrefs::SetInt("CustomizeItem_AccessoryItem_Belt", 3);
  LoadMenu();
  // Set after loading, so only the window meets the unknown id, not the character dressing on its
  // first frame.
  PlayerPrefs::SetInt("CustomizeItem_AccessoryItem_Neck", 7);  // no button has it
  Open();
  Tap("TabAccessories");
  EXPECT_TRUE(Button("Accessories/Belt_3")->IsSelected());
  EXPECT_FALSE(Button("Accessories/Neck_3")->IsSelected());
  // An id without a button does not fall back to the empty item.
  EXPECT_FALSE(Button("Accessories/Neck_Empty")->IsSelected());

  Tap("Accessories/Neck_3");
  EXPECT_TRUE(Button("Accessories/Neck_3")->IsSelected());
  EXPECT_TRUE(Button("Accessories/Belt_3")->IsSelected()) << "the belt is another slot's";
  // The unknown 7 is replaced by the tapped item's id, while the belt's own key keeps its 3.
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_AccessoryItem_Neck"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_AccessoryItem_Belt"), 3);

  Tap("Accessories/Neck_Empty");
  EXPECT_FALSE(Button("Accessories/Neck_3")->IsSelected());
  // Choosing the empty item is saved as well: it writes -1 over the 3 stored above.
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_AccessoryItem_Neck"), -1);
}

TEST_F(CustomizeWindow, ColourItemsAreTriedOnAndBoughtLikeObjects) {
  PlayerPrefs::SetInt("CustomizeItem_HairColor", 1);
  // Enough for the colour's price of 25, with 5 left over for the check below.
  Coins().SetCount(30);
  LoadMenu();
  Open();
  Tap("TabHairColor");
  Tap("HairColor/HairColor_2");
  auto& character = *Engine::GameObject::Find("MenuCharacter")->GetComponent<CharacterEquipData>();
  // A colour has no item object to name, so the try-on is checked by comparing the material's main
  // colour with the item data's.
  EXPECT_EQ(character.MaterialContainerOf(Kind::HairColor)->CustomMaterial()->MainColor(),
            Data<CustomizeMaterialItemDataSO>("HairColor_2")->GetColor());
  // The try-on has changed the material, but the saved colour is still the first one until the
  // purchase below.
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_HairColor"), 1);
  Tap("Buy");
  EXPECT_EQ(Coins().Count(), 5);
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_HairColor"), 2);
}

}  // namespace
}  // namespace Game::Scripts::CustomizeCharacterSystem::UI
