/*
 * Gives each look test its own small set of JSON resources and the helpers to load them. The
 * constructor writes the items first, then the materials, the templates that point to items, the
 * default look, the catalogue and the dummy. These refer to each other only by resource address or
 * object path, so a name changed in one place must be changed wherever it is quoted. A test then
 * takes the catalogue, loads items from it by name, makes one or more dummies and looks at their
 * child objects.
 */
#pragma once
// LookTestWorld: the small look catalogue and dressable dummy character the look tests share,
// written as data files the way the game's own are, on a runtime of the virtual clock.
//
// Dummy: a hair slot (its default object BaseHair, which re-applies HairColor), a headdress
// slot, a double shoe slot (default Shoe) and the accessory slots Neck and Belt; material slots
// HairColor (base HairBase) and TShirtColor (base Cloth, renderers set in data only).
// Catalogue: Hair 1 and 2, Headdress 1 (empties Hair), Shoes 1 (a pair) and Shoes 2 (a single
// object, which the double slot cannot show), Neck 3 listed before Belt 3, HairColor 1 and 2.
// The default look: Hair 1, HairColor 1, the empty Neck.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"
#include "game/progression/CharacterEquipData.h"
#include "game/progression/CustomizeCharacterDatabase.h"

namespace Game::Scripts::CustomizeCharacterSystem::Testing {

// GoogleTest makes a new fixture object for each test, so the files are written again each time
// and no test sees the look another one left behind.
class LookTestWorld : public ::testing::Test {
 protected:
  // Writes all the data before the test body runs, so the helpers below can load any of it by
  // address.
  LookTestWorld() {
    Item("Hair_1", "CustomizeObjectDataSO", "Hair", 1);
    Item("Hair_2", "CustomizeObjectDataSO", "Hair", 2);
    // The empty items carry negative ids and have no template in the catalogue: they exist as data
    // only.
    Item("Hair_Empty", "CustomizeObjectDataSO", "Hair", -1);
    Item("Headdress_1", "CustomizeObjectDataSO", "Headdress", 1);
    Item("Shoes_1", "CustomizeObjectDataSO", "Shoes", 1);
    Item("Shoes_2", "CustomizeObjectDataSO", "Shoes", 2);
    // Neck_3 and Belt_3 share both the id 3 and the kind Accessories. Only accessoryType tells
    // them apart, so a lookup by kind and id alone would confuse them.
    Item("Neck_3", "CustomizeAccessoryObjectDataSO", "Accessories", 3, R"(, "accessoryType": "Neck")");
    Item("Belt_3", "CustomizeAccessoryObjectDataSO", "Accessories", 3, R"(, "accessoryType": "Belt")");
    Item("Neck_Empty", "CustomizeAccessoryObjectDataSO", "Accessories", -1, R"(, "accessoryType": "Neck")");
    // A second negative id besides -1, so a test can tell a check for any negative id from a check
    // for -1 alone.
    Item("Neck_Minus2", "CustomizeAccessoryObjectDataSO", "Accessories", -2, R"(, "accessoryType": "Neck")");
    Item("HairColor_1", "CustomizeMaterialItemDataSO", "HairColor", 1, R"(, "color": [1, 0, 0])");
    Item("HairColor_2", "CustomizeMaterialItemDataSO", "HairColor", 2, R"(, "color": [0, 0, 1])");
    Item("TShirtColor_1", "CustomizeMaterialItemDataSO", "TShirtColor", 1, R"(, "color": [0, 1, 0])");
    // The base colours differ from those of all the colour items, so a recoloured material can be
    // told from an untouched one.
    _world.WriteData("resources/Materials/HairBase.json",
                     R"({"type": "Material", "colors": {"_Color": [0.3, 0.2, 0.1]}})");
    _world.WriteData("resources/Materials/Cloth.json",
                     R"({"type": "Material", "colors": {"_Color": [0.5, 0.5, 0.5]}})");

    // Both hairs use HairBase, which the dummy's HairColor slot also names as its materialBase;
    // the other items use Cloth, the base of TShirtColor.
    Template("Hair1", "CustomizeItemObject", "Items/Hair_1", Mesh("Strands", "HairBase"));
    Template("Hair2", "CustomizeItemObject", "Items/Hair_2", Mesh("Strands", "HairBase"));
    // The extra text lands inside the component, beside itemDataSo, and names the kind this item
    // conflicts with. Neither hair template names Headdress in return, so the conflict is written
    // on one side only.
    Template("Headdress1", "CustomizeItemObject", "Items/Headdress_1", Mesh("Hat", "Cloth"),
             R"(, "conflictItemsData": {"removeItems": ["Hair"]})");
    // The side paths start with the template's own root name, so Shoes1/Left is the child made by
    // the first Mesh call.
    Template("Shoes1", "DoubleCustomizeItemObject", "Items/Shoes_1",
             Mesh("Left", "Cloth") + ", " + Mesh("Right", "Cloth"),
             R"(, "leftSideObject": "Shoes1/Left", "rightSideObject": "Shoes1/Right")");
    // The same kind as Shoes1 but with the single-object component and one mesh, which makes it
    // the mismatch for the dummy's double slot.
    Template("Shoes2", "CustomizeItemObject", "Items/Shoes_2", Mesh("Shoe", "Cloth"));
    Template("Neck3", "CustomizeItemObjectAccessory", "Items/Neck_3", Mesh("Scarf", "Cloth"));
    Template("Belt3", "CustomizeItemObjectAccessory", "Items/Belt_3", Mesh("Strap", "Cloth"));

    // Names no shoes, headdress, belt or shirt colour, so those slots have no default item to take
    // from this look.
    _world.WriteData("resources/Looks/Default.json", R"({"type": "FullCharacterSkinDataSO",
        "itemsDataSO": ["Items/Hair_1", "Items/HairColor_1", "Items/Neck_Empty"]})");
    // Objects are listed by their templates under Looks, colours directly by their item data under
    // Items. The empty items are in neither list.
    _world.WriteData("resources/Catalogue.json", R"({"type": "CustomizeCharacterDatabase",
        "customizeItemObjects": ["Looks/Hair1", "Looks/Hair2", "Looks/Headdress1", "Looks/Shoes1", "Looks/Shoes2",
                                 "Looks/Neck3", "Looks/Belt3"],
        "customizeMaterialItemDatasSo": ["Items/HairColor_1", "Items/HairColor_2", "Items/TShirtColor_1"],
        "defaultSkin": "Looks/Default"})");
    // Component fields point to objects by paths that start with the root name Dummy. The default
    // objects BaseHair and Shoe are children of the root, not of their slots, and the headdress
    // slot has none. Shoe wears Cloth as Body does, yet TShirtColor lists only Body as its
    // renderer.
    _world.WriteData("resources/Dummy.json", R"({"objects": [{"name": "Dummy",
      "components": [{"type": "CharacterEquipData",
        "equipObjectContainers": ["Dummy/HairSlot", "Dummy/HeaddressSlot", "Dummy/Feet"],
        "equipAccessoryContainers": ["Dummy/Accessories"],
        "equipMaterialContainers": [
          {"characterCustomizeItemType": "HairColor", "materialBase": "Materials/HairBase"},
          {"characterCustomizeItemType": "TShirtColor", "materialBase": "Materials/Cloth",
           "isOnlyCorrectsRenderers": true, "isCorrectRenderers": ["Dummy/Body"]}]}],
      "children": [
        )" + Mesh("BaseHair", "HairBase") + ", " +
                                                 Mesh("Body", "Cloth") + ", " + Mesh("Shoe", "Cloth") + R"(,
        {"name": "HairSlot", "components": [{"type": "SingleEquipObjectContainer", "customizeItemType": "Hair",
          "rebuildTypes": ["HairColor"], "defaultObjects": ["Dummy/BaseHair"], "parentObjects": "Dummy/HairSlot"}]},
        {"name": "HeaddressSlot", "components": [{"type": "SingleEquipObjectContainer",
          "customizeItemType": "Headdress", "parentObjects": "Dummy/HeaddressSlot"}]},
        {"name": "FootL"}, {"name": "FootR"},
        {"name": "Feet", "components": [{"type": "DoubleEquipObjectContainer", "customizeItemType": "Shoes",
          "defaultObjects": ["Dummy/Shoe"], "parentObjects": "Dummy/Feet",
          "leftSideObjectContainer": "Dummy/FootL", "rightSideObjectContainer": "Dummy/FootR"}]},
        {"name": "NeckSlot", "components": [{"type": "EquipAccessoryContainer", "accessoryType": "Neck",
          "parentObjects": "Dummy/NeckSlot"}]},
        {"name": "BeltSlot", "components": [{"type": "EquipAccessoryContainer", "accessoryType": "Belt",
          "parentObjects": "Dummy/BeltSlot"}]},
        {"name": "Accessories", "components": [{"type": "AccessoriesEquipObjectContainer",
          "containers": ["Dummy/NeckSlot", "Dummy/BeltSlot"]}]}]}]})");
  }

  // The address is relative to the resources folder and has no extension: Catalogue stands for
  // resources/Catalogue.json.
  std::shared_ptr<Infrastructure::CustomizeCharacterDatabase> Catalogue() {
    return Engine::Resources::Load<Infrastructure::CustomizeCharacterDatabase>("Catalogue");
  }
  // Takes the bare item name, so Hair_1 becomes the address Items/Hair_1. Name a derived type as T
  // when the test needs members that CustomizeItemDataSO lacks, such as the colour of HairColor_1.
  template <typename T = CustomizeItemDataSO>
  std::shared_ptr<T> Data(const std::string& name) {
    return Engine::Resources::Load<T>("Items/" + name);
  }
  // A new dummy character in the scene.
  CharacterEquipData& MakeDummy() {
    auto dummy = Engine::Resources::Load<Engine::GameObjectTemplate>("Dummy");
    // Every call instantiates the template again, so a test can dress several characters side by
    // side. The returned reference points into the scene object and must not be used after that
    // object is destroyed.
    Engine::GameObject* object = Engine::Instantiate(*dummy);
    return *object->GetComponent<CharacterEquipData>();
  }
  // Null when the path finds nothing, so a test can also check that an object is absent.
  static Engine::GameObject* Child(const CharacterEquipData& character, const std::string& path) {
    Engine::Transform* found = character.GetTransform()->Find(path);
    return found ? found->GetGameObject() : nullptr;
  }

  // Members are built before the constructor body runs, which is why the body can already write
  // files through _world. Destruction goes the other way, so _log ends before the world does.
  Engine::Testing::TestWorld _world;
  Engine::Testing::LogCapture _log;

 private:
  // The text in more must begin with a comma, because it is appended straight after the last
  // value, before the closing brace.
  void Item(const std::string& name, const std::string& type, const std::string& kind, int id,
            const std::string& more = "") {
    _world.WriteData("resources/Items/" + name + ".json", R"({"type": ")" + type + R"(", "id": )" + std::to_string(id) +
                                                              R"(, "characterCustomizeItemType": ")" + kind + "\"" +
                                                              more + "}");
  }
  // Returns one JSON object without brackets or a trailing comma, so callers join several with a
  // comma themselves, as Shoes1 does for its two sides.
  static std::string Mesh(const std::string& name, const std::string& material) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "MeshFilter", "primitive": "Cube"},
              {"type": "MeshRenderer", "materials": ["Materials/)" +
           material + R"("]}]})";
  }
  // The name serves as both file name and root object name, which keeps paths such as Shoes1/Right
  // valid. The children text is placed between the array brackets, while more follows the rule
  // given for Item.
  void Template(const std::string& name, const std::string& type, const std::string& item, const std::string& children,
                const std::string& more = "") {
    _world.WriteData("resources/Looks/" + name + ".json",
                     R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": ")" + type +
                         R"(", "itemDataSo": ")" + item + "\"" + more + R"(}], "children": [)" + children + "]}]}");
  }
};

}  // namespace Game::Scripts::CustomizeCharacterSystem::Testing
