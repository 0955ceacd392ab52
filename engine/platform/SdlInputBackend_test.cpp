/*
 * Feeds hand-built SDL events to an SdlInputBackend and checks what the game-facing input calls
 * report afterwards. Small builder functions fill in one event apiece, the fixture hands a batch
 * to HandleEvent and then steps the runtime once, and the tests read Input, Mouse and Gamepad.
 * Because a batch shares one step, a press and its later release go into separate batches when
 * both edges are to be seen. No window is attached and controllers come from a fake source, so the
 * tests decide every event and every device. The key code table is tested on its own, without the
 * fixture.
 */
#include "engine/platform/SdlInputBackend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/platform/SdlKeyCodes.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
using namespace Engine::Platform;
using Engine::Testing::LogCapture;

namespace {

// --- synthetic SDL events, as SDL would fill them ---

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  // SDL gives the direction twice, in the type and in the state, so the two are kept in agreement.
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

SDL_Event Text(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The copy stops one byte short of the buffer, and strncpy fills what a shorter text leaves with
  // zeros, so the two bytes of "é" are followed by a terminator.
  std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
  return e;
}

// Coordinates are window points with y down, as SDL counts them. Passing SDL_TOUCH_MOUSEID as
// which marks the event as one SDL made from a finger.
SDL_Event Motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

// With SDL_MOUSEWHEEL_FLIPPED the amounts carry the opposite sign, and the backend is expected to
// turn them back.
SDL_Event Wheel(int x, int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.x = x;
  e.wheel.y = y;
  e.wheel.direction = direction;
  return e;
}

// Positions are fractions of the window, 0..1 with y down. The device is part of a finger's
// identity, so the same finger number on devices 1 and 2 means two fingers.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// The meaning of which depends on the type: a device index for SDL_CONTROLLERDEVICEADDED, but the
// instance id for SDL_CONTROLLERDEVICEREMOVED. The controller test therefore adds 0 and later
// removes 7 for the same pad.
SDL_Event Device(Uint32 type, int which) {
  SDL_Event e{};
  e.type = type;
  e.cdevice.which = which;
  return e;
}

SDL_Event Axis(int instance, Uint8 axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = instance;
  e.caxis.axis = axis;
  e.caxis.value = value;
  return e;
}

SDL_Event PadButton(int instance, Uint8 button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = instance;
  e.cbutton.button = button;
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

// Controllers by device index, as a test declares them; records what was closed.
class FakeControllers : public ControllerSource {
 public:
  std::map<int, OpenedController> plugged;
  // Points at a set owned by the fixture, because the backend owns this object and destroys it;
  // the record has to live elsewhere to be read safely. Null means closings are not recorded.
  std::set<int>* closed = nullptr;

  // An index nobody plugged in returns false and leaves out untouched, which plays the part of a
  // device that vanished between its announcement and the opening.
  bool Open(int deviceIndex, OpenedController& out) override {
    auto it = plugged.find(deviceIndex);
    if (it == plugged.end()) return false;
    out = it->second;
    return true;
  }
  void Close(int instanceId) override {
    if (closed) closed->insert(instanceId);
  }
};

// A 1280x720 screen on the virtual clock with the backend attached to no window: events
// are fed by hand and applied by the next frame's Input stage.
class SdlInputTest : public ::testing::Test {
 protected:
  // Android is the default because a phone platform starts with mouse-as-touch on. The platform
  // has to reach the runtime through its options before the backend is constructed.
  explicit SdlInputTest(RuntimePlatform platform = RuntimePlatform::Android)
      : runtime(Options(platform)), backend(MakeControllers()) {}

  static RuntimeOptions Options(RuntimePlatform platform) {
    RuntimeOptions options;
    options.application.platform = platform;
    return options;
  }
  // Runs while backend is being initialised. It keeps a raw pointer for the tests to plug pads in,
  // then hands ownership to the backend, so controllers is valid only as long as the backend
  // lives.
  std::unique_ptr<ControllerSource> MakeControllers() {
    auto source = std::make_unique<FakeControllers>();
    controllers = source.get();
    controllers->closed = &closed;
    return source;
  }
  // All events are handled first and a single step follows, so they land in the same frame.
  // Another Feed means another frame, in which the "down" and "up" edges of the previous one have
  // passed.
  void Feed(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& e : events) backend.HandleEvent(e);
    runtime.Step();
  }

  LogCapture log;
  Runtime runtime;
  FakeControllers* controllers = nullptr;
  // This set and the controllers pointer must be declared before backend: MakeControllers writes
  // to both during the backend's construction, and the set must still exist if the backend closes
  // pads in its destructor.
  std::set<int> closed;
  SdlInputBackend backend;
  InputSystem& input = InputSystem::Current();
};

// The same fixture on a desktop platform, where the left button belongs to the mouse and makes no
// finger.
class DesktopSdlInputTest : public SdlInputTest {
 protected:
  DesktopSdlInputTest() : SdlInputTest(RuntimePlatform::LinuxPlayer) {}
};

}  // namespace

