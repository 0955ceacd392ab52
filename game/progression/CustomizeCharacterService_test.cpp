/*
 * Checks how the look service fills a look from the preference store and from skin strings, and
 * what it writes back. The fixture builds the service over the test catalogue, and Load keeps the
 * two strings it returns in the fixture for comparison. The default look consists of Hair_1,
 * HairColor_1 and Neck_Empty, so these names appear wherever a slot is left open or its id is
 * unknown. The tests write preference keys out in full, which also pins down the stored key
 * format.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/PlayerPrefs.h"
#include "game/progression/CharacterEquiper.h"
#include "game/progression/CustomizeCharacterService.h"
#include "game/progression/LookTestWorld.h"

using namespace Game::Scripts::CustomizeCharacterSystem;
using namespace Game::Scripts::Infrastructure;
using Engine::PlayerPrefs;
using Kind = CharacterCustomizeItemType;

namespace {

// Hands the service ready-made data. Configs can be null and LoadAll can finish at once because
// the service asks only for Data.
class FixedStaticData : public IStaticDataService {
 public:
  explicit FixedStaticData(std::shared_ptr<DataProvider> data) : _data(std::move(data)) {}
  std::shared_ptr<ConfigsProvider> Configs() const override { return nullptr; }
  std::shared_ptr<DataProvider> Data() const override { return _data; }
  Engine::Task<> LoadAll() override { co_return; }

 private:
  std::shared_ptr<DataProvider> _data;
};

class SavedLook : public Testing::LookTestWorld {
 protected:
  SavedLook() {
    auto data = std::make_shared<DataProvider>();
    // The catalogue is enough, as the service reaches the default look through it too.
    data->CustomizeCharacterDatabase = Catalogue();
    service = std::make_unique<CustomizeCharacterService>(std::make_shared<FixedStaticData>(data));
  }

  std::vector<std::string> NamesOf(const CharacterSkinData& look) {
    std::vector<std::string> names;
    for (const auto& item : look.Items) names.push_back(item->Name());
    return names;
  }
  CharacterSkinData Load() { return service->LoadSkin(accessories, skin); }

  std::unique_ptr<CustomizeCharacterService> service;
  // Both start non-empty, so a test that expects "" shows that LoadSkin really overwrote them.
  std::string accessories = "stale", skin = "stale";
};

using Names = std::vector<std::string>;

}  // namespace

// The first load finds no keys, so it returns the defaults with empty strings and stores their
// ids. The second finds those ids, so the look is the same but the strings now have records.
// Neck_Empty counts as a stored item with the id -1.
TEST_F(SavedLook, AFreshInstallationGetsTheDefaultLookStoredAndItsStringsFromTheNextLoadOn) {
  EXPECT_EQ(NamesOf(Load()), (Names{"Hair_1", "HairColor_1", "Neck_Empty"}));
  EXPECT_EQ(accessories, "");
  EXPECT_EQ(skin, "");
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_Hair"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_HairColor"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_AccessoryItem_Neck"), -1);
  EXPECT_FALSE(PlayerPrefs::HasKey("CustomizeItem_Headdress"));  // the default look has none to give

  EXPECT_EQ(NamesOf(Load()), (Names{"Hair_1", "HairColor_1", "Neck_Empty"}));
  EXPECT_EQ(accessories, "Neck:-1;");
  EXPECT_EQ(skin, "Hair:1;HairColor:1;");
}

TEST_F(SavedLook, SavedItemsAreLoadedInEnumerationOrderAndUnknownIdsAreReplacedByTheDefault) {
  PlayerPrefs::SetInt("CustomizeItem_HairColor", 2);
  PlayerPrefs::SetInt("CustomizeItem_Hair", 2);
  PlayerPrefs::SetInt("CustomizeItem_Shoes", 1);
  PlayerPrefs::SetInt("CustomizeItem_AccessoryItem_Belt", 3);
  PlayerPrefs::SetInt("CustomizeItem_AccessoryItem_Neck", 3);
  PlayerPrefs::SetInt("CustomizeItem_Headdress", 9);  // no longer in the catalogue, and no default either
  // HairColor was stored before Hair but follows it here, and the accessories come between
  // HairColor and Shoes, where the kind Accessories stands in the enumeration.
  EXPECT_EQ(NamesOf(Load()), (Names{"Hair_2", "HairColor_2", "Neck_3", "Belt_3", "Shoes_1"}));
  EXPECT_EQ(accessories, "Neck:3;Belt:3;");
  EXPECT_EQ(skin, "Hair:2;Headdress:9;HairColor:2;Shoes:1;");  // as stored, found or not
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_Headdress"), 9);

  // A hair id the catalogue lacks (-1 has no template here) is stored over with the default.
  PlayerPrefs::SetInt("CustomizeItem_Hair", -1);
  EXPECT_EQ(NamesOf(Load())[0], "Hair_1");
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_Hair"), 1);
  // A saved accessory where the default look also has one survives every load.
  for (int i = 0; i < 3; ++i) Load();
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_AccessoryItem_Neck"), 3);
}

TEST_F(SavedLook, ReceivedStringsBecomeALookWithTheDefaultsAroundAndNothingIsStored) {
  // A saved hair that differs from the default tells the two sources apart: a received look
  // without hair must show Hair_1, not this 2, and the 2 must still be stored at the end.
  PlayerPrefs::SetInt("CustomizeItem_Hair", 2);
  EXPECT_EQ(NamesOf(service->LoadSkinSync("Neck:3;", "")), (Names{"Hair_1", "HairColor_1", "Neck_3"}));
  // Hair is named twice and the first record wins, so Hair:1 has no effect.
  EXPECT_EQ(NamesOf(service->LoadSkinSync("", "Hair:2;Hair:1;HairColor:2;Shoes:1;")),
            (Names{"Hair_2", "HairColor_2", "Neck_Empty", "Shoes_1"}));
  // Neck 7 and Hair 5 are not in the catalogue and give way to defaults, and None:1 parses but
  // adds nothing. Belt comes first in the text yet after Neck in the look, since the walk sets the
  // order.
  EXPECT_EQ(NamesOf(service->LoadSkinSync("Belt:3;Neck:7;", "Hair:5;None:1;")),
            (Names{"Hair_1", "HairColor_1", "Neck_Empty", "Belt_3"}));
  EXPECT_EQ(PlayerPrefs::GetInt("CustomizeItem_Hair"), 2);
  EXPECT_FALSE(PlayerPrefs::HasKey("CustomizeItem_AccessoryItem_Neck"));
  EXPECT_FALSE(PlayerPrefs::HasKey("CustomizeItem_Shoes"));
}

TEST_F(SavedLook, MalformedRecordsAreSkippedOneByOneWithALoggedErrorAndTheRestApplies) {
  // clang-format off
  struct Row { const char* text; const char* bad; };
  // Each bad record stands between two good ones, so Shoes_1 and Hair_2 in the result show that
  // parsing went on after the error. The field bad is the record the log must quote, or null where
  // no error is due.
  const Row rows[] = {
      {"Shoes:1;Hat:3;Hair:2;", "Hat:3"},           // not a member
      {"Shoes:1;hair:2;Hair:2;", "hair:2"},         // names are case-sensitive
      {"Shoes:1;Hair:two;Hair:2;", "Hair:two"},     // not an integer
      {"Shoes:1;Hair:99999999999;Hair:2;", "Hair:99999999999"},  // beyond 32 bits
      {"Shoes:1;Hair:1:2;Hair:2;", "Hair:1:2"},     // three parts
      {"Shoes:1;Hair;Hair:2;", "Hair"},             // one part
      {"Shoes:1;:2;Hair:2;", ":2"},                 // no name
      {"Shoes:1; ;;Hair:2;", nullptr},              // white space and nothing between semicolons: no record, no error
      {"Shoes:1;Hair:2", nullptr}};                 // no final semicolon
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    // Drops what earlier rows logged, so that the count of one below belongs to this row alone.
    _log.Clear();
    EXPECT_EQ(NamesOf(service->LoadSkinSync("", row.text)), (Names{"Hair_2", "HairColor_1", "Neck_Empty", "Shoes_1"}));
    if (!row.bad) {
      EXPECT_TRUE(_log.Errors().empty()) << _log.Errors().front();
      continue;
    }
    ASSERT_EQ(_log.Errors().size(), 1u);
    // The quotes belong to the search: in the one-part row, 'Hair' matches only the quoted record
    // and not the full text, which the message also quotes.
    EXPECT_NE(_log.Errors()[0].find(std::string("'") + row.bad + "'"), std::string::npos) << _log.Errors()[0];
  }
  // A minus, a plus and spaces around the number are accepted, and only Spine:x is dropped. The
  // three results keep the order of the text.
  auto parsed = CustomizeCharacterService::ParseAccessorySkins("Tail:-1;Neck:+3;Glass: 2 ;Spine:x;");
  ASSERT_EQ(parsed.size(), 3u);
  EXPECT_EQ(parsed[0].Key, AccessoryType::Tail);
  EXPECT_EQ(parsed[0].Id, -1);
  EXPECT_EQ(parsed[1].Id, 3);
  EXPECT_EQ(parsed[2].Id, 2);
  // Entirely malformed: the whole default look.
  EXPECT_EQ(NamesOf(service->LoadSkinSync("garbage", ";;:;")), (Names{"Hair_1", "HairColor_1", "Neck_Empty"}));
}

TEST_F(SavedLook, ALookPutOnAndSavedIsTheLookAnotherPlayerRebuildsFromItsStrings) {
  CharacterEquipData& mine = MakeDummy();
  CharacterEquiper equiper(mine, *Catalogue());
  Load();  // the first start stores the defaults
  // Each item put on is also stored, and the last one for a slot counts: Neck_3 gives way to
  // Neck_Empty, so the string says Neck:-1.
  for (const char* item : {"Hair_2", "Neck_3", "Belt_3", "HairColor_2", "Shoes_1", "Neck_Empty"})
    equiper.Equip(*Data(item));
  CharacterSkinData saved = Load();
  EXPECT_EQ(accessories, "Neck:-1;Belt:3;");
  EXPECT_EQ(skin, "Hair:2;HairColor:2;Shoes:1;");

  // What a receiving game puts on a copy of this character.
  PlayerPrefs::DeleteAll();
  // With the store emptied, this look can come only from the strings and the defaults.
  CharacterSkinData received = service->LoadSkinSync(accessories, skin);
  EXPECT_EQ(NamesOf(received), (Names{"Hair_2", "HairColor_2", "Neck_Empty", "Belt_3", "Shoes_1"}));
  EXPECT_EQ(NamesOf(received), NamesOf(saved));
  CharacterEquipData& theirs = MakeDummy();
  CharacterEquiper(theirs, *Catalogue()).EquipSkin(received);
  EXPECT_EQ(theirs.ObjectContainerOf(Kind::Hair)->CurrentItemObject()->CustomizeItemData(), Data("Hair_2"));
  EXPECT_EQ(theirs.AccessoryContainer()->ContainerOf(AccessoryType::Belt)->CurrentItemObject()->CustomizeItemData(),
            Data("Belt_3"));
  // Neck_Empty is an item of the look, yet putting it on leaves the slot's container without an
  // object.
  EXPECT_EQ(theirs.AccessoryContainer()->ContainerOf(AccessoryType::Neck)->CurrentItemObject(), nullptr);
  EXPECT_EQ(theirs.MaterialContainerOf(Kind::HairColor)->CustomMaterial()->MainColor(), (Engine::Color{0, 0, 1, 1}));
  // Unlike Equip above, dressing a copy with EquipSkin has stored nothing.
  EXPECT_FALSE(PlayerPrefs::HasKey("CustomizeItem_Hair"));
}
