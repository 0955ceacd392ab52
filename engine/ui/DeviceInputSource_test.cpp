/*
 * Plays taps, mouse actions, key presses and text through the engine's input system and checks
 * that they arrive as button clicks and submitted field text. Tests queue device actions, then
 * step the runtime, either frame by frame or with RunDevice until the script has finished.
 */
#include "engine/ui/DeviceInputSource.h"

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UITestFixture.h"

namespace Engine::UI {
namespace {

using Testing::UITest;

class DeviceInputSourceTest : public UITest {
 protected:
  void SetUp() override {
    canvas = MakeCanvas("Canvas");
    button = MakeImage("Button", canvas, {100, 100}, {100, 100})->AddComponent<Button>();
    button->OnClick().Add([this] { ++clicks; });
    Events();
  }
  ScriptedInput& Device() { return InputSystem::Current().Scripted(); }
  // Steps once before asking Busy, then until the script is done, then once more so that its last
  // state is also processed.
  void RunDevice() {
    runtime.Step();
    while (Device().Busy()) runtime.Step();
    runtime.Step();
  }
  GameObject* canvas = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(DeviceInputSourceTest, FingerTapsAndMouseClicksReachButtons) {
  Device().Tap({150, 150});
  RunDevice();
  EXPECT_EQ(clicks, 1);

  Device().MouseMove({150, 150});
  runtime.Step();
  EXPECT_TRUE(EventSystem::Current()->IsPointerOverGameObject());
  Device().MouseDown(0);
  // Press and release get a frame each, so the UI sees the button held before it goes up.
  runtime.Step();
  Device().MouseUp(0);
  runtime.Step();
  EXPECT_EQ(clicks, 2);

  Device().MouseDown(1);  // the right button does not click
  runtime.Step();
  Device().MouseUp(1);
  runtime.Step();
  EXPECT_EQ(clicks, 2);
}

TEST_F(DeviceInputSourceTest, KeyboardTextAndEnterGoToTheFocusedField) {
  auto* field = MakeImage("Field", canvas, {300, 100}, {200, 40})->AddComponent<InputField>();
  std::string submitted;
  field->OnSubmitText().Add([&](const std::string& text) { submitted = text; });
  Device().Tap({400, 120});
  RunDevice();
  ASSERT_TRUE(field->IsFocused());
  // "Hi" loses its last letter to Backspace, and "ey" makes "Hey". Each part runs in its own
  // frames because a sample holds text and keys in separate lists, without their order relative to
  // each other.
  InputSystem::Current().QueueText("Hi");
  runtime.Step();
  Device().PressKey(KeyCode::Backspace);
  RunDevice();
  InputSystem::Current().QueueText("ey");
  runtime.Step();
  Device().PressKey(KeyCode::Return);
  RunDevice();
  EXPECT_EQ(submitted, "Hey");
}

}  // namespace
}  // namespace Engine::UI
