/*
 * Opens a small menu scene and checks the two components that dress its figures: the service that
 * restores the saved look and the bundle that hands looks to mannequins. The constructor writes
 * the looks and the scene as resource files, OpenMenu loads the scene and steps the runtime, and
 * Shown reads back what a named figure wears. Saved choices have to be in PlayerPrefs before
 * OpenMenu, because the dressing happens inside it.
 */
#include "game/progression/StartCharactersBundle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/progression/LookTestWorld.h"
#include "game/progression/Menu/CustomizeCharacterService.h"

namespace Game::Scripts::CustomizeCharacterSystem {
namespace {

using Engine::PlayerPrefs;
using Kind = CharacterCustomizeItemType;

// A menu of the look tests' dummies: the menu character and three mannequins, with two
// candidate looks (a haircut, a hat) for the mannequins.
class MenuLooks : public Testing::LookTestWorld {
 protected:
  // The two looks share no slot: one brings hair and its colour, the other a hat and a neck scarf.
  // Checking hair and headdress is therefore enough to tell which one a mannequin got.
  MenuLooks() {
    _world.WriteData("resources/Looks/Spiky.json", R"({"type": "FullCharacterSkinDataSO",
        "itemsDataSO": ["Items/Hair_2", "Items/HairColor_2"]})");
    _world.WriteData("resources/Looks/Hatted.json", R"({"type": "FullCharacterSkinDataSO",
        "itemsDataSO": ["Items/Headdress_1", "Items/Neck_3"]})");
    _world.WriteData("scenes/Menu.json", R"({"objects": [
        {"name": "MenuCharacter", "template": "Dummy"},
        {"name": "M1", "template": "Dummy"}, {"name": "M2", "template": "Dummy"}, {"name": "M3", "template": "Dummy"},
        {"name": "Looks", "components": [
          {"type": "CustomizeCharacterService", "characterEquipData": "MenuCharacter",
           "customizeItemObjectsData": "Catalogue", "defaultSkin": "Looks/Default"},
          {"type": "StartCharactersBundle", "manekens": ["M1", "M2", "M3"],
           "fullCharacterSkinDataSos": ["Looks/Spiky", "Looks/Hatted"], "customizeItemObjectsData": "Catalogue"}]}]})");
  }
  // A failed ASSERT_TRUE returns from this helper without the step, but it does not end the
  // calling test.
  void OpenMenu() {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Menu"));
    _world.runtime().Step();  // past the first frame, where both dress
  }
  // Dereferences both lookups unchecked, so the name must belong to a figure in the loaded scene.
  static CharacterEquipData& Figure(const std::string& name) {
    return *Engine::GameObject::Find(name)->GetComponent<CharacterEquipData>();
  }
  static std::string Shown(const std::string& name, Kind kind) {
    CustomizeItemObject* shown = Figure(name).ObjectContainerOf(kind)->CurrentItemObject();
    return shown ? shown->CustomizeItemData()->Name() : "none";
  }
};

TEST_F(MenuLooks, TheMenuCharacterWearsTheSavedLookFilledFromItsDefault) {
  // The saved state mixes a valid hat and belt with a haircut id that cannot be found, and leaves
  // the hair colour unset, so both ways of falling back to the default are covered.
  PlayerPrefs::SetInt("CustomizeItem_Headdress", 1);
  PlayerPrefs::SetInt("CustomizeItem_AccessoryItem_Belt", 3);
  PlayerPrefs::SetInt("CustomizeItem_Hair", 9);  // no longer in the catalogue
  OpenMenu();
  EXPECT_EQ(Shown("MenuCharacter", Kind::Headdress), "Headdress_1");
  EXPECT_EQ(Shown("MenuCharacter", Kind::Hair), "none") << "the hat, put on after the default hair, takes it off";
  // Hair 9 is replaced by the default haircut, whose id 1 is saved. The hat then takes that
  // haircut off the figure, yet the saved id stays 1.
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_Hair"), 1) << "the default saved over the lost id";
  // No colour was saved beforehand, so this 1 comes from the default look.
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_HairColor"), 1);
  auto* belt = Figure("MenuCharacter").AccessoryContainer()->ContainerOf(AccessoryType::Belt)->CurrentItemObject();
  ASSERT_NE(belt, nullptr);
  EXPECT_EQ(belt->CustomizeItemData()->Name(), "Belt_3");

  auto* service = Engine::GameObject::Find("Looks")->GetComponent<CustomizeCharacterService>();
  ASSERT_NE(service->CharacterEquiper(), nullptr);
  EXPECT_EQ(service->CharacterEquiper(), service->CharacterEquiper()) << "one equiper, kept for the window";
  // Equipping through the service's equiper also saves the choice, which the next line reads back
  // as id 2.
  service->CharacterEquiper()->Equip(*Data("Hair_2"));
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_Hair"), 2);
}

TEST_F(MenuLooks, TwoLooksDressTwoOfThreeMannequinsOnceEachInRandomOrder) {
  std::set<std::string> firstLooks;
  // With two equally likely orders, twelve rounds show the same first look throughout with a
  // chance of 2 / 4096, about 0.05 %.
  for (int round = 0; round < 12; ++round) {
    OpenMenu();
    std::vector<std::string> looks;
    // Looks are handed out in list order and there are two of them, so M1 and M2 are dressed and
    // M3 is not reached.
    for (const char* name : {"M1", "M2"}) {
      const bool hatted = Shown(name, Kind::Headdress) == "Headdress_1";
      const bool spiky = Shown(name, Kind::Hair) == "Hair_2";
      // Unequal flags mean exactly one is true, so this fails both for a mannequin left undressed
      // and for one wearing parts of both looks.
      EXPECT_NE(hatted, spiky) << name << " wears exactly one of the looks";
      looks.push_back(hatted ? "Hatted" : "Spiky");
    }
    EXPECT_NE(looks[0], looks[1]) << "each look once";
    EXPECT_EQ(Shown("M3", Kind::Hair), "none") << "the third keeps its own look";
    EXPECT_EQ(Shown("M3", Kind::Headdress), "none");
    // Noting M1's look is enough, since M2 has the other one.
    firstLooks.insert(looks[0]);
  }
  EXPECT_EQ(firstLooks.size(), 2u) << "the order is drawn";
}

}  // namespace
}  // namespace Game::Scripts::CustomizeCharacterSystem
