/*
 * Drives the system through whole level frames, with pad values queued and then given two frames
 * to arrive. The level exists before the pad is added, so the first look finds none and each test
 * must run past the five-second retry before there are actions to read. A component with an action
 * of its own shows the collecting and the disabling.
 */
#include "game/gameplay/GamepadInputSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/Gamepad.h"
#include "game/gameplay/IInputGamepadActionable.h"
#include "game/gameplay/InputLayerTestLevel.h"

namespace Game::Scripts::InputSystems {
namespace {

// A level component with an action of its own on the east button.
class SkipButton : public Engine::Behaviour, public IInputGamepadActionable {
 public:
  std::shared_ptr<Engine::InputAction> InitializeInputAction(Engine::Gamepad&) override {
    action = std::make_shared<Engine::InputAction>("Skip", Engine::InputActionType::Button, "<Gamepad>/buttonEast");
    action->Enable();
    // The component keeps its own share of the action, so the test can still look at it after the
    // system has cleared its list.
    return action;
  }
  std::shared_ptr<Engine::InputAction> action;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
};

struct TriggerCase {
  float trigger;
  bool sprint;
};

TEST(GamepadInputSystem, TheRightTriggerSprintsPastHalfWay) {
  // clang-format off
  const std::vector<TriggerCase> cases = {
      {0.0f, false},
      {0.4f, false},
      {0.5f, false},
      {0.6f, true},
      {1.0f, true},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trigger);
    Testing::InputLayerTestLevel level;
    Engine::Gamepad& pad = level.input().AddDevice<Engine::Gamepad>("Pad");
    level.Frames(5 * 60 + 1);  // the next look for a gamepad
    ASSERT_TRUE(level.gamepad->IsSetUp());
    level.input().QueueControlValue(pad, "rightTrigger", {c.trigger, 0});
    level.Frames(2);
    EXPECT_EQ(level.gamepad->SprintInput(), c.sprint);
  }
}

TEST(GamepadInputSystem, AGamepadFoundLaterSetsUpTheLevelsActionsOnceAndDropsThemAtTheEnd) {
  Testing::InputLayerTestLevel level;
  auto* skip = Engine::GameObject::Create("Skip")->AddComponent<SkipButton>();
  level.Frames(1);
  EXPECT_FALSE(level.gamepad->IsSetUp());

  Engine::Gamepad& pad = level.input().AddDevice<Engine::Gamepad>("Pad");
  level.Frames(4 * 60);
  EXPECT_FALSE(level.gamepad->IsSetUp());  // looked again only every 5 s
  // With the 241 frames before it this makes 302, just past five seconds when 60 frames are a
  // second.
  level.Frames(60 + 1);
  ASSERT_TRUE(level.gamepad->IsSetUp());
  ASSERT_TRUE(skip->action);
  // Longer than another retry interval, to show that a system already set up does not collect the
  // component's action again.
  level.Frames(6 * 60);
  EXPECT_EQ(level.gamepad->CollectedActions().size(), 1u);

  int jumps = 0;
  level.gamepad->OnJumpInput().Add([&] { ++jumps; });
  level.input().QueueControlValue(pad, "leftStick", {0.5f, -0.25f});
  level.input().QueueControlValue(pad, "buttonSouth", {1, 0});
  level.Frames(2);
  // The button stays held over both frames, yet only the frame of the press raises the event.
  EXPECT_EQ(jumps, 1);
  EXPECT_TRUE(level.gamepad->JumpInput());
  EXPECT_NEAR(level.gamepad->MovementInput().x, 0.5f, 1e-5f);
  EXPECT_NEAR(level.gamepad->MovementInput().y, -0.25f, 1e-5f);

  Engine::Object::Destroy(level.gamepad->GetGameObject());
  level.Frames(1);
  EXPECT_FALSE(skip->action->Enabled());
}

}  // namespace
}  // namespace Game::Scripts::InputSystems
