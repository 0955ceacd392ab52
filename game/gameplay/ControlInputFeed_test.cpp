/*
 * Drives one feed with a touch joystick and then with keys on an Android test level, and checks
 * what arrives at a recording feeder. The steps build on each other: each device is released
 * before the next check, and the recorder keeps the latest axis and button values along with a
 * running list of momentary presses.
 */
#include "game/gameplay/ControlInputFeed.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/InputLayerTestLevel.h"

namespace Game::Scripts::InputSystems {
namespace {

// What the touch input source is handed, frame by frame.
class RecordingFeeder final : public Infrastructure::IMobileInputFeeder {
 public:
  void SetAxis(const std::string& id, Engine::Vector2 value) override { axes[id] = value; }
  void SetButton(const std::string& id, bool pressed, bool momentary) override {
    buttons[id] = pressed;
    // Held buttons such as sprint stay out of this list, so its length counts the jumps alone.
    if (pressed && momentary) presses.push_back(id);
  }
  std::map<std::string, Engine::Vector2> axes;
  std::map<std::string, bool> buttons;
  std::vector<std::string> presses;
};

TEST(ControlInputFeed, TheCharacterGetsTheDeviceInHandsMovementJumpsAndSprint) {
  Testing::InputLayerTestLevel level(Engine::RuntimePlatform::Android);
  auto feeder = std::make_shared<RecordingFeeder>();
  auto* feed = Engine::GameObject::Create("Feed")->AddComponent<ControlInputFeed>();
  feed->Construct(feeder);
  feed->SetManager(level.manager);
  // Input() is filled by the feed's Start, so a frame has to pass before it can be checked.
  level.Frames(1);
  ASSERT_TRUE(feed->Input());

  // The joystick pushed slightly off straight up walks straight up at full speed.
  level.Touch(1, Engine::TouchAction::Down, {170, 170});
  level.Frames(2);
  // The finger moves (18, 81) from where it went down; divided by 90 that gives the (0.2, 0.9)
  // noted here.
  level.Touch(1, Engine::TouchAction::Move, {188, 251});  // (0.2, 0.9)
  level.Frames(2);
  EXPECT_NEAR(feeder->axes["move"].x, 0.2f, 1e-4f);
  // The 0.9 arrives as a full 1 while x keeps its 0.2, so the result is not scaled to unit length:
  // it is about 1.02 long.
  EXPECT_NEAR(feeder->axes["move"].y, 1.0f, 1e-4f);
  // Let go before the keys are tried, since a joystick still pushed could be the first moving
  // system and hide them.
  level.Touch(1, Engine::TouchAction::Up, {188, 251});
  level.Frames(2);

  level.Key(Engine::KeyCode::W, true);
  level.Key(Engine::KeyCode::D, true);
  level.Key(Engine::KeyCode::LeftShift, true);
  level.Key(Engine::KeyCode::Space, true);
  level.Frames(2);
  // W and D together point along (1, 1); at unit length each part is 1 / sqrt(2), about 0.7071.
  EXPECT_NEAR(feeder->axes["move"].x, 0.70710678f, 1e-5f);
  EXPECT_NEAR(feeder->axes["move"].y, 0.70710678f, 1e-5f);
  EXPECT_TRUE(feeder->buttons["sprint"]);
  EXPECT_EQ(feeder->presses, std::vector<std::string>{"jump"});  // once, on the press
  EXPECT_EQ(InputSystemManager::CurrentInputSystemType(), InputSystemType::KeyboardMouse);

  for (auto key : {Engine::KeyCode::W, Engine::KeyCode::D, Engine::KeyCode::LeftShift, Engine::KeyCode::Space})
    level.Key(key, false);
  level.Frames(2);
  // The feeder must be handed an explicit zero, or the recorder would still hold the diagonal.
  EXPECT_EQ(feeder->axes["move"], Engine::Vector2(0, 0));
  EXPECT_FALSE(feeder->buttons["sprint"]);
}

}  // namespace
}  // namespace Game::Scripts::InputSystems
