/*
 * Checks the item kinds against their names, then loads a small items database from JSON written
 * into a test world. The load goes through Resources, so it covers the type registrations and the
 * step from resource names to filled configs.
 */
#include "game/progression/ItemConfig.h"

#include <gtest/gtest.h>

#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"
#include "game/progression/ItemsDatabase.h"

using namespace Game::Scripts::Infrastructure;

TEST(ItemType, EveryMemberReadsBackFromItsNameAndOtherNamesAreRefused) {
  for (ItemType type : {ItemType::Weapon, ItemType::Pet}) {
    // Starts at 0, which is no member, so a parse that returned true without writing the result
    // would fail the comparison.
    ItemType read{};
    ASSERT_TRUE(TryParseItemType(ItemTypeName(type), read)) << ItemTypeName(type);
    EXPECT_EQ(read, type);
  }
  ItemType read = ItemType::Pet;
  // Matching is exact: another case, an unknown word, empty text and the numeral 1, although it is
  // Weapon's value, are refused.
  for (const char* name : {"weapon", "Sword", "", "1"}) EXPECT_FALSE(TryParseItemType(name, read)) << name;
  EXPECT_EQ(static_cast<int>(ItemType::Pet), 4) << "stored by value elsewhere";
}

// The items database names its items by resource, each with its kind's properties.
TEST(ItemConfig, TheDatabaseLoadsItsItemsWithTheirProperties) {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  world.WriteData("resources/Items/Blaster.json", R"({"type": "ItemConfig", "Id": "Blaster", "ItemType": "Weapon",
      "ShowInInventory": true, "Prefab": "Prefabs/Items/Blaster",
      "WeaponProperties": {"Damage": 7, "FireRate": 2.5, "AmmoCapacity": 12}})");
  // Owl leaves out ShowInInventory, so the check below sees the class default, false.
  world.WriteData("resources/Items/Owl.json",
                  R"({"type": "ItemConfig", "Id": "Owl", "ItemType": "Pet", "PetProperties": {"DamageBonus": 0.25}})");
  // Names are relative to resources/ without the extension, and their order gives the indexes used
  // below.
  world.WriteData("resources/Items.json",
                  R"({"type": "ItemsDatabase", "ItemsConfigs": ["Items/Blaster", "Items/Owl"]})");
  auto database = Engine::Resources::Load<ItemsDatabase>("Items");
  ASSERT_NE(database, nullptr);
  ASSERT_EQ(database->ItemsConfigs.size(), 2u);
  const auto& blaster = *database->ItemsConfigs[0];
  EXPECT_EQ(blaster.Id, "Blaster");
  EXPECT_EQ(blaster.ItemType, ItemType::Weapon);
  EXPECT_TRUE(blaster.ShowInInventory);
  EXPECT_EQ(blaster.Prefab, "Prefabs/Items/Blaster");
  EXPECT_EQ(blaster.WeaponProperties.Damage, 7);
  EXPECT_FLOAT_EQ(blaster.WeaponProperties.FireRate, 2.5f);
  EXPECT_EQ(blaster.WeaponProperties.AmmoCapacity, 12);
  const auto& owl = *database->ItemsConfigs[1];
  EXPECT_EQ(owl.ItemType, ItemType::Pet);
  EXPECT_FALSE(owl.ShowInInventory);
  EXPECT_FLOAT_EQ(owl.PetProperties.DamageBonus, 0.25f);
  // Fields left out of the JSON, such as Owl's Prefab, must not be logged as errors.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}