// The table fills letters, digits, function keys and keypad keys by loops, so the first and last
// key of a run catch a wrong start or length. F13 lies just past the function key run and must
// stay None.
TEST(SdlKeyCodes, MapsTheEdgesOfEveryRunAndLeavesUnknownKeysOut) {
  struct Row {
    SDL_Keycode sdl;
    KeyCode key;
  };
  const Row rows[] = {
      {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},
      {SDLK_0, KeyCode::Alpha0},      {SDLK_9, KeyCode::Alpha9},
      {SDLK_F1, KeyCode::F1},         {SDLK_F12, KeyCode::F12},
      {SDLK_KP_0, KeyCode::Keypad0},  {SDLK_KP_1, KeyCode::Keypad1},
      {SDLK_KP_9, KeyCode::Keypad9},  {SDLK_KP_ENTER, KeyCode::KeypadEnter},
      {SDLK_RETURN, KeyCode::Return}, {SDLK_LGUI, KeyCode::LeftCommand},
      {SDLK_F13, KeyCode::None},      {SDLK_AUDIOPLAY, KeyCode::None},
  };
  for (const Row& row : rows) EXPECT_EQ(KeyCodeFromSdl(row.sdl), row.key) << SDL_GetKeyName(row.sdl);
}

TEST_F(SdlInputTest, KeysGoDownAndUpOnceWhateverTheRepeatsAndTextArrivesAsTyped) {
  Feed({Key(SDL_KEYDOWN, SDLK_SPACE), Text("é")});
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_EQ(Input::InputString(), "é");
  // Repeats arrive while the key is held: it still reads as held, but no new down edge may appear.
  // The text typed in the frame before is gone as well.
  Feed({Key(SDL_KEYDOWN, SDLK_SPACE, 1), Key(SDL_KEYDOWN, SDLK_SPACE, 1)});
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_EQ(Input::InputString(), "");
  // The media key has no engine code, so its press must not count as a key; with Space released,
  // AnyKey is false.
  Feed({Key(SDL_KEYUP, SDLK_SPACE), Key(SDL_KEYDOWN, SDLK_AUDIOPLAY)});
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::AnyKey());
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(DesktopSdlInputTest, MousePositionsCountUpFromTheBottomInDrawablePixels) {
  struct Row {
    const char* what;
    Vector2 scale;
    int x, y;
    Vector2 expected;
  };
  // Expected y is 720 minus the scaled y. For 20 points at a scale of 2 that is 720 - 40 = 680,
  // and x becomes 100 * 2 = 200. Scaling has to come before the flip.
  const Row rows[] = {
      {"top-left corner", {1, 1}, 0, 0, {0, 720}},
      {"inside", {1, 1}, 100, 20, {100, 700}},
      {"a high-density screen: two pixels per point", {2, 2}, 100, 20, {200, 680}},
  };
  for (const Row& row : rows) {
    backend.SetPointScale(row.scale);
    Feed({Motion(row.x, row.y)});
    const Vector3 position = Input::MousePosition();
    EXPECT_FLOAT_EQ(position.x, row.expected.x) << row.what;
    EXPECT_FLOAT_EQ(position.y, row.expected.y) << row.what;
  }
}

