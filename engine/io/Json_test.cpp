/*
 * Exercises the Json reader and writer on a small save record, in both text forms, Game and
 * Engine. FullSave builds a filled record, and the tests compare its exact text, read it back, or
 * use it as the value that a failed read must not change. Reads into fresh records show which
 * defaults appear when keys are absent or null. The fixture captures the log, so a test can demand
 * silence on success and one error naming the path on failure.
 */
#include "engine/io/Json.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// A small save record shaped like the game's: plain parts, maps, nullable parts.
struct Profile {
  // These defaults differ from zero values where possible, so a test can tell a default that was
  // kept from a field that was merely zeroed.
  std::string SceneName = "MainMenu";
  bool Sound = true;
  int Stars = 0;
  float Sensitivity = 0.5f;
  // Hands each key with its member pointer to the caller's visitor. The order of these calls is
  // the key order the writing tests expect, so moving a line changes the expected text.
  static void JsonFields(auto& field) {
    field("SceneName", &Profile::SceneName);
    field("Sound", &Profile::Sound);
    field("Stars", &Profile::Stars);
    field("Sensitivity", &Profile::Sensitivity);
  }
  friend bool operator==(const Profile&, const Profile&) = default;
};

// Pairs a map that keeps insertion order with one sorted by key, so both kinds pass through the
// same reading and writing tests.
struct Inventory {
  nlohmann::ordered_map<std::string, int> Items;
  std::map<std::string, std::int64_t> Timers;
  static void JsonFields(auto& field) {
    field("Items", &Inventory::Items);
    field("Timers", &Inventory::Timers);
  }
  friend bool operator==(const Inventory&, const Inventory&) = default;
};

// The gap between 0 and 3 lets the expected text prove that the numeric value is written: Boots
// appears as 3, not as its position 1.
enum class Slot : int { Hat = 0, Boots = 3 };

// Has no equality of its own: comparing the shared pointers would compare addresses, so the tests
// compare the pointed-to parts one by one.
struct Save {
  std::shared_ptr<Profile> Player;
  std::shared_ptr<Inventory> Bag;
  std::optional<int> Checkpoint;
  std::vector<Slot> Slots;
  std::map<int, std::string> Names;
  static void JsonFields(auto& field) {
    field("Player", &Save::Player);
    field("Bag", &Save::Bag);
    field("Checkpoint", &Save::Checkpoint);
    field("Slots", &Save::Slots);
    field("Names", &Save::Names);
  }
};

Save FullSave() {
  Save save;
  save.Player = std::make_shared<Profile>();
  save.Player->Stars = 4;
  // The nearest float to 0.1 widens to a double of about 0.100000001, so the expected text 0.1
  // shows that the short float form is written.
  save.Player->Sensitivity = 0.1f;
  save.Bag = std::make_shared<Inventory>();
  // Inserted against alphabetical order on purpose: a map that sorted its keys would put alpha
  // first and fail the order checks.
  save.Bag->Items["zeta"] = 3;
  save.Bag->Items["alpha"] = 1;
  // Needs 64 bits, so a path that narrows timers to int would be noticed.
  save.Bag->Timers["ad"] = 638397614450000000;
  save.Checkpoint = 2;
  save.Slots = {Slot::Boots, Slot::Hat};
  save.Names = {{5, "five"}};
  return save;
}

class JsonTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so every test has its own capture.
  Testing::LogCapture log;
};

TEST_F(JsonTest, GameFormKeepsFieldOrderMapsAsObjectsAndEmptyPartsAsNull) {
  EXPECT_EQ(Json::Write(Save{}, JsonForm::Game),
            R"({"Player":null,"Bag":null,"Checkpoint":null,"Slots":[],"Names":{}})");
  EXPECT_EQ(Json::Write(FullSave(), JsonForm::Game),
            R"({"Player":{"SceneName":"MainMenu","Sound":true,"Stars":4,"Sensitivity":0.1},)"
            R"("Bag":{"Items":{"zeta":3,"alpha":1},"Timers":{"ad":638397614450000000}},)"
            R"("Checkpoint":2,"Slots":[3,0],"Names":{"5":"five"}})");
}

TEST_F(JsonTest, EngineFormWritesMapsAsParallelListsAndNeverNull) {
  // The same empty record as in the Game form, but here null parts come out as default-built ones
  // and the missing checkpoint as 0.
  EXPECT_EQ(Json::Write(Save{}, JsonForm::Engine),
            R"({"Player":{"SceneName":"MainMenu","Sound":true,"Stars":0,"Sensitivity":0.5},)"
            R"("Bag":{"Items":{"keys":[],"values":[]},"Timers":{"keys":[],"values":[]}},)"
            R"("Checkpoint":0,"Slots":[],"Names":{"keys":[],"values":[]}})");
  const std::string text = Json::Write(FullSave(), JsonForm::Engine);
  // Keys and values are matched by position: zeta with 3, alpha with 1.
  EXPECT_NE(text.find(R"("Items":{"keys":["zeta","alpha"],"values":[3,1]})"), std::string::npos) << text;
}

