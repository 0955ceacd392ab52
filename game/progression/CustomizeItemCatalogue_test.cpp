/*
 * Checks the slot kinds and their stored names, then the catalogue's look-ups, random picks and
 * template lifetime, and last the game's own data. The LookCatalogue tests work on a small
 * prepared catalogue: Catalogue() gives the catalogue, Data() the asset expected for a name, and
 * _log the errors logged so far. Most comparisons are between pointers, so an equal but separate
 * asset would fail. The final test starts its own runtime on the real data directory instead.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"
#include "game/progression/CustomizeAccessoryObjectDataSO.h"
#include "game/progression/CustomizeCharacterBuffer.h"
#include "game/progression/CustomizeItemObjectsData.h"
#include "game/progression/CustomizeObjectDataSO.h"
#include "game/progression/DoubleCustomizeItemObject.h"
#include "game/progression/LookTestWorld.h"

using namespace Game::Scripts::CustomizeCharacterSystem;
using Game::Scripts::Infrastructure::CustomizeCharacterDatabase;
using Kind = CharacterCustomizeItemType;

using LookCatalogue = Testing::LookTestWorld;

TEST(LookSlotKinds, EachKindIsAnObjectOrAMaterialSlotAndNoneOrAnUnknownValueIsNeither) {
  // clang-format off
  struct Row { Kind kind; bool object, material; };
  // The last two rows are the values just outside the enum: 11 follows Hands, which is 10, and -1
  // lies below None.
  const Row rows[] = {
      {Kind::None, false, false},       {Kind::Hair, true, false},        {Kind::Headdress, true, false},
      {Kind::HairColor, false, true},   {Kind::Face, false, true},        {Kind::Accessories, true, false},
      {Kind::SkinColor, false, true},   {Kind::TShirtColor, false, true}, {Kind::PantsColor, false, true},
      {Kind::Shoes, true, false},       {Kind::Hands, true, false},       {static_cast<Kind>(11), false, false},
      {static_cast<Kind>(-1), false, false}};
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    EXPECT_EQ(CustomizeCharacterBuffer::IsValidItemTypeToObject(row.kind), row.object);
    EXPECT_EQ(CustomizeCharacterBuffer::IsValidItemTypeToMaterial(row.kind), row.material);
  }
  // Five object kinds and five material kinds make ten; None has no entry.
  EXPECT_EQ(CustomizeCharacterBuffer::ItemByType().size(), 10u);
}

TEST(LookSlotKinds, MemberNamesAreTheStoredNamesBothWays) {
  // The names are preference keys and skin-string records: a renamed member loses saved looks.
  const char* kinds[] = {"None",      "Hair",        "Headdress",  "HairColor", "Face", "Accessories",
                         "SkinColor", "TShirtColor", "PantsColor", "Shoes",     "Hands"};
  // The expected name is found by the enum's number, so this pins values as well as names: Shoes
  // must stay 9 and Hands 10. Reordering the enum fails here even if no name changes.
  for (Kind kind : kAllCharacterCustomizeItemTypes) {
    const std::string name = Engine::EnumNames<Kind>::Name(kind);
    EXPECT_EQ(name, kinds[static_cast<int>(kind)]);
    Kind back{};
    // The parse result is tested first, so back is compared only after a successful parse.
    EXPECT_TRUE(Engine::EnumNames<Kind>::TryParse(name, back) && back == kind) << name;
  }
  const char* slots[] = {"None", "Neck", "Glass", "Belt", "Wrist", "Ear", "Spine", "Tail", "Head"};
  // Accessory slots follow the same rule, with Neck at 1 and Head at 8.
  for (AccessoryType slot : kAllAccessoryTypes) {
    const std::string name = Engine::EnumNames<AccessoryType>::Name(slot);
    EXPECT_EQ(name, slots[static_cast<int>(slot)]);
    AccessoryType back{};
    EXPECT_TRUE(Engine::EnumNames<AccessoryType>::TryParse(name, back) && back == slot) << name;
  }
}

TEST_F(LookCatalogue, LooksUpItemsByKindAndIdAmongTemplatesOrMaterialItems) {
  auto catalogue = Catalogue();
  ASSERT_NE(catalogue, nullptr);
  // clang-format off
  struct Row { Kind kind; int id; const char* found; };
  // A null name means the look-up must find nothing. Hair 3 fails on the id, Face 1 on a material
  // kind with no item here, and None and 40 on the kind itself.
  const Row rows[] = {
      {Kind::Hair, 1, "Hair_1"},            {Kind::Hair, 2, "Hair_2"},           {Kind::Hair, 3, nullptr},
      {Kind::Hair, -1, nullptr},            // an empty item without a template is not in the catalogue
      {Kind::Headdress, 1, "Headdress_1"},  {Kind::Shoes, 2, "Shoes_2"},
      {Kind::HairColor, 2, "HairColor_2"},  {Kind::HairColor, 3, nullptr},
      {Kind::Face, 1, nullptr},             {Kind::None, 1, nullptr},           {static_cast<Kind>(40), 1, nullptr},
      {Kind::Accessories, 3, "Neck_3"}};    // the accessory slot is not compared: the first id 3 wins
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(Engine::EnumNames<Kind>::Name(row.kind)) + " " + std::to_string(row.id));
    auto found = catalogue->GetDataByTypeID(row.kind, row.id);
    if (!row.found) {
      EXPECT_EQ(found, nullptr);
      continue;
    }
    // Compares pointers, so the catalogue has to hand out the very asset that was loaded, not a
    // copy.
    EXPECT_EQ(found, Data(row.found));
    CustomizeItem* itemTemplate = catalogue->GetCustomizeItemObjectByTypeId(row.kind, row.id);
    // The general look-up must agree with the specific one behind it: the template for object
    // kinds, the material list for the others.
    if (CustomizeCharacterBuffer::IsValidItemTypeToObject(row.kind))
      EXPECT_TRUE(itemTemplate && itemTemplate->CustomizeItemData() == found);
    else EXPECT_EQ(catalogue->GetMaterialDataByTypeID(row.kind, row.id), found);
  }
  // Neck_3 and Belt_3 share kind and id, so only the slot separates them; Glass has no id 3 at
  // all.
  EXPECT_EQ(catalogue->GetDataByTypeID(AccessoryType::Belt, 3), Data("Belt_3"));
  EXPECT_EQ(catalogue->GetDataByTypeID(AccessoryType::Neck, 3), Data("Neck_3"));
  EXPECT_EQ(catalogue->GetDataByTypeID(AccessoryType::Glass, 3), nullptr);
  // Look-ups that found nothing must not have logged anything. The streamed message is evaluated
  // only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(_log.Errors().empty()) << _log.Errors().front();
}

TEST_F(LookCatalogue, TemplatesByDataAssetMatchIdentityAndClass) {
  auto catalogue = Catalogue();
  EXPECT_NE(catalogue->GetCustomizeItemObjectByData<CustomizeItemObject>(Data("Hair_1").get()), nullptr);
  // An accessory template also answers as its base class, since the cast goes by inheritance.
  EXPECT_NE(catalogue->GetCustomizeItemObjectByData<CustomizeItemObject>(Data("Neck_3").get()), nullptr);
  EXPECT_NE(catalogue->GetCustomizeItemObjectByData<CustomizeItemObjectAccessory>(Data("Neck_3").get()), nullptr);
  // A plain object template is no accessory; a data asset with the same id and kind is not the same asset.
  EXPECT_EQ(catalogue->GetCustomizeItemObjectByData<CustomizeItemObjectAccessory>(Data("Hair_1").get()), nullptr);
  // The twin repeats Hair_1's kind and id, which would satisfy a look-up by id but not one by
  // pointer.
  auto twin = std::make_shared<CustomizeObjectDataSO>();
  twin->SetID(1);
  twin->SetCharacterCustomizeItemType(Kind::Hair);
  EXPECT_EQ(catalogue->GetCustomizeItemObjectByData<CustomizeItemObject>(twin.get()), nullptr);
  // The look-up returns the base pointer; the cast shows that the shoe template kept its own class
  // when it was made live.
  EXPECT_NE(dynamic_cast<DoubleCustomizeItemObject*>(catalogue->GetCustomizeItemObjectByTypeId(Kind::Shoes, 1)),
            nullptr);
}

TEST_F(LookCatalogue, RandomPicksStayWithinTheKindAndAreNoneForAnEmptyKind) {
  auto catalogue = Catalogue();
  std::set<int> hair, colours;
  // With two candidates and an even pick, the chance that 64 draws miss one of them is about 1 in
  // 2^63, so the exact sets below are a steady check.
  for (int i = 0; i < 64; ++i) {
    CustomizeItem* item = catalogue->GetRandomItem(Kind::Hair);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->CustomizeItemData()->GetCharacterCustomizeItemType(), Kind::Hair);
    hair.insert(item->CustomizeItemData()->ID());
    auto colour = catalogue->GetRandomMaterial(Kind::HairColor);
    ASSERT_NE(colour, nullptr);
    colours.insert(colour->ID());
  }
  // Equality proves both things at once: each item can be drawn, and no id from outside the kind
  // turns up.
  EXPECT_EQ(hair, (std::set<int>{1, 2}));
  EXPECT_EQ(colours, (std::set<int>{1, 2}));
  // Neither kind has an item in this catalogue, so the filter leaves nothing to pick from.
  EXPECT_EQ(catalogue->GetRandomItem(Kind::Hands), nullptr);
  EXPECT_EQ(catalogue->GetRandomMaterial(Kind::Face), nullptr);
}

TEST_F(LookCatalogue, LiveTemplatesAreInactiveAndMadeAgainOnlyWhenTheirHolderIsGone) {
  auto catalogue = Catalogue();
  auto first = catalogue->CustomizeItemObjects();
  ASSERT_EQ(first.size(), 7u);
  for (CustomizeItem* item : first) EXPECT_FALSE(item->GetGameObject()->ActiveInHierarchy());
  // Equal pointers show that the second call reused the live objects.
  EXPECT_EQ(catalogue->CustomizeItemObjects(), first);  // made once
  // The parent of any template is the holder, and destroying it takes the templates along. The
  // next call sees the dead holder reference and builds them again.
  Engine::Object::DestroyImmediate(first[0]->GetTransform()->Parent()->GetGameObject());
  auto again = catalogue->CustomizeItemObjects();
  ASSERT_EQ(again.size(), 7u);
  // The pointers in first belong to destroyed objects by now, so the new list is checked by its
  // size and its data asset.
  EXPECT_EQ(again[0]->CustomizeItemData(), Data("Hair_1"));
}

TEST_F(LookCatalogue, ATemplateWithoutALookItemIsLeftOutWithALoggedError) {
  // The object has no components, so it loads and is made live, but no CustomizeItem is found on
  // it.
  _world.WriteData("resources/Looks/Broken.json", R"({"objects": [{"name": "Broken"}]})");
  _world.WriteData(
      "resources/BrokenCatalogue.json",
      R"({"type": "CustomizeCharacterDatabase", "customizeItemObjects": ["Looks/Broken", "Looks/Hair1"]})");
  auto catalogue = Engine::Resources::Load<CustomizeCharacterDatabase>("BrokenCatalogue");
  // The broken entry comes first, so this also shows that the build carries on to Hair1 after
  // rejecting it.
  ASSERT_EQ(catalogue->CustomizeItemObjects().size(), 1u);
  EXPECT_EQ(catalogue->GetDataByTypeID(Kind::Hair, 1), Data("Hair_1"));
  // Two look-ups have run by now, yet there is one error, because the templates were built once.
  ASSERT_EQ(_log.Errors().size(), 1u);
  EXPECT_NE(_log.Errors()[0].find("Looks/Broken"), std::string::npos) << _log.Errors()[0];
}

TEST_F(LookCatalogue, TheScenePlacedCatalogueAnswersTheSameWayAndKeepsItsTemplatesUnderItself) {
  // Builds a scene object that carries the catalogue as a component, with three templates and one
  // material listed in its own fields.
  Engine::GameObject* holder = Engine::Instantiate(
      *std::make_shared<Engine::GameObjectTemplate>("Level", Engine::Json::parse(R"({"objects": [{"name": "Looks",
        "components": [{"type": "CustomizeItemObjectsData", "customizeItemObjects": ["Looks/Hair1", "Looks/Neck3",
        "Looks/Belt3"], "customizeMaterialItemDatasSo": ["Items/HairColor_2"]}]}]})")));
  auto* twin = holder->GetComponent<CustomizeItemObjectsData>();
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->GetDataByTypeID(AccessoryType::Belt, 3), Data("Belt_3"));
  // Neck3 is listed before Belt3, so it wins when the slot is not compared.
  EXPECT_EQ(twin->GetDataByTypeID(Kind::Accessories, 3), Data("Neck_3"));
  EXPECT_EQ(twin->GetDataByTypeID(Kind::HairColor, 2), Data("HairColor_2"));
  // Only HairColor_2 is listed here, so id 1 is absent although the other catalogue's look-ups
  // cover that kind too.
  EXPECT_EQ(twin->GetDataByTypeID(Kind::HairColor, 1), nullptr);
  // Two steps up: from the template to its holder, and from the holder to the object with the
  // catalogue.
  EXPECT_EQ(twin->CustomizeItemObjects()[0]->GetTransform()->Parent()->Parent(), holder->GetTransform());
}

TEST_F(LookCatalogue, ALookFindsTheFirstItemOfAKindOrSlotAndItsAssetHandsOutCopies) {
  auto hairOne = Data("Hair_1"), hairTwo = Data("Hair_2"), neck = Data("Neck_3"), belt = Data("Belt_3");
  // The belt is placed ahead of the neck item, so the Accessories look-up must give the belt, the
  // reverse of the catalogue's answer, while the slot look-up still reaches the neck item.
  CharacterSkinData look({belt, hairOne, hairTwo, neck});
  EXPECT_EQ(look.TryGetItem(Kind::Hair), hairOne);
  EXPECT_EQ(look.TryGetItem(Kind::Accessories), belt);
  EXPECT_EQ(look.TryGetItem(Kind::Shoes), nullptr);
  EXPECT_EQ(look.TryGetAccessoryItem(AccessoryType::Neck), neck);
  EXPECT_EQ(look.TryGetAccessoryItem(AccessoryType::None), nullptr);  // only an accessory marked None
  EXPECT_EQ(look.TryGetAccessoryItem(AccessoryType::Tail), nullptr);

  auto skin = Catalogue()->DefaultSkin();
  ASSERT_NE(skin, nullptr);
  CharacterSkinData one = skin->Skin(), two = skin->Skin();
  // Emptying one copy must leave both the other copy and the asset's own three items alone.
  one.Items.clear();
  EXPECT_EQ(two.Items.size(), 3u);
  EXPECT_EQ(skin->Skin().Items.size(), 3u);
}

TEST(LookContent, TheGamesCatalogueLoadsWholeWithNamesInBothLanguagesAndUniqueIdsPerSlot) {
  Engine::RuntimeOptions options;
  options.application.dataDir = std::string(TC_SOURCE_DIR) + "/data";
  Engine::Runtime runtime(options);
  Engine::Testing::LogCapture log;
  auto catalogue = Engine::Resources::Load<CustomizeCharacterDatabase>("StaticData/CustomizeCharacterDatabase");
  ASSERT_NE(catalogue, nullptr);
  // Entries in slots look like "Hair:1" or "Neck:3", so an id may repeat across slots but not
  // within one.
  std::set<std::string> keys, slots;
  int paid = 0;
  auto note = [&](const CustomizeItemDataSO& data, const std::string& slot) {
    // insert reports false when the entry was already there, which is how a duplicate is caught.
    EXPECT_TRUE(slots.insert(slot + ":" + std::to_string(data.ID())).second)
        << "two items " << slot << " " << data.ID();
    keys.insert(data.NameKey());
    paid += data.IsFree() ? 0 : 1;
  };
  for (CustomizeItem* item : catalogue->CustomizeItemObjects()) {
    const auto& data = item->CustomizeItemData();
    ASSERT_NE(data, nullptr) << item->GetGameObject()->Name();
    auto* accessory = dynamic_cast<const CustomizeAccessoryObjectDataSO*>(data.get());
    // Accessories are filed under their slot, not their kind; otherwise Neck 3 and Belt 3 would
    // count as a clash.
    note(*data, accessory ? Engine::EnumNames<AccessoryType>::Name(accessory->GetAccessoryType())
                          : Engine::EnumNames<Kind>::Name(data->GetCharacterCustomizeItemType()));
  }
  for (const auto& colour : catalogue->CustomizeMaterialItemDatasSo())
    note(*colour, Engine::EnumNames<Kind>::Name(colour->GetCharacterCustomizeItemType()));
  // Lower bounds, so adding items does not break the test but losing many of them does.
  EXPECT_GE(catalogue->CustomizeItemObjects().size(), 30u);
  EXPECT_GE(paid, 20);
  // These items add only their name keys. They bypass note, so one that is also in the catalogue
  // is neither a duplicate nor counted again in paid.
  for (const auto& item : catalogue->DefaultSkin()->ItemsDataSO()) keys.insert(item->NameKey());
  for (const char* table : {"LanguageText/Textenglish", "LanguageText/Textrussian"}) {
    auto text = Engine::Resources::Load<Engine::TextAsset>(table);
    ASSERT_NE(text, nullptr);
    // The key is searched for with its quotes, so a key such as item_1 is not satisfied by
    // item_10.
    for (const std::string& key : keys)
      EXPECT_NE(text->Text().find("\"" + key + "\""), std::string::npos) << table << " lacks " << key;
  }
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}
