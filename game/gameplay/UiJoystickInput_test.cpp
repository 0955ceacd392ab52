/*
 * Checks the path from a finger on the screen to the value a game script reads. Touches reach the
 * controls of the instantiated template, which feed the mobile source, and the adaptive service
 * built over the mobile and keyboard sources answers GetAxis, GetButton and the press events.
 * SetUp has to bind and build the container before the template is instantiated, because the
 * controls get their feeder by injection.
 */
#include "game/gameplay/UiJoystickInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/ui/EventSystem.h"
#include "game/gameplay/AdaptiveInputService.h"
#include "game/shell/ShellTestWorld.h"

namespace Game::Scripts::Infrastructure {
namespace {

// The shipped on-screen controls, made with injection as a HUD makes them, driven by fingers
// on a 1280 x 720 screen; the services are ticked after each frame as the container's are.
class TouchControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    container.BindInterfacesAndSelfTo<MobileInputSource, IMobileInputFeeder>();
    container.BindInterfacesAndSelfTo<StandaloneInputSource>().FromFactory(
        [](Engine::DiContainer&) { return std::make_shared<StandaloneInputSource>(InputKeyMap::Default()); });
    // The two sources are bound above as themselves too, so the service can be given them by
    // concrete type.
    container.BindInterfacesAndSelfTo<AdaptiveInputService, IInputService>()
        .WithArguments<MobileInputSource, StandaloneInputSource>();
    container.Build();
    Engine::UI::EventSystem::EnsureExists();
    auto original = Engine::Resources::Load<Engine::GameObjectTemplate>("Prefabs/UI/TouchControls");
    // Stops the setup here if the template is missing, before it is dereferenced below.
    ASSERT_TRUE(original);
    container.InstantiateInjected([&] { return Engine::Instantiate(*original); });
    input = container.Resolve<IInputService>();
    input->AddOnButtonPressed(recorder);
    Frames(3);
    EXPECT_EQ(game.log.Errors(), std::vector<std::string>{});  // every field of the template is known
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The step comes first, so what the controls write in a frame is there when the services
      // tick.
      game.world.runtime().Step();
      container.Tick();
    }
  }
  void UntilIdle() {
    while (fingers.Busy()) Frames(1);
    // Two more frames let the last lift pass through the controls and the services.
    Frames(2);
  }

  Game::Testing::ShellTestWorld game;  // the shipped resources
  Engine::DiContainer container;
  // Bound after the world above is constructed, since members are initialised in the order they
  // are declared.
  Engine::ScriptedInput& fingers = Engine::InputSystem::Current().Scripted();
  std::shared_ptr<IInputService> input;
  std::vector<std::string> pressed;
  IInputService::ButtonHandler recorder = [this](const std::string& id) { pressed.push_back(id); };
};

TEST_F(TouchControlsTest, TheJoystickWalksAtItsDeflectionAndStopsWhenLetGo) {
  // The stick's centre is at (170, 170) and full deflection 90 px away.
  Engine::InputSystem& system = Engine::InputSystem::Current();
  system.QueueTouch(1, Engine::TouchAction::Down, {170, 170});
  Frames(2);
  // 45 px of the 90 px radius gives 0.5.
  system.QueueTouch(1, Engine::TouchAction::Move, {170, 215});
  Frames(2);
  EXPECT_NEAR(input->GetAxis("move").y, 0.5f, 1e-4f);
  EXPECT_NEAR(input->GetAxis("move").x, 0.0f, 1e-4f);
  // 130 px from the centre would be 1.44, so the expected 1 shows the clamp.
  system.QueueTouch(1, Engine::TouchAction::Move, {300, 170});  // past the rim: full
  Frames(2);
  EXPECT_NEAR(input->GetAxis("move").x, 1.0f, 1e-4f);
  system.QueueTouch(1, Engine::TouchAction::Up, {300, 170});
  Frames(2);
  EXPECT_EQ(input->GetAxis("move"), Engine::Vector2(0, 0));
}

TEST_F(TouchControlsTest, TheJumpButtonPressesOnceAndSprintHoldsUntilTappedAgain) {
  fingers.Tap({1150, 130});
  UntilIdle();
  EXPECT_EQ(pressed, (std::vector<std::string>{"jump"}));
  // The tap is over, and jump leaves no held state behind.
  EXPECT_FALSE(input->GetButton("jump"));

  fingers.Tap({980, 90});
  UntilIdle();
  // Sprint stays on after the finger has left; the second tap turns it off.
  EXPECT_TRUE(input->GetButton("sprint"));
  fingers.Tap({980, 90});
  UntilIdle();
  EXPECT_FALSE(input->GetButton("sprint"));
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
