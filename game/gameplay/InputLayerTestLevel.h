/*
 * Builds a small UI scene with a working input stack that tests drive frame by frame. A test
 * queues events with Key or Touch, runs Frames so that the systems take them up, and then reads
 * the components through the public pointers. The constructor ends with one step already run, so a
 * test starts from a laid-out scene.
 */
#pragma once
// InputLayerTestLevel: a runtime on the virtual clock (1280 x 720, a chosen platform) with a
// level's older input layer: an overlay canvas holding the joystick (centre (170, 170), full
// push 90 px away), the jump, sprint and centre-camera buttons, the three device systems and
// their manager. Test code only.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/GamepadInputSystem.h"
#include "game/gameplay/InputSystemManager.h"
#include "game/gameplay/KeyboardInputSystem.h"
#include "game/gameplay/UiInputSystem.h"

namespace Game::Scripts::InputSystems::Testing {

class InputLayerTestLevel {
 public:
  // Static because it is called while the runtime member is being constructed, before the other
  // members exist.
  static Engine::RuntimeOptions Options(Engine::RuntimePlatform platform) {
    Engine::RuntimeOptions options;
    options.application.platform = platform;
    options.application.screenWidth = 1280;
    options.application.screenHeight = 720;
    return options;
  }

  // The runtime is built in the initialiser list, so it is already there when the body creates
  // objects.
  explicit InputLayerTestLevel(Engine::RuntimePlatform platform = Engine::RuntimePlatform::Android)
      : runtime(Options(platform)) {
    Engine::Log::SetEcho(false);
    Engine::UI::EventSystem::EnsureExists();
    canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    canvas->AddComponent<Engine::UI::GraphicRaycaster>();
    // The position is the lower left corner, so 60 plus half of 220 puts the stick's centre at 170
    // on both axes. In the same way jump is centred on (1150, 130), sprint on (960, 100) and the
    // camera button on (1200, 650), which are the points to touch.
    Engine::GameObject* stickObject = Image("Joystick", {60, 60}, {220, 220});
    stick = stickObject->AddComponent<Engine::UI::OnScreenStick>();
    stick->SetMovementRange(90);
    jump = Image("Jump", {1080, 60}, {140, 140});
    sprint = Image("Sprint", {900, 40}, {120, 120});
    center = Image("CenterCamera", {1150, 600}, {100, 100});

    Engine::GameObject* systems = Engine::GameObject::Create("InputSystems");
    keyboard = systems->AddComponent<KeyboardInputSystem>();
    gamepad = systems->AddComponent<GamepadInputSystem>();
    ui = systems->AddComponent<UiInputSystem>();
    ui->SetControls(stick, jump, sprint, center);
    manager = systems->AddComponent<InputSystemManager>();
    manager->SetSystems(keyboard, gamepad, ui);
    // Lays out the canvas before the first step, so that step already works with the final
    // rectangles.
    Engine::UI::Canvas::ForceUpdateCanvases();
    runtime.Step();
  }
  // Turns echo on whatever it was before the level was built. This runs before the runtime member
  // is destroyed, so messages logged during its teardown are echoed.
  ~InputLayerTestLevel() { Engine::Log::SetEcho(true); }

  // Anchors and pivot all sit at the parent's lower left corner, so position and size read
  // directly as a rectangle measured from there.
  Engine::GameObject* Image(const std::string& name, Engine::Vector2 position, Engine::Vector2 size) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->GetTransform()->SetParent(canvas->GetTransform(), false);
    auto* rect = Engine::UI::RectTransform::Ensure(object);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    object->AddComponent<Engine::UI::Image>();
    return object;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Step();
  }
  // Only queues the event; a step must follow before its effect can be checked.
  void Key(Engine::KeyCode key, bool down) { input().QueueKey(key, down); }
  void Touch(int finger, Engine::TouchAction action, Engine::Vector2 at) { input().QueueTouch(finger, action, at); }
  Engine::InputSystem& input() { return Engine::InputSystem::Current(); }
  // Looks at the stick's and the jump button's own active flags; sprint and center are not
  // consulted.
  bool ControlsShown() const { return stick->GetGameObject()->ActiveSelf() && jump->ActiveSelf(); }

  // Declared first, so it is constructed before the pointers below and destroyed after them. Those
  // pointers own nothing, and this class deletes none of the objects.
  Engine::Runtime runtime;
  Engine::GameObject* canvas = nullptr;
  Engine::UI::OnScreenStick* stick = nullptr;
  Engine::GameObject *jump = nullptr, *sprint = nullptr, *center = nullptr;
  KeyboardInputSystem* keyboard = nullptr;
  GamepadInputSystem* gamepad = nullptr;
  UiInputSystem* ui = nullptr;
  InputSystemManager* manager = nullptr;
};

}  // namespace Game::Scripts::InputSystems::Testing
