/*
 * Checks the equiper against a dressed test character, a catalogue and the stored preferences.
 * Each test equips named items, then reads back three things: the instance a slot shows, the
 * active state of the default parts, and the value saved under the slot's key. Several tests call
 * Equip and ForceEquip in turn, because the difference between them shows only in the preferences.
 * The last tests follow the materials, comparing pointers to tell a slot's own copy from the
 * shared asset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/progression/CharacterEquiper.h"
#include "game/progression/CustomizeCharacterSaveLoad.h"
#include "game/progression/CustomizeMaterialItemDataSO.h"
#include "game/progression/LookTestWorld.h"

using namespace Game::Scripts::CustomizeCharacterSystem;
using Engine::PlayerPrefs;
using Kind = CharacterCustomizeItemType;

namespace {

class Equipping : public Testing::LookTestWorld {
 protected:
  // The declaration order matters: equiper is built from dummy and the catalogue, and is destroyed
  // before the catalogue it points to.
  CharacterEquipData& dummy = MakeDummy();
  std::shared_ptr<Game::Scripts::Infrastructure::CustomizeCharacterDatabase> catalogue = Catalogue();
  CharacterEquiper equiper{dummy, *catalogue};

  // Dereferences the container unchecked, so it is for kinds the test character has an object slot
  // for.
  CustomizeItemObject* Shown(Kind kind) { return dummy.ObjectContainerOf(kind)->CurrentItemObject(); }
  CustomizeItemObjectAccessory* ShownAccessory(AccessoryType slot) {
    return dummy.AccessoryContainer()->ContainerOf(slot)->CurrentItemObject();
  }
  const CustomizeItemDataSO* ShownData(Kind kind) {
    CustomizeItemObject* shown = Shown(kind);
    return shown ? shown->CustomizeItemData().get() : nullptr;
  }
  // Reads the object's own flag, so an inactive parent does not affect the answer.
  bool Active(const std::string& path) { return Child(dummy, path)->ActiveSelf(); }
  std::shared_ptr<Engine::Material> DrawnMaterial(Engine::GameObject* object) {
    return object->GetComponent<Engine::MeshRenderer>()->SharedMaterial();
  }
};

}  // namespace

TEST_F(Equipping, EquipRecordsTheItemUnderItsSlotsKeyAndForceEquipOnlyShowsIt) {
  // clang-format off
  struct Row { const char* item; const char* key; int stored; };
  const Row rows[] = {
      {"Hair_2", "CustomizeItem_Hair", 2},
      {"Neck_3", "CustomizeItem_AccessoryItem_Neck", 3},   // accessories by their slot, never by "Accessories"
      {"Belt_3", "CustomizeItem_AccessoryItem_Belt", 3},
      {"HairColor_2", "CustomizeItem_HairColor", 2},
      {"Hair_Empty", "CustomizeItem_Hair", -1},
      {"Neck_Empty", "CustomizeItem_AccessoryItem_Neck", -1}};
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item);
    // Rows share keys, Hair_2 and Hair_Empty for instance, so without this the value left by an
    // earlier row would make the HasKey check after ForceEquip fail.
    PlayerPrefs::DeleteAll();
    equiper.ForceEquip(*Data(row.item));
    EXPECT_FALSE(PlayerPrefs::HasKey(row.key));
    equiper.Equip(*Data(row.item));
    // Compared as text. For Hair_Empty, Equip takes the empty path and the key holds "-1" instead
    // of being removed.
    EXPECT_EQ(PlayerPrefs::ValueText(row.key), std::to_string(row.stored));
    EXPECT_FALSE(PlayerPrefs::HasKey("CustomizeItem_Accessories"));
  }
  EXPECT_EQ(CustomizeCharacterSaveLoad::GetFullPrefsKey(Kind::HairColor), "CustomizeItem_HairColor");
  EXPECT_EQ(CustomizeCharacterSaveLoad::GetFullPrefsKey(AccessoryType::Neck), "CustomizeItem_AccessoryItem_Neck");
}

TEST_F(Equipping, EachItemHasOneInstanceThatIsHiddenWhenReplacedAndShownAgainWhenChosenAgain) {
  equiper.Equip(*Data("Hair_1"));
  CustomizeItemObject* first = Shown(Kind::Hair);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetTransform()->Parent(), Child(dummy, "HairSlot")->GetTransform());
  EXPECT_TRUE(first->GetGameObject()->ActiveInHierarchy());
  EXPECT_FALSE(Active("BaseHair"));
  equiper.Equip(*Data("Hair_1"));  // already shown: neither made again nor shown again
  EXPECT_EQ(dummy.ObjectContainerOf(Kind::Hair)->CustomizeItemObjects().size(), 1u);

  equiper.Equip(*Data("Hair_2"));
  EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
  equiper.Equip(*Data("Hair_1"));
  EXPECT_EQ(Shown(Kind::Hair), first);
  EXPECT_TRUE(first->GetGameObject()->ActiveSelf());
  // The count is 2 and not 3: Hair_1 was kept hidden while Hair_2 was shown, and choosing it again
  // reused that instance.
  EXPECT_EQ(dummy.ObjectContainerOf(Kind::Hair)->CustomizeItemObjects().size(), 2u);
}

// The conflict is one-sided because each item brings its own removal list: Headdress_1 lists hair,
// while Hair_1 does not list the headdress. SwitchCustomizeItemObject, in contrast, clears the
// other head slot in both directions.
TEST_F(Equipping, AHeaddressThatEmptiesHairShowsTheBareHeadButHairAfterwardsLeavesTheHeaddressOn) {
  equiper.Equip(*Data("Hair_2"));
  equiper.Equip(*Data("Headdress_1"));
  EXPECT_EQ(ShownData(Kind::Hair), nullptr);
  EXPECT_TRUE(Active("BaseHair"));
  EXPECT_EQ(ShownData(Kind::Headdress), Data("Headdress_1").get());
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_Hair"), 2);  // conflicts change the look shown, not the one saved

  equiper.Equip(*Data("Hair_1"));
  EXPECT_EQ(ShownData(Kind::Hair), Data("Hair_1").get());
  EXPECT_EQ(ShownData(Kind::Headdress), Data("Headdress_1").get());
}

TEST_F(Equipping, EmptyItemsEmptyTheirSlotAndOnlyEquipRecordsIt) {
  equiper.Equip(*Data("Hair_2"));
  // The object ForceEquip does not test for the empty id. The slot empties because no template is
  // found, and the saved 2 stays.
  equiper.ForceEquip(*Data("Hair_Empty"));
  EXPECT_EQ(Shown(Kind::Hair), nullptr);
  EXPECT_TRUE(Active("BaseHair"));
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_Hair"), 2);
  equiper.Equip(*Data("Hair_2"));
  equiper.Equip(*Data("Hair_Empty"));
  EXPECT_EQ(Shown(Kind::Hair), nullptr);
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_Hair"), -1);

  // Below -1 an accessory is emptied when shown, but Equip takes it for an item (and finds no template).
  equiper.Equip(*Data("Neck_3"));
  equiper.Equip(*Data("Neck_Minus2"));
  EXPECT_NE(ShownAccessory(AccessoryType::Neck), nullptr);
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_AccessoryItem_Neck"), 3);
  equiper.ForceEquip(*Data("Neck_Minus2"));
  EXPECT_EQ(ShownAccessory(AccessoryType::Neck), nullptr);
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_AccessoryItem_Neck"), 3);
}

TEST_F(Equipping, AccessoriesGoToTheirOwnSlotAndAPairOnlyToADoubleSlot) {
  equiper.Equip(*Data("Neck_3"));
  equiper.Equip(*Data("Belt_3"));
  ASSERT_NE(ShownAccessory(AccessoryType::Neck), nullptr);
  EXPECT_EQ(ShownAccessory(AccessoryType::Neck)->GetTransform()->Parent(), Child(dummy, "NeckSlot")->GetTransform());
  EXPECT_EQ(ShownAccessory(AccessoryType::Belt)->CustomizeItemData(), Data("Belt_3"));

  equiper.Equip(*Data("Shoes_2"));  // a single object: the double shoe slot cannot show it
  // The refused item neither shows nor leaves a key, since Equip saves only after ForceEquip has
  // returned true.
  EXPECT_EQ(Shown(Kind::Shoes), nullptr);
  EXPECT_FALSE(PlayerPrefs::HasKey("CustomizeItem_Shoes"));
  equiper.Equip(*Data("Shoes_1"));
  ASSERT_NE(Shown(Kind::Shoes), nullptr);
  EXPECT_FALSE(Active("Shoe"));
  Engine::Transform* left = Child(dummy, "FootL")->GetTransform();
  // One child on the left foot shows that the pair was split between the feet and not hung whole
  // on one of them.
  ASSERT_EQ(left->ChildCount(), 1);
  EXPECT_EQ(left->GetChild(0)->GetGameObject()->Name(), "Left");
  EXPECT_EQ(Child(dummy, "FootR")->GetTransform()->GetChild(0)->GetGameObject()->Name(), "Right");

  // Taken off, both sides go back under their item and the default shoe shows.
  CustomizeItemObject* removed = equiper.RemoveCustomizeItemObject(Kind::Shoes);
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(left->ChildCount(), 0);
  // The 2 children are the sides named Left and Right, which had been moved under the feet.
  EXPECT_EQ(removed->GetTransform()->ChildCount(), 2);
  EXPECT_TRUE(Active("Shoe"));
}

TEST_F(Equipping, RemovingAndSwitchingInstances) {
  equiper.Equip(*Data("Hair_1"));
  CustomizeItemObject* hair = Shown(Kind::Hair);
  EXPECT_EQ(equiper.RemoveCustomizeItemObject(Kind::Hair), hair);
  EXPECT_FALSE(hair->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Active("BaseHair"));
  // The slot is already empty, so a second removal returns null and not the same instance again.
  EXPECT_EQ(equiper.RemoveCustomizeItemObject(Kind::Hair), nullptr);

  // A switched-in instance (from a pool) takes the other head slot off and reports what it hid.
  equiper.Equip(*Data("Headdress_1"));
  CustomizeItemObject* hat = Shown(Kind::Headdress);
  // Null because the hair slot was empty before the switch. The hat goes off through the head rule
  // and is checked separately below.
  EXPECT_EQ(equiper.SwitchCustomizeItemObject(*hair), nullptr);
  EXPECT_EQ(Shown(Kind::Hair), hair);
  EXPECT_EQ(Shown(Kind::Headdress), nullptr);
  EXPECT_FALSE(hat->GetGameObject()->ActiveSelf());
}

TEST_F(Equipping, ALookIsPutOnInListOrderSoTheLaterItemOfASlotWins) {
  CharacterSkinData look({Data("Hair_1"), Data("Neck_3"), Data("Hair_2"), Data("HairColor_2")});
  // TryGetItem gives the first hair in the list, yet equipping ends on Hair_2, so the two disagree
  // when a kind appears twice.
  EXPECT_EQ(look.TryGetItem(Kind::Hair), Data("Hair_1"));
  equiper.EquipSkin(look);
  EXPECT_EQ(ShownData(Kind::Hair), Data("Hair_2").get());
  EXPECT_NE(ShownAccessory(AccessoryType::Neck), nullptr);
  // EquipSkin shows the items through ForceEquip, so no hair key is written.
  EXPECT_FALSE(PlayerPrefs::HasKey("CustomizeItem_Hair"));
}

// Objects and accessories need a template from the catalogue, so both calls do nothing. The
// material equiper takes its colour from the data itself, so it still shows and saves HairColor_2.
TEST_F(Equipping, WithoutACatalogueOnlyColoursApply) {
  CharacterEquiper bare(dummy);
  bare.Equip(*Data("Hair_1"));
  bare.Equip(*Data("Neck_3"));
  bare.Equip(*Data("HairColor_2"));
  EXPECT_EQ(Shown(Kind::Hair), nullptr);
  EXPECT_EQ(ShownAccessory(AccessoryType::Neck), nullptr);
  EXPECT_EQ(DrawnMaterial(Child(dummy, "BaseHair"))->MainColor(), (Engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_HairColor"), 2);
}

TEST_F(Equipping, AColourRecoloursOneCopySharedByTheSlotsRenderersAndNewlyShownHairTakesIt) {
  auto base = Engine::Resources::Load<Engine::Material>("Materials/HairBase");
  const Engine::Color baseColour = base->MainColor();
  equiper.Equip(*Data("HairColor_1"));
  auto copy = DrawnMaterial(Child(dummy, "BaseHair"));
  // A different pointer proves that the renderer draws with a copy. Recolouring the loaded asset
  // itself would change everything else that uses it.
  ASSERT_NE(copy, base);
  EXPECT_EQ(copy->Name(), "HairBase");  // still found by the base's name
  EXPECT_EQ(copy->MainColor(), (Engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(base->MainColor(), baseColour);
  // Body draws with Cloth and not HairBase, so the hair colour leaves it on the shared asset.
  EXPECT_EQ(DrawnMaterial(Child(dummy, "Body")), Engine::Resources::Load<Engine::Material>("Materials/Cloth"));

  // Hair shown after the colour gets it too: its slot re-applies the hair colour.
  equiper.Equip(*Data("Hair_2"));
  // Pointer equality matters here: the new hair must share the slot's existing copy, so that the
  // next colour change reaches it and BaseHair together.
  EXPECT_EQ(DrawnMaterial(Shown(Kind::Hair)->GetTransform()->GetChild(0)->GetGameObject()), copy);
  equiper.Equip(*Data("HairColor_2"));
  EXPECT_EQ(copy->MainColor(), (Engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(DrawnMaterial(Child(dummy, "BaseHair")), copy);

  // A slot limited to its listed renderers recolours only those.
  equiper.Equip(*Data("TShirtColor_1"));
  EXPECT_EQ(DrawnMaterial(Child(dummy, "Body"))->MainColor(), (Engine::Color{0, 1, 0, 1}));
  // Shoe uses the same Cloth material as Body but is not among the slot's listed renderers, so it
  // keeps the shared asset.
  EXPECT_EQ(DrawnMaterial(Child(dummy, "Shoe")), Engine::Resources::Load<Engine::Material>("Materials/Cloth"));
}

TEST_F(Equipping, AColourWithoutATextureKeepsTheSlotsTexture) {
  EquipMaterialContainer* slot = dummy.MaterialContainerOf(Kind::HairColor);
  auto stripes = std::make_shared<Engine::Texture2D>(2, 2, "Stripes");
  // Sets the texture directly on the slot, with white as the colour, so that the later blue and
  // the kept stripes can be told apart.
  slot->Change({1, 1, 1, 1}, stripes, dummy.GetTransform());
  equiper.Equip(*Data("HairColor_2"));
  EXPECT_EQ(slot->CustomMaterial()->MainTexture(), stripes);
  EXPECT_EQ(slot->CustomMaterial()->MainColor(), (Engine::Color{0, 0, 1, 1}));
}

TEST_F(Equipping, ColourCopiesGoWithTheirCharacterAndACopiedCharacterMakesItsOwn) {
  equiper.Equip(*Data("HairColor_1"));
  // A weak pointer, so that the test does not itself keep the material alive and hide a leak at
  // the end.
  std::weak_ptr<Engine::Material> copy = dummy.MaterialContainerOf(Kind::HairColor)->CustomMaterial();
  ASSERT_FALSE(copy.expired());

  Engine::GameObject* twin = Engine::Instantiate(*dummy.GetGameObject());
  auto& twinData = *twin->GetComponent<CharacterEquipData>();
  // The copied slot must start without a material. Sharing the pointer would let a colour change
  // on one character show on the other.
  EXPECT_EQ(twinData.MaterialContainerOf(Kind::HairColor)->CustomMaterial(), nullptr);
  // The listed renderer must be the twin's own Body, not the one on the character it was copied
  // from.
  EXPECT_EQ(twinData.MaterialContainerOf(Kind::TShirtColor)->isCorrectRenderers[0].Get(),
            Child(twinData, "Body")->GetComponent<Engine::Renderer>());
  CharacterEquiper(twinData, *catalogue).Equip(*Data("HairColor_2"));
  // The twin was turned blue, and the first character's copy is still the red of HairColor_1.
  EXPECT_EQ(copy.lock()->MainColor(), (Engine::Color{1, 0, 0, 1}));

  Engine::Object::Destroy(dummy.GetGameObject());
  // The expiry is checked after one step of the runtime, so that the destruction requested above
  // has been carried out by then.
  _world.runtime().Step();
  EXPECT_TRUE(copy.expired());
}
