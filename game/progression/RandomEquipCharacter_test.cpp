/*
 * Dresses dummies through RandomEquipCharacter and checks what they end up wearing. A test
 * describes its entries with Entry, Level turns them into a live component next to a catalogue,
 * and Shown reads a slot back by item name after RandomizeCharacter. The first test dresses sixty
 * fresh dummies to see the spread, the second redresses one dummy forty times to see what comes
 * off and goes back. The draws are random, so the checks rest on loose bounds and many rounds
 * instead of exact outcomes.
 */
#include "game/progression/RandomEquipCharacter.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"
#include "game/progression/CharacterEquiper.h"
#include "game/progression/LookTestWorld.h"

namespace Game::Scripts::CustomizeCharacterSystem {
namespace {

using Kind = CharacterCustomizeItemType;

// Holds a plain pointer to the slots it was given, so the dummy has to outlive the Bot.
struct Bot : ICustomizableCharacter {
  explicit Bot(CharacterEquipData& data) : equipData(&data) {}
  CharacterEquipData* GetCharacterEquipData() override { return equipData; }
  CharacterEquipData* equipData;
};

// A level's look catalogue (both haircuts, the top hat, the pair of shoes, the neck scarf and
// both hair colours) and its random looks, with the given entries.
class RandomLooks : public Testing::LookTestWorld {
 protected:
  // Both components sit on one object, which is why the catalogue reference names "Level" itself.
  // The entries are pasted in as raw JSON, so a caller with several must join them with commas.
  RandomEquipCharacter& Level(const std::string& entries) {
    _world.WriteData("resources/Level.json", R"({"objects": [{"name": "Level", "components": [
        {"type": "CustomizeItemObjectsData",
         "customizeItemObjects": ["Looks/Hair1", "Looks/Hair2", "Looks/Headdress1", "Looks/Shoes1", "Looks/Neck3"],
         "customizeMaterialItemDatasSo": ["Items/HairColor_1", "Items/HairColor_2"]},
        {"type": "RandomEquipCharacter", "customizeItemObjectsData": "Level", "canEquipTypes": [)" +
                                                 entries + "]}]}]}");
    auto level = Engine::Resources::Load<Engine::GameObjectTemplate>("Level");
    return *Engine::Instantiate(*level)->GetComponent<RandomEquipCharacter>();
  }
  // Entry("Hair", 2, 2) gives {"customizeItemType": "Hair", "rangeCount": {"Min": 2, "Max": 2}}.
  static std::string Entry(const char* kind, int min, int max) {
    return std::string(R"({"customizeItemType": ")") + kind + R"(", "rangeCount": {"Min": )" + std::to_string(min) +
           R"(, "Max": )" + std::to_string(max) + "}}";
  }
  static std::string Shown(const CharacterEquipData& bot, Kind kind) {
    CustomizeItemObject* shown = bot.ObjectContainerOf(kind)->CurrentItemObject();
    return shown ? shown->CustomizeItemData()->Name() : "none";
  }
};

TEST_F(RandomLooks, EveryBotWearsFromTheSameSmallVarietyOrNothing) {
  // A range of 1 to 1 narrows the catalogue's two haircuts to one for the whole run. The 0 to 0
  // range on HairColor has no effect on the outcome: both catalogue colours are still expected
  // below.
  RandomEquipCharacter& looks = Level(Entry("Hair", 1, 1) + ", " + Entry("Shoes", 1, 1) + ", " +
                                      Entry("Accessories", 1, 3) + ", " + Entry("HairColor", 0, 0));
  std::map<std::string, int> hair;
  std::set<float> colours;  // the red part tells the two apart
  for (int i = 0; i < 60; ++i) {
    CharacterEquipData& character = MakeDummy();
    Bot bot(character);
    looks.RandomizeCharacter(bot);
    ++hair[Shown(character, Kind::Hair)];
    colours.insert(character.MaterialContainerOf(Kind::HairColor)->CustomMaterial()->MainColor().r);
    EXPECT_EQ(Shown(character, Kind::Headdress), "none") << "no entry, no headdress";
    EXPECT_EQ(character.AccessoryContainer()->ContainerOf(AccessoryType::Neck)->CurrentItemObject(), nullptr)
        << "accessories are not dressed at random";
  }
  ASSERT_NE(looks.Pool(), nullptr);
  EXPECT_EQ(looks.Pool()->Pools().size(), 2u) << "one haircut and one pair of shoes; the accessory entry adds none";
  EXPECT_EQ(hair.size(), 2u) << "the one pooled haircut, or none";
  // At a 70 % chance of hair, about 18 of the 60 bots go without. The integer bounds come to 9 and
  // 27, both exclusive, so 10 to 26 passes.
  EXPECT_GT(hair["none"], 60 * 15 / 100);
  EXPECT_LT(hair["none"], 60 * 45 / 100);
  EXPECT_EQ(colours.size(), 2u) << "each material entry draws a colour of the whole catalogue";
  EXPECT_EQ(_log.Errors(), std::vector<std::string>{});
}

TEST_F(RandomLooks, HairAndHeaddressTakeEachOtherOffAndInstancesGoBackToThePool) {
  // The order of entries matters: hair is tried after the headdress and takes it off when it
  // passes its chance. A hat is left in about 0.7 * 0.3 = 21 % of rounds, so forty rounds are
  // nearly sure to show one.
  RandomEquipCharacter& looks = Level(Entry("Headdress", 1, 1) + ", " + Entry("Hair", 2, 2));
  CharacterEquipData& character = MakeDummy();
  // The bot's own authored haircut, which is hidden, not pooled.
  CharacterEquiper(character, *Catalogue()).ForceEquip(*Data("Hair_1"));
  Bot bot(character);
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    looks.RandomizeCharacter(bot);
    const std::string hair = Shown(character, Kind::Hair), hat = Shown(character, Kind::Headdress);
    EXPECT_TRUE(hair == "none" || hat == "none") << "round " << i << ": " << hair << " under " << hat;
    seen.insert(hair + "/" + hat);
    // Hair and hat exclude each other, so this one bot can hold at most one pooled instance; a
    // higher count would mean that a removed item was not returned.
    EXPECT_LE(looks.Pool()->UsedCount(), 1) << "what a bot took off went back";
  }
  EXPECT_TRUE(seen.count("none/Headdress_1")) << "the hat, when the hair entry fails its chance";
  EXPECT_TRUE(seen.count("Hair_1/none") && seen.count("Hair_2/none")) << "both pooled haircuts";
  EXPECT_EQ(_log.Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Game::Scripts::CustomizeCharacterSystem