TEST_F(DesktopSdlInputTest, MouseButtonsLandWhereTheyHappenAndTheWheelScrolls) {
  Feed({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 300, 100), Wheel(0, 2)});
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(2));
  // No motion event came before, so the position can only come from the button event itself: 720 -
  // 100 = 620.
  EXPECT_FLOAT_EQ(Input::MousePosition().y, 620);
  EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 2);
  // The flipped wheel amounts (1, 3) must read as (-1, -3). The extra X1 button is none of the
  // left, right and middle ones the backend handles.
  Feed({Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 300, 100), Wheel(1, 3, SDL_MOUSEWHEEL_FLIPPED),
        Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 0, 0)});
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FLOAT_EQ(Input::MouseScrollDelta().x, -1);
  EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, -3);
  // The left button is the mouse's own on a desktop platform: no finger.
  Feed({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10)});
  EXPECT_TRUE(Mouse::Current()->LeftButton().IsPressed());
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlInputTest, OnAPhoneTheMouseIsTheFirstFingerAndPressesButtonZeroOnce) {
  ASSERT_TRUE(backend.MouseAsTouch());
  Feed({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20)});
  ASSERT_EQ(Input::TouchCount(), 1);
  Touch touch = Input::GetTouch(0);
  EXPECT_EQ(touch.phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(touch.position.y, 700);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Mouse::Current()->LeftButton().IsPressed()) << "the press would count twice";

  Feed({Motion(50, 20)});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 50);
  // Right button and wheel stay the mouse's.
  Feed({Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 20), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 50, 20)});
  // A finger that lifts is still listed for one frame, with phase Ended; the empty step further
  // down shows it gone in the next.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  runtime.Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlInputTest, RealFingersArePixelsWithTheirOwnIdsAndEndTheMouseStandIn) {
  Feed({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20)});
  ASSERT_EQ(Input::TouchCount(), 1);
  // SDL's finger ids are large and device-wide; two devices may reuse one.
  Feed({Finger(SDL_FINGERDOWN, 123456789, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 123456789, 0.25f, 0.5f, 2),
        Finger(SDL_FINGERDOWN, 5, 0.9f, 0.9f, SDL_MOUSE_TOUCHID)});
  EXPECT_FALSE(backend.MouseAsTouch());
  std::vector<Touch> touches = Input::Touches();
  ASSERT_EQ(touches.size(), 3u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Canceled) << "the mouse's finger lifts when real ones arrive";
  EXPECT_EQ(touches[1].phase, TouchPhase::Began);
  // Half of 1280 is 640, and a quarter down from the top of 720 is 720 - 180 = 540.
  EXPECT_FLOAT_EQ(touches[1].position.x, 640);
  EXPECT_FLOAT_EQ(touches[1].position.y, 540);
  EXPECT_NE(touches[1].fingerId, touches[2].fingerId);

  // Finger 42 never went down, so its motion is ignored. The release names device 2, so the finger
  // with the same number on device 1 stays down and only moves, to 0.75 * 1280 = 960.
  Feed({Finger(SDL_FINGERMOTION, 123456789, 0.75f, 0.25f), Finger(SDL_FINGERMOTION, 42, 0.1f, 0.1f),
        Finger(SDL_FINGERUP, 123456789, 0.75f, 0.25f, 2)});
  touches = Input::Touches();
  ASSERT_EQ(touches.size(), 2u) << "a finger SDL never put down is not invented";
  EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(touches[0].position.x, 960);
  EXPECT_EQ(touches[1].phase, TouchPhase::Ended);
  // From now on the left button is the mouse's again.
  Feed({Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20)});
  EXPECT_TRUE(Mouse::Current()->LeftButton().IsPressed());
  // The one touch left is the real finger on device 1; the left button no longer adds a second.
  EXPECT_EQ(Input::TouchCount(), 1);
}

// Runs with mouse-as-touch on, where a left press would otherwise become a finger, so the drop has
// to happen before that choice.
TEST_F(SdlInputTest, SdlMouseEventsMadeFromFingersAreDropped) {
  Feed(
      {Motion(100, 100, SDL_TOUCH_MOUSEID), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100, SDL_TOUCH_MOUSEID)});
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FLOAT_EQ(Input::MousePosition().x, 0);
}

TEST_F(SdlInputTest, LosingFocusTellsTheGameAndLetsGoOfHeldPointers) {
  Feed({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10)});
  ASSERT_TRUE(Input::GetMouseButton(1));
  ASSERT_EQ(Input::TouchCount(), 1);
  // One held mouse button and one mouse-driven finger cover both kinds of pointer: the button gets
  // an ordinary up edge, while the finger ends as Canceled rather than Ended.
  Feed({Window(SDL_WINDOWEVENT_FOCUS_LOST)});
  EXPECT_FALSE(Application::IsFocused());
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  // The buttons' real releases, outside the window, were never seen; nothing is held twice.
  Feed({Window(SDL_WINDOWEVENT_FOCUS_GAINED), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10)});
  EXPECT_TRUE(Application::IsFocused());
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_FALSE(runtime.QuitRequested());
  Feed({Window(SDL_WINDOWEVENT_CLOSE)});
  EXPECT_TRUE(runtime.QuitRequested());
}

