/*
 * Runs the input service over both of its sources: scripted keys and sticks reach the keyboard
 * source, while direct SetButton calls and UI controls reach the on-screen one. Each frame steps
 * the runtime and then ticks the service. That tick looks for edges before it ticks the sources,
 * so a key can be read right after its frame but raises its event one frame later. The second
 * fixture repeats this with real buttons and a joystick on a canvas.
 */
#include "game/gameplay/AdaptiveInputService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputTestFixture.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/UITestFixture.h"
#include "game/gameplay/UiButtonInput.h"
#include "game/gameplay/UiJoystickInput.h"

namespace Game::Scripts::Infrastructure {
namespace {

using Engine::KeyCode;
using Engine::Vector2;

// The service over both sources, ticked after each frame as the container does.
class InputServiceTest : public Engine::Testing::InputTest {
 protected:
  void Frame() {
    runtime.Step();
    service.Tick();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void HoldKeys(std::initializer_list<KeyCode> keys) {
    for (KeyCode key : keys) script.KeyDown(key);
    Frame();
  }
  // Counts OnButtonPressed per id.
  std::vector<std::string> pressed;
  std::shared_ptr<MobileInputSource> mobile = std::make_shared<MobileInputSource>();
  std::shared_ptr<StandaloneInputSource> keyboard = std::make_shared<StandaloneInputSource>(InputKeyMap::Default());
  // Takes the two pointers above, so it has to be declared after them; the on-screen source goes
  // first and wins when both give an axis.
  AdaptiveInputService service{mobile, keyboard};
  IInputService::ButtonHandler recorder = [this](const std::string& id) { pressed.push_back(id); };

  void SetUp() override { service.AddOnButtonPressed(recorder); }
};

TEST_F(InputServiceTest, AHeldKeyIsDownInExactlyOneFrameAndRaisesOnePress) {
  script.KeyDown(KeyCode::Space);
  std::vector<bool> down, held;
  for (int frame = 0; frame < 4; ++frame) {
    Frame();
    // In the first frame the tick finds jump at rest, and then the keyboard reads Space, so this
    // is true. The second tick raises the event and stores the press, which makes it false from
    // then on.
    down.push_back(service.GetButtonDown("jump"));
    held.push_back(service.GetButton("jump"));
  }
  // The keyboard's tick reads the key, so it is visible from the frame after it went down.
  EXPECT_EQ(held, (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(down, (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(pressed, (std::vector<std::string>{"jump"}));

  script.KeyUp(KeyCode::Space);
  Frames(2);
  EXPECT_FALSE(service.GetButton("jump"));
  EXPECT_FALSE(service.GetButtonDown("jump"));
  script.KeyDown(KeyCode::Space);
  Frame();
  EXPECT_TRUE(service.GetButtonDown("jump"));
  // The second press is readable already, but its event comes with this tick.
  Frame();
  EXPECT_EQ(pressed, (std::vector<std::string>{"jump", "jump"}));
}

TEST_F(InputServiceTest, KeysMakeTheMoveAxisCountingEachDirectionOnce) {
  // Each part of a diagonal of length 1, about 0.707. W, A and the up arrow make (-1, 1) and so
  // (-0.707, 0.707); counting up twice would lean the result to about (-0.447, 0.894).
  const float d = 1.0f / std::sqrt(2.0f);
  struct Case {
    std::vector<KeyCode> keys;
    Vector2 move;
  };
  // clang-format off
  const Case cases[] = {
      {{KeyCode::W},                                 {0, 1}},
      {{KeyCode::A, KeyCode::D},                     {0, 0}},
      {{KeyCode::W, KeyCode::UpArrow},               {0, 1}},
      {{KeyCode::W, KeyCode::A, KeyCode::UpArrow},   {-d, d}},
      {{KeyCode::S, KeyCode::RightArrow},            {d, -d}},
      {{KeyCode::DownArrow, KeyCode::LeftArrow},     {-d, -d}},
  };
  // clang-format on
  for (const Case& c : cases) {
    for (KeyCode key : c.keys) script.KeyDown(key);
    Frame();
    const Vector2 move = service.GetAxis("move");
    EXPECT_NEAR(move.x, c.move.x, 1e-5f) << Engine::KeyCodeName(c.keys.front());
    EXPECT_NEAR(move.y, c.move.y, 1e-5f) << Engine::KeyCodeName(c.keys.front());
    // The release gets its own frame so that no key carries over into the next row.
    for (KeyCode key : c.keys) script.KeyUp(key);
    Frame();
  }
}

TEST_F(InputServiceTest, AGamepadStickMovesAtItsDeflectionWithADeadZone) {
  struct Case {
    Vector2 stick, move;
  };
  // clang-format off
  const Case cases[] = {
      {{0, 0.5f},  {0, 0.5f}},   // half
      {{0, 1},     {0, 1}},      // full
      {{-1, 0},    {-1, 0}},
      {{0.1f, 0},  {0, 0}},      // inside the dead zone
      {{1, 1},     {0.70710677f, 0.70710677f}},  // a corner is no faster than full
  };
  // clang-format on
  for (const Case& c : cases) {
    script.GamepadStick("leftStick", c.stick);
    Frames(2);
    EXPECT_NEAR(service.GetAxis("move").x, c.move.x, 1e-5f) << c.stick.x << "," << c.stick.y;
    EXPECT_NEAR(service.GetAxis("move").y, c.move.y, 1e-5f) << c.stick.x << "," << c.stick.y;
  }
  // Half up on the stick and D together: the result is exactly (1, 0), with none of the stick's
  // 0.5 mixed in.
  script.GamepadStick("leftStick", {0, 0.5f});
  script.KeyDown(KeyCode::D);
  Frames(2);
  EXPECT_EQ(service.GetAxis("move"), Vector2(1, 0));  // keys win over the stick
}

TEST_F(InputServiceTest, OnScreenPressesAndKeysMergeIntoOneEventPerEdge) {
  // A momentary click and Space held in the same frame: one press.
  script.KeyDown(KeyCode::Space);
  // After this frame the keyboard source holds jump but no event has been raised. The next tick
  // finds the id pressed in both sources and raises it once.
  Frame();
  mobile->SetButton("jump", true, true);
  Frame();
  EXPECT_EQ(pressed, (std::vector<std::string>{"jump"}));

  // A momentary click lasts one tick.
  mobile->SetButton("setting", true, true);
  // No tick has stored this id yet, and a missing entry counts as released, so the click reads as
  // new at once.
  EXPECT_TRUE(service.GetButtonDown("setting"));
  Frame();
  EXPECT_FALSE(service.GetButton("setting"));
  Frame();  // a tick sees it released, so the next click is a new press
  mobile->SetButton("setting", true, true);
  Frame();
  EXPECT_EQ(pressed, (std::vector<std::string>{"jump", "setting", "setting"}));

  // Never-stored ids read as rest.
  EXPECT_EQ(service.GetAxis("look"), Vector2(0, 0));
  EXPECT_FALSE(service.GetButton("nothing"));
  EXPECT_FALSE(service.GetButtonDown("nothing"));
}

TEST_F(InputServiceTest, TheKeyboardSourceKeepsItsValuesWhileNoDeviceIsAttached) {
  Engine::InputSystem& system = Engine::InputSystem::Current();
  script.KeyDown(KeyCode::LeftShift);
  script.KeyDown(KeyCode::W);
  Frames(2);
  // The keys are still held when the device goes, so the source is left with sprint on and the
  // axis at (0, 1).
  system.RemoveDevice(Engine::Keyboard::Current()->DeviceId());
  Frames(2);
  EXPECT_TRUE(keyboard->GetButton("sprint"));
  EXPECT_EQ(keyboard->GetAxis("move"), Vector2(0, 1));

  // A source that starts without a keyboard has no earlier values to keep and must stay at rest.
  StandaloneInputSource fresh(InputKeyMap::Default());
  fresh.Tick();
  EXPECT_FALSE(fresh.GetButton("sprint"));
  EXPECT_EQ(fresh.GetAxis("move"), Vector2(0, 0));
}

// On-screen controls through the UI, feeding the same source the service reads.
class OnScreenInputTest : public Engine::UI::Testing::UITest {
 protected:
  void SetUp() override {
    canvas = MakeCanvas("Canvas");
    Events();
  }
  void Frame() {
    runtime.Step();
    service.Tick();
  }
  // Makes a button whose input component writes to the shared on-screen source under `id`. The
  // buttons may lie on top of each other, since tests press them directly and not by pointer. The
  // sound is off unless a test turns it on.
  Engine::UI::Button* MakeButton(const std::string& id, bool toggle) {
    GameObject* go = MakeImage(id, canvas, {0, 0}, {10, 10});
    auto* button = go->AddComponent<Engine::UI::Button>();
    auto* input = go->AddComponent<UiButtonInput>();
    input->Construct(mobile);
    input->SetButtonId(id);
    input->SetToggleMode(toggle);
    input->SetUseSound(false);
    return button;
  }
  using GameObject = Engine::GameObject;
  GameObject* canvas = nullptr;
  std::shared_ptr<MobileInputSource> mobile = std::make_shared<MobileInputSource>();
  std::shared_ptr<StandaloneInputSource> keyboard = std::make_shared<StandaloneInputSource>(InputKeyMap::Default());
  AdaptiveInputService service{mobile, keyboard};
};

TEST_F(OnScreenInputTest, AClickPressesItsIdForOneTickWithTheClickSound) {
  Engine::Testing::LogCapture log;
  Engine::UI::Button* jump = MakeButton("jump", false);
  jump->GetGameObject()->GetComponent<UiButtonInput>()->SetUseSound(true);
  std::vector<std::string> pressed;
  // The handler holds a reference to a local of this test, so the service must not raise presses
  // after the body ends.
  service.AddOnButtonPressed([&](const std::string& id) { pressed.push_back(id); });
  Frame();
  ASSERT_TRUE(jump->Press());
  // The click is in the source before any tick has run; the frame below raises its event and then
  // clears it.
  EXPECT_TRUE(service.GetButtonDown("jump"));
  Frame();
  EXPECT_FALSE(service.GetButton("jump"));
  EXPECT_EQ(pressed, (std::vector<std::string>{"jump"}));
  EXPECT_TRUE(log.Contains("[close_button_click]")) << "the click sound was asked for";

  // The input component is switched off, not the button, so the press below still happens but must
  // not reach the service.
  jump->GetGameObject()->GetComponent<UiButtonInput>()->SetEnabled(false);  // a hidden HUD presses nothing
  jump->Press();
  Frame();
  EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(OnScreenInputTest, AToggleButtonHoldsItsIdUntilClickedAgain) {
  Engine::UI::Button* sprint = MakeButton("sprint", true);
  Frame();
  ASSERT_TRUE(sprint->Press());
  // Several ticks in a row show that a toggled press is not cleared by the source's tick as a
  // momentary one is.
  for (int i = 0; i < 3; ++i) {
    Frame();
    EXPECT_TRUE(service.GetButton("sprint"));
  }
  ASSERT_TRUE(sprint->Press());
  Frame();
  EXPECT_FALSE(service.GetButton("sprint"));
}

TEST_F(OnScreenInputTest, TheJoystickFeedsMoveAndAtRestLetsTheKeyboardThrough) {
  GameObject* area = MakeImage("Stick", canvas, {100, 100}, {200, 200});  // centre (200, 200)
  auto* stick = area->AddComponent<Engine::UI::OnScreenStick>();
  stick->SetMovementRange(50);
  stick->SetControlPath("<Gamepad>/rightStick");  // away from the keyboard source's stick
  auto* joystick = area->AddComponent<UiJoystickInput>();
  joystick->Construct(mobile);
  joystick->SetJoystick(stick);

  // A stays down for the whole test. While the stick is deflected its value hides the keyboard's
  // (-1, 0), and the last check sees that value come through.
  Engine::InputSystem::Current().Scripted().KeyDown(Engine::KeyCode::A);
  Input().SetPointer(0, {200, 200}, true);
  Frame();
  Input().SetPointer(0, {200, 225}, true);  // half of the range up
  Frame();
  Frame();
  // 25 px of a 50 px range is 0.5; an x of 0 shows that the held A is not added in.
  EXPECT_NEAR(service.GetAxis("move").y, 0.5f, 1e-5f);
  EXPECT_NEAR(service.GetAxis("move").x, 0.0f, 1e-5f);

  Input().RemovePointer(0);
  Frame();
  Frame();
  // Letting go has to bring the stored axis back to zero: the on-screen source is asked first, so
  // a stale value would keep hiding the keys.
  EXPECT_EQ(mobile->GetAxis("move"), Vector2(0, 0));
  EXPECT_EQ(service.GetAxis("move"), Vector2(-1, 0));
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
