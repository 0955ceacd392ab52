/*
 * Drives a manager inside a test level with simulated touches and keys, then checks the shared
 * type, the visible controls and the recorded changes. The first test covers the starting type per
 * platform, the second a sequence of device switches, the third what disabling the manager ends.
 * In the second the combined system is read before a switch to the keyboard is expected, since the
 * manager's own Update switches only to Mobile.
 */
#include "game/gameplay/InputSystemManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/gameplay/InputLayerTestLevel.h"

namespace Game::Scripts::InputSystems {
namespace {

using Engine::RuntimePlatform;
using Testing::InputLayerTestLevel;

// The last two fields are the state expected once GetControlInputSystem has applied the platform's
// type.
struct PlatformCase {
  const char* name;
  RuntimePlatform platform;
  InputSystemType type;
  bool controlsShown;
};

TEST(InputSystemManager, TheCombinedSystemStartsWithThePlatformsTypeSoPhonesKeepTheirControls) {
  // clang-format off
  const std::vector<PlatformCase> cases = {
      {"Android",  RuntimePlatform::Android,       InputSystemType::Mobile,        true},
      {"iPhone",   RuntimePlatform::IPhonePlayer,  InputSystemType::Mobile,        true},
      {"Linux",    RuntimePlatform::LinuxPlayer,   InputSystemType::KeyboardMouse, false},
      {"Windows",  RuntimePlatform::WindowsPlayer, InputSystemType::KeyboardMouse, false},
      {"macOS",    RuntimePlatform::OSXPlayer,     InputSystemType::KeyboardMouse, false},
      {"Editor",   RuntimePlatform::Editor,        InputSystemType::KeyboardMouse, false},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputLayerTestLevel level(c.platform);
    // None in every round shows that the process-wide type starts over with each new level and
    // does not carry over from the case before.
    EXPECT_EQ(InputSystemManager::CurrentInputSystemType(), InputSystemType::None);
    EXPECT_TRUE(level.ControlsShown());  // nothing used yet
    auto combined = level.manager->GetControlInputSystem();
    EXPECT_EQ(InputSystemManager::CurrentInputSystemType(), c.type);
    EXPECT_EQ(level.ControlsShown(), c.controlsShown);
    level.manager->GetControlInputHandlerSystem();
    // Building the handler asks for the same platform type again, so the type must stay as it was.
    EXPECT_EQ(InputSystemManager::CurrentInputSystemType(), c.type);
    EXPECT_TRUE(InputSystemManager::InputSystemHandler());
  }
}

TEST(InputSystemManager, TheDeviceInHandShowsOrHidesTheOnScreenControls) {
  InputLayerTestLevel level(RuntimePlatform::Android);
  Engine::Testing::LogCapture log;
  std::vector<InputSystemType> changes;
  // Added before the combined system is built, so that the first change, from None to Mobile, is
  // recorded too.
  InputSystemManager::OnInputSystemChanged().Add([&](InputSystemType type) { changes.push_back(type); });
  auto combined = level.manager->GetControlInputSystem();

  level.Touch(1, Engine::TouchAction::Down, {170, 170});
  level.Frames(2);
  // The finger moves 90 straight up, from y 170 to y 260, and is expected to give the full upward
  // direction (0, 1).
  level.Touch(1, Engine::TouchAction::Move, {170, 260});
  level.Frames(2);
  EXPECT_EQ(combined->MovementInput(), Engine::Vector2(0, 1));
  EXPECT_EQ(combined->GetInputSystemType(), InputSystemType::Mobile);
  level.Touch(1, Engine::TouchAction::Up, {170, 260});
  level.Frames(2);

  level.Key(Engine::KeyCode::W, true);
  level.Frames(1);
  EXPECT_EQ(combined->MovementInput(), Engine::Vector2(0, 1));
  // W gives the same (0, 1) as the joystick did, so the type is what tells the two devices apart.
  EXPECT_EQ(combined->GetInputSystemType(), InputSystemType::KeyboardMouse);
  EXPECT_FALSE(level.ControlsShown());
  level.Key(Engine::KeyCode::W, false);
  level.Frames(1);

  // A finger anywhere brings the hidden controls back; then the joystick is the device.
  level.Touch(2, Engine::TouchAction::Down, {640, 400});
  level.Frames(1);
  // The test has not read the combined system since the touch, so this checks the manager's own
  // watch for new touches.
  EXPECT_TRUE(level.ControlsShown());
  level.Touch(2, Engine::TouchAction::Up, {640, 400});
  level.Frames(2);
  EXPECT_EQ(combined->MovementInput(), Engine::Vector2(0, 0));

  level.Key(Engine::KeyCode::LeftShift, true);
  level.Frames(1);
  EXPECT_TRUE(combined->SprintInput());
  EXPECT_FALSE(level.ControlsShown());
  combined->SprintInput();  // the same device again changes nothing

  // The four changes are the platform's start, W, the finger at {640, 400} and Left Shift. The
  // joystick reading adds none because the type was already Mobile.
  const std::vector<InputSystemType> expected = {InputSystemType::Mobile, InputSystemType::KeyboardMouse,
                                                 InputSystemType::Mobile, InputSystemType::KeyboardMouse};
  EXPECT_EQ(changes, expected);
  EXPECT_TRUE(log.Contains("Input system changed to: Mobile"));
  EXPECT_TRUE(log.Contains("Input system changed to: KeyboardMouse"));
}

TEST(InputSystemManager, ADisabledManagerLetsGoOfTheCameraDragAndNoLongerFollowsTheDevice) {
  InputLayerTestLevel level(RuntimePlatform::Android);
  auto handler = level.manager->GetControlInputHandlerSystem();
  level.Touch(3, Engine::TouchAction::Down, {640, 400});  // off the controls: a camera drag
  level.Frames(1);
  // The handler is updated by hand here, so that it takes in the touch before the drag is checked.
  handler->UpdateInput();
  EXPECT_TRUE(handler->IsDragging());
  level.manager->SetEnabled(false);
  EXPECT_FALSE(handler->IsDragging());
  // Gamepad would hide the controls if the manager were still subscribed, so controls that stay
  // visible prove that it let go of the event.
  InputSystemManager::ChangeCurrentInputSystem(InputSystemType::Gamepad);
  EXPECT_TRUE(level.ControlsShown());
}

}  // namespace
}  // namespace Game::Scripts::InputSystems
