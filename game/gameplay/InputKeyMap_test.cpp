/*
 * Checks that the shipped key file equals the built-in map, that a partial file changes only the
 * sections it names, and that a malformed one logs a single error and falls back. The fixture
 * supplies the collected errors, the scripted keyboard and the runtime. After a scripted key
 * change the runtime must step and the source must tick, in that order, before a button is asked
 * for.
 */
#include "game/gameplay/InputKeyMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/input/InputTestFixture.h"
#include "game/gameplay/StandaloneInputSource.h"

namespace Game::Scripts::Infrastructure {
namespace {

using Engine::KeyCode;

// Compares every field, with buttons and paths in order. A field added to InputKeyMap must be
// added here as well, or these tests will not notice a difference in it.
bool SameMap(const InputKeyMap& a, const InputKeyMap& b) {
  return a.buttons == b.buttons && a.moveUp == b.moveUp && a.moveDown == b.moveDown && a.moveLeft == b.moveLeft &&
         a.moveRight == b.moveRight && a.moveSticks == b.moveSticks && a.stickDeadZone == b.stickDeadZone &&
         a.lookDrag == b.lookDrag && a.lookSticks == b.lookSticks &&
         a.lookStickPixelsPerSecond == b.lookStickPixelsPerSecond;
}

class KeyMapTest : public Engine::Testing::InputTest {};

TEST_F(KeyMapTest, TheShippedFileHoldsTheBuiltInKeysInTheirOrder) {
  const InputKeyMap shipped = InputKeyMap::Load(std::string(TC_SOURCE_DIR) + "/data/input.json");
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_TRUE(SameMap(shipped, InputKeyMap::Default()));
  // An assertion rather than an expectation, so a short list ends the test before it is indexed
  // below.
  ASSERT_EQ(shipped.buttons.size(), 8u);
  EXPECT_EQ(shipped.buttons[0].first, "jump");
  EXPECT_EQ(shipped.buttons[4].first, "custom");
  EXPECT_EQ(shipped.buttons[5].first, "Inventory");
  EXPECT_EQ(shipped.buttons[6].first, "chooseName");
}

TEST_F(KeyMapTest, AChangedKeyMovesTheButtonAndLeavesTheRestBuiltIn) {
  InputKeyMap map;
  ASSERT_TRUE(InputKeyMap::Parse(R"({"buttons": {"jump": ["<Keyboard>/j"], "sprint": ["<Keyboard>/rightShift"]}})",
                                 "test.json", map));
  EXPECT_EQ(map.moveUp, InputKeyMap::Default().moveUp);
  StandaloneInputSource source(map);
  // The file's two buttons replace all eight built-in ones.
  EXPECT_EQ(source.RegisteredButtons(), (std::vector<std::string>{"jump", "sprint"}));
  script.KeyDown(KeyCode::Space);
  runtime.Step();
  source.Tick();
  EXPECT_FALSE(source.GetButton("jump"));
  // Space is still held from the step before and had no effect, so the press seen below comes from
  // J alone.
  script.KeyDown(KeyCode::J);
  runtime.Step();
  source.Tick();
  EXPECT_TRUE(source.GetButton("jump"));
}

TEST_F(KeyMapTest, AMalformedMapIsLoggedWithItsFileAndTheBuiltInKeysServe) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // clang-format off
  const Case cases[] = {
      {"{\"buttons\": [",                                   "not a JSON object"},
      {"{\"buttons\": [\"jump\"]}",                          "buttons"},
      {"{\"buttons\": {\"jump\": \"<Keyboard>/space\"}}",    "buttons.jump"},
      {"{\"buttons\": {\"jump\": [\"space\"]}}",             "'space' is not a binding path"},
      {"{\"buttons\": {\"jump\": [\"<Keyboard>/spaec\"]}}",  "names no control of a Keyboard"},
      {"{\"buttons\": {\"jump\": [\"<Joystick>/fire\"]}}",   "names an unknown device"},
      {"{\"move\": {\"up\": [\"<Keyboard>/w\", 3]}}",        "move.up"},
      {"{\"move\": {\"stickDeadZone\": -1}}",               "move.stickDeadZone"},
      {"{\"look\": []}",                                    "look"},
  };
  // clang-format on
  const auto path = std::filesystem::temp_directory_path() / "towerclimb-keymap-test.json";
  for (const Case& c : cases) {
    errors.clear();
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(path) << c.text;
    const InputKeyMap map = InputKeyMap::Load(path.string());
    ASSERT_EQ(errors.size(), 1u) << c.text;
    EXPECT_NE(errors[0].find(path.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    EXPECT_TRUE(SameMap(map, InputKeyMap::Default())) << c.text;
  }
  std::filesystem::remove(path);

  errors.clear();
  EXPECT_TRUE(SameMap(InputKeyMap::Load("/no/such/input.json"), InputKeyMap::Default()));
  EXPECT_TRUE(errors.empty());  // no file: the built-in keys, as intended
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
