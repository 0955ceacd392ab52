// Scenario steps around looks: "equip NAME ITEM" puts an item of the look catalogue on the
// character NAME and records it in the saved look, the way the customization window does;
// "equipped NAME SLOT ITEM" is true when that slot (a slot kind or an accessory slot) shows the
// item; "equipped remote SLOT ITEM" when some other player's character (a copy in the room)
// does, and "equipped local SLOT ITEM" when the local player's own does (in a room both are
// named Character(Clone)); "mannequin NAME X Y Z [random]" stands a dressable figure
// (Prefabs/Mannequin) there, dressed as a bot of the level when "random" is given. ITEM names an item data asset of StaticData/Looks/Items ("Hair_3", "Neck_Empty"); for an
// object slot "none" means that it shows no item.
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/net/NetworkView.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"
#include "game/progression/CharacterEquiper.h"
#include "game/progression/CustomizeCharacter.h"
#include "game/progression/CustomizeCharacterBuffer.h"
#include "game/progression/CustomizeMaterialItemDataSO.h"
#include "game/progression/RandomEquipCharacter.h"

namespace Game::Scripts::CustomizeCharacterSystem {
namespace {

using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

constexpr const char* kItemsFolder = "StaticData/Looks/Items/";
constexpr const char* kCatalogue = "StaticData/CustomizeCharacterDatabase";

CharacterEquipData* EquipDataOf(const std::string& name) {
  Engine::GameObject* object = Engine::GameObject::Find(name);
  return object ? object->GetComponent<CharacterEquipData>() : nullptr;
}

std::string ItemName(const CustomizeItemDataSO* data) { return data ? data->Name() : std::string("none"); }

Engine::Routine EquipStep(ScenarioRunner& runner, Words args) {
  if (args.size() != 2) {
    runner.Fail("expected: equip NAME ITEM");
    co_return;
  }
  CharacterEquipData* equipData = EquipDataOf(args[0]);
  auto database = Engine::Resources::Load<Infrastructure::CustomizeCharacterDatabase>(kCatalogue);
  auto item = Engine::Resources::Load<CustomizeItemDataSO>(kItemsFolder + args[1]);
  if (!equipData || !database || !item) {
    runner.Fail(!equipData ? "no object '" + args[0] + "' with equip slots"
                           : (!database ? "no look catalogue" : "no look item '" + args[1] + "'"));
    co_return;
  }
  CharacterEquiper(*equipData, *database).Equip(*item);
}

// Whether the character's slot (args: NAME SLOT ITEM, NAME only named) shows the item.
bool Shows(CharacterEquipData* equipData, const Words& args, std::string& seen) {
  CharacterCustomizeItemType kind{};
  AccessoryType slot{};
  if (Engine::EnumNames<AccessoryType>::TryParse(args[1], slot)) {
    AccessoriesEquipObjectContainer* accessories = equipData->AccessoryContainer();
    EquipAccessoryContainer* container = accessories ? accessories->ContainerOf(slot) : nullptr;
    if (!container) {
      seen = "'" + args[0] + "' has no accessory slot " + args[1];
      return false;
    }
    CustomizeItemObjectAccessory* shown = container->CurrentItemObject();
    seen = args[1] + " shows " + ItemName(shown ? shown->CustomizeItemData().get() : nullptr);
    // An emptied accessory slot is what its empty item shows.
    return ItemName(shown ? shown->CustomizeItemData().get() : nullptr) == args[2] ||
           (!shown && args[2] == args[1] + "_Empty");
  }
  if (!Engine::EnumNames<CharacterCustomizeItemType>::TryParse(args[1], kind)) {
    seen = "'" + args[1] + "' is no slot kind or accessory slot";
    return false;
  }
  if (CustomizeCharacterBuffer::IsValidItemTypeToMaterial(kind)) {
    EquipMaterialContainer* container = equipData->MaterialContainerOf(kind);
    auto item = Engine::Resources::Load<CustomizeMaterialItemDataSO>(kItemsFolder + args[2]);
    if (!container || !item) {
      seen = !container ? "'" + args[0] + "' has no material slot " + args[1] : "no colour item '" + args[2] + "'";
      return false;
    }
    if (!container->CustomMaterial()) {
      seen = args[1] + " was never recoloured";
      return false;
    }
    const Engine::Color shown = container->CustomMaterial()->MainColor();
    seen = args[1] + " shows colour (" + std::to_string(shown.r) + ", " + std::to_string(shown.g) + ", " +
           std::to_string(shown.b) + ")";
    return shown == item->GetColor();
  }
  EquipObjectContainer* container = equipData->ObjectContainerOf(kind);
  if (!container) {
    seen = "'" + args[0] + "' has no object slot " + args[1];
    return false;
  }
  CustomizeItemObject* shown = container->CurrentItemObject();
  const std::string name = ItemName(shown ? shown->CustomizeItemData().get() : nullptr);
  seen = args[1] + " shows " + name;
  return name == args[2] || (!shown && args[2] == args[1] + "_Empty");
}

struct Figure : ICustomizableCharacter {
  explicit Figure(CharacterEquipData* data) : equipData(data) {}
  CharacterEquipData* GetCharacterEquipData() override { return equipData; }
  CharacterEquipData* equipData;
};

Engine::Routine MannequinStep(ScenarioRunner& runner, Words args) {
  float x = 0, y = 0, z = 0;
  const bool random = args.size() == 5 && args[4] == "random";
  if (args.size() != 4 && !random) {
    runner.Fail("expected: mannequin NAME X Y Z [random]");
    co_return;
  }
  std::string problem;
  const double limit = Engine::Automation::ScenarioNumber::kMaxWorldCoordinate;
  if (!Engine::Automation::ScenarioNumber::Read(args[1], "x", -limit, limit, x, problem) ||
      !Engine::Automation::ScenarioNumber::Read(args[2], "y", -limit, limit, y, problem) ||
      !Engine::Automation::ScenarioNumber::Read(args[3], "z", -limit, limit, z, problem)) {
    runner.Fail("mannequin: " + problem);
    co_return;
  }
  auto original = Engine::Resources::Load<Engine::GameObjectTemplate>("Prefabs/Mannequin");
  if (!original) {
    runner.Fail("no template Prefabs/Mannequin");
    co_return;
  }
  Engine::GameObject* figure = Engine::Instantiate(*original, Engine::Vector3(x, y, z), Engine::IdentityRotation());
  figure->SetName(args[0]);
  if (!random) co_return;
  auto looks = Engine::Runtime::Current().FindObjectsOfType<RandomEquipCharacter>();
  if (looks.empty()) {
    runner.Fail("the scene has no RandomEquipCharacter");
    co_return;
  }
  Figure bot(figure->GetComponent<CharacterEquipData>());
  looks.front()->RandomizeCharacter(bot);
}

bool EquippedByOwner(const Words& args, std::string& seen, bool remote);

bool EquippedCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() == 3 && (args[0] == "remote" || args[0] == "local"))
    return EquippedByOwner(args, seen, args[0] == "remote");
  CharacterEquipData* equipData = args.size() == 3 ? EquipDataOf(args[0]) : nullptr;
  if (!equipData) {
    seen = args.size() == 3 ? "no object '" + args[0] + "' with equip slots" : "expected: equipped NAME SLOT ITEM";
    return false;
  }
  return Shows(equipData, args, seen);
}

bool EquippedByOwner(const Words& args, std::string& seen, bool remote) {
  std::string all;
  for (auto* character : Engine::Runtime::Current().FindObjectsOfType<Level::CustomizeCharacter>()) {
    auto* view = character->GetComponent<Engine::Net::NetworkView>();
    const bool copy = view && view->Client() && !view->IsMine();
    if (copy != remote || !character->GetCharacterEquipData()) continue;
    std::string one;
    if (Shows(character->GetCharacterEquipData(), args, one)) return true;
    all += (all.empty() ? "" : "; ") + one;
  }
  seen = all.empty() ? (remote ? "no other player's character" : "no character of the local player") : all;
  return false;
}

const bool registered = [] {
  ScenarioRunner::AddStep("equip", EquipStep);
  ScenarioRunner::AddStep("mannequin", MannequinStep);
  ScenarioRunner::AddCondition("equipped", EquippedCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::CustomizeCharacterSystem