TEST_F(JsonTest, BothFormsReadBackWhatTheyWrite) {
  for (JsonForm form : {JsonForm::Game, JsonForm::Engine}) {
    const Save original = FullSave();
    const std::string text = Json::Write(original, form);
    Save back;
    ASSERT_TRUE(Json::Read(text, back, form));
    // Stops the test before the null pointers of a failed read would be dereferenced below.
    ASSERT_TRUE(back.Player && back.Bag);
    EXPECT_EQ(*back.Player, *original.Player);
    EXPECT_EQ(*back.Bag, *original.Bag);
    EXPECT_EQ(back.Bag->Items.begin()->first, "zeta") << "insertion order survives";
    EXPECT_EQ(back.Checkpoint, original.Checkpoint);
    EXPECT_EQ(back.Slots, original.Slots);
    EXPECT_EQ(back.Names, original.Names);
    // Comparing the text again also covers what the field checks do not name, such as the order of
    // all keys.
    EXPECT_EQ(Json::Write(back, form), text) << "writing again gives the same text";
  }
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(JsonTest, ReadingFillsDefaultsForWhatTheTextLacks) {
  Save save;
  // Covers three situations at once: keys the record does not know, a part given as null, and
  // parts that are absent altogether.
  ASSERT_TRUE(Json::Read(R"({"Player":{"Stars":2,"Unknown":[1,2]},"Bag":null,"Extra":7})", save, JsonForm::Game));
  ASSERT_TRUE(save.Player);
  EXPECT_EQ(save.Player->Stars, 2);
  EXPECT_EQ(save.Player->SceneName, "MainMenu") << "a key missing from a present part keeps its default";
  EXPECT_FLOAT_EQ(save.Player->Sensitivity, 0.5f);
  EXPECT_FALSE(save.Bag) << "a null part stays empty";
  EXPECT_FALSE(save.Checkpoint) << "a missing part stays empty";

  Profile profile;
  // Each number is written in the other kind's style, 3.0 for an int and 2 for a float, and a null
  // text must leave the default in place.
  ASSERT_TRUE(Json::Read(R"({"Stars":3.0,"Sensitivity":2,"SceneName":null})", profile, JsonForm::Game));
  EXPECT_EQ(profile.Stars, 3) << "a whole float reads as an integer";
  EXPECT_FLOAT_EQ(profile.Sensitivity, 2.0f);
  EXPECT_EQ(profile.SceneName, "MainMenu");
}

TEST_F(JsonTest, BadTextFailsWithItsPathAndLeavesTheValueAlone) {
  // One faulty text, the form to read it in, and a fragment the logged error must contain.
  struct Case {
    const char* name;
    std::string text;
    JsonForm form;
    const char* reason;
  };
  // The reasons name the place as a path: dots for keys, brackets for list positions, (root) for
  // the outermost value. The range case uses 3000000000 because it exceeds the largest 32-bit int,
  // 2147483647.
  const Case cases[] = {
      {"malformed", R"({"Player":{"Stars":1)", JsonForm::Game, "parse error"},
      {"empty", "", JsonForm::Game, "parse error"},
      {"not an object", "[1,2]", JsonForm::Game, "(root): expected an object, got a list"},
      {"wrong type", R"({"Player":{"Stars":"four"}})", JsonForm::Game, "Player.Stars: expected an integer, got a text"},
      {"bool as number", R"({"Player":{"Sound":1}})", JsonForm::Game, "Player.Sound: expected true or false"},
      {"out of range", R"({"Player":{"Stars":3000000000}})", JsonForm::Game, "Player.Stars: number out of range"},
      {"fraction", R"({"Player":{"Stars":1.5}})", JsonForm::Game, "Player.Stars: expected a whole number"},
      {"float overflow", R"({"Player":{"Sensitivity":1e300}})", JsonForm::Game,
       "Player.Sensitivity: number out of range"},
      {"list item", R"({"Slots":[0,"x"]})", JsonForm::Game, "Slots[1]: expected an integer"},
      {"number key", R"({"Names":{"five":"x"}})", JsonForm::Game, "Names: the key \"five\" is not a number"},
      {"map value", R"({"Bag":{"Items":{"a":true}}})", JsonForm::Game, "Bag.Items.a: expected an integer"},
      {"uneven lists", R"({"Names":{"keys":[1,2],"values":["a"]}})", JsonForm::Engine, "differ in length"},
      {"no lists", R"({"Names":{"1":"a"}})", JsonForm::Engine, "expected \"keys\" and \"values\" lists"},
      {"too deep", std::string(300, '[') + std::string(300, ']'), JsonForm::Game, "nested deeper than 256 levels"},
  };
  for (const auto& c : cases) {
    // Clears the previous case's error, so the count of one below belongs to this case alone.
    log.Clear();
    // Starts from a filled record, whose 4 stars would reveal a partial write such as the 1 in the
    // malformed text.
    Save save = FullSave();
    EXPECT_FALSE(Json::Read(c.text, save, c.form)) << c.name;
    ASSERT_EQ(log.Errors().size(), 1u) << c.name;
    EXPECT_NE(log.Errors()[0].find("Json: cannot read Save: "), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find(c.reason), std::string::npos) << c.name << ": " << log.Errors()[0];
    ASSERT_TRUE(save.Player) << c.name;
    EXPECT_EQ(save.Player->Stars, 4) << c.name << ": the value must be left as it was";
  }
}

TEST_F(JsonTest, DeepTextInsideStringsIsNotNesting) {
  Profile profile;
  // 400 brackets exceed the 256-level limit, so a depth check that counted brackets inside quotes
  // would reject this text.
  const std::string name = std::string(400, '[');
  ASSERT_TRUE(Json::Read(R"({"SceneName":")" + name + R"("})", profile, JsonForm::Game));
  EXPECT_EQ(profile.SceneName, name);
}

TEST_F(JsonTest, TextsAreEscapedAndUtf8Kept) {
  Profile profile;
  profile.SceneName = "Уровень \"1\"\n\\";
  const std::string text = Json::Write(profile, JsonForm::Game);
  EXPECT_NE(text.find(R"("Уровень \"1\"\n\\")"), std::string::npos) << text;
  Profile back;
  ASSERT_TRUE(Json::Read(text, back, JsonForm::Game));
  EXPECT_EQ(back.SceneName, profile.SceneName);
}

}  // namespace
}  // namespace Engine