TEST_F(SdlInputTest, ControllersComeAndGoAndReportSticksTriggersAndButtons) {
  controllers->plugged[0] = {.instanceId = 7, .name = "Pad One"};
  controllers->plugged[1] = {.instanceId = 9, .name = "Pad Two"};
  // Index 0 is announced twice and index 5 was never plugged in, so only one pad may appear.
  Feed({Device(SDL_CONTROLLERDEVICEADDED, 0), Device(SDL_CONTROLLERDEVICEADDED, 0),
        Device(SDL_CONTROLLERDEVICEADDED, 5)});
  ASSERT_EQ(Gamepad::All().size(), 1u) << "a repeated announcement and a device that left add nothing";
  EXPECT_EQ(Gamepad::Current()->Name(), "Pad One");

  struct Row {
    const char* what;
    SDL_Event event;
    const char* control;
    Vector2 expected;
  };
  // The rows share one pad and build on each other, so their order matters: the second expects x
  // still 1 from the first, since SDL sends one axis at a time. Stick y is negated, so -32768
  // reads as up. Buttons and triggers are read as a vector with the value in x.
  const Row rows[] = {
      {"left stick right", Axis(7, SDL_CONTROLLER_AXIS_LEFTX, 32767), "leftStick", {1, 0}},
      {"left stick pushed away: up", Axis(7, SDL_CONTROLLER_AXIS_LEFTY, -32768), "leftStick", {1, 1}},
      {"right stick down", Axis(7, SDL_CONTROLLER_AXIS_RIGHTY, 32767), "rightStick", {0, -1}},
      {"right trigger half", Axis(7, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 16384), "rightTrigger", {16384 / 32767.0f, 0}},
      {"A is the south button", PadButton(7, SDL_CONTROLLER_BUTTON_A, true), "buttonSouth", {1, 0}},
      {"Y is the north button", PadButton(7, SDL_CONTROLLER_BUTTON_Y, true), "buttonNorth", {1, 0}},
      {"back is select", PadButton(7, SDL_CONTROLLER_BUTTON_BACK, true), "select", {1, 0}},
      {"d-pad up", PadButton(7, SDL_CONTROLLER_BUTTON_DPAD_UP, true), "dpad", {0, 1}},
      {"A let go", PadButton(7, SDL_CONTROLLER_BUTTON_A, false), "buttonSouth", {0, 0}},
  };
  for (const Row& row : rows) {
    Feed({row.event});
    const Vector2 value = Gamepad::Current()->FindControl(row.control)->ReadVector2();
    EXPECT_NEAR(value.x, row.expected.x, 1e-4f) << row.what;
    EXPECT_NEAR(value.y, row.expected.y, 1e-4f) << row.what;
  }

  // A second pad becomes the current one; events still reach the pad they came from.
  Feed({Device(SDL_CONTROLLERDEVICEADDED, 1), PadButton(7, SDL_CONTROLLER_BUTTON_B, true)});
  ASSERT_EQ(Gamepad::All().size(), 2u);
  EXPECT_TRUE(Gamepad::All()[0]->ButtonEast().IsPressed());
  EXPECT_FALSE(Gamepad::All()[1]->ButtonEast().IsPressed());

  // Removal goes by instance id 7, not by device index. The press that follows in the same batch
  // comes from a pad already gone and must not reach Pad Two.
  Feed({Device(SDL_CONTROLLERDEVICEREMOVED, 7), PadButton(7, SDL_CONTROLLER_BUTTON_A, true)});
  ASSERT_EQ(Gamepad::All().size(), 1u);
  EXPECT_EQ(Gamepad::Current()->Name(), "Pad Two");
  EXPECT_FALSE(Gamepad::Current()->ButtonSouth().IsPressed()) << "the removed pad's events go nowhere";
  // Only the removed pad is closed at this point; Pad Two is still open.
  EXPECT_EQ(closed, std::set<int>{7});
  EXPECT_EQ(log.Count(LogType::Error), 0);
  EXPECT_TRUE(log.Contains("gamepad disconnected: Pad One"));
}
