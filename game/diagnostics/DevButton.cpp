/*
 * Connects the developer overlay's buttons to their actions. Awake looks up the Button on the same
 * object, Start subscribes to its click and OnDestroy unsubscribes; a click then reaches the
 * subclass through the virtual OnClick. Plain buttons pass the call on to DevToolsFunctionals or
 * the application, while switches flip their state, apply it and repaint.
 */
#include "game/diagnostics/DevButton.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/ORBEXDebug.h"
#include "game/diagnostics/DevToolsFunctionals.h"

namespace DevTools::Buttons {

// These registrations run during static initialisation and give scene files the type and field
// names. Each lists Engine::Behaviour as its base, so a field added to DevButton or
// DevSwitchButton has to be listed for every type that needs it.
const bool DevChangeCoinsButton::registered = Engine::TypeBuilder<DevChangeCoinsButton>("DevChangeCoinsButton")
                                                  .Base<Engine::Behaviour>()
                                                  .Field("_amount", &DevChangeCoinsButton::_amount)
                                                  .Field("_text", &DevChangeCoinsButton::_text)
                                                  .Done();
const bool DevChangeFPSButton::registered = Engine::TypeBuilder<DevChangeFPSButton>("DevChangeFPSButton")
                                                .Base<Engine::Behaviour>()
                                                .Field("fpsRate", &DevChangeFPSButton::fpsRate)
                                                .Done();
// The switch state is not among the registered fields, so a scene file cannot set it and a switch
// starts off.
const bool DevOrbexDebugButton::registered = Engine::TypeBuilder<DevOrbexDebugButton>("DevOrbexDebugButton")
                                                 .Base<Engine::Behaviour>()
                                                 .Field("_image", &DevOrbexDebugButton::_image)
                                                 .Done();
const bool CustomConsoleButton::registered = Engine::TypeBuilder<CustomConsoleButton>("CustomConsoleButton")
                                                 .Base<Engine::Behaviour>()
                                                 .Field("_image", &CustomConsoleButton::_image)
                                                 .Field("customConsole", &CustomConsoleButton::customConsole)
                                                 .Done();
const bool DevPauseButton::registered =
    Engine::TypeBuilder<DevPauseButton>("DevPauseButton").Base<Engine::Behaviour>().Done();
const bool DevQuiteButton::registered =
    Engine::TypeBuilder<DevQuiteButton>("DevQuiteButton").Base<Engine::Behaviour>().Done();
const bool DevRestartSceneButton::registered =
    Engine::TypeBuilder<DevRestartSceneButton>("DevRestartSceneButton").Base<Engine::Behaviour>().Done();
const bool DevSaveButton::registered =
    Engine::TypeBuilder<DevSaveButton>("DevSaveButton").Base<Engine::Behaviour>().Done();
const bool DevSkipButton::registered =
    Engine::TypeBuilder<DevSkipButton>("DevSkipButton").Base<Engine::Behaviour>().Done();
const bool GoToDevSceneButton::registered = Engine::TypeBuilder<GoToDevSceneButton>("GoToDevSceneButton")
                                                .Base<Engine::Behaviour>()
                                                .Field("_scene", &GoToDevSceneButton::_scene)
                                                .Done();
const bool GoToPreviousSceneButton::registered =
    Engine::TypeBuilder<GoToPreviousSceneButton>("GoToPreviousSceneButton").Base<Engine::Behaviour>().Done();

// Stays null when the object has no Button; Start and OnDestroy then do nothing.
void DevButton::Awake() { _button = GetGameObject()->GetComponent<Engine::UI::Button>(); }

void DevButton::Start() {
  // The handler captures this, so it must not outlive the component; the stored handle lets
  // OnDestroy remove it.
  if (_button) _handler = _button->OnClick().Add([this] { OnClick(); });
}

void DevButton::OnDestroy() {
  if (_button) _button->OnClick().Remove(_handler);
}

// The sign is written separately, so the digits come from the absolute value; otherwise -5 would
// read "--5$". Zero counts as positive and gives "+0$".
std::string DevChangeCoinsButton::Label(int amount) {
  return std::string(amount < 0 ? "-" : "+") + std::to_string(std::abs(amount)) + "$";
}

void DevChangeCoinsButton::SetLabel(Engine::UI::Text* text) { _text = text; }

void DevSwitchButton::SetImage(Engine::UI::Image* image) {
  _image = image;
  // Paints the new image at once, so it does not keep its old tint until the next click.
  Refresh();
}

void DevChangeCoinsButton::Start() {
  // Without this call the click would never be subscribed, since the override hides the base
  // Start.
  DevButton::Start();
  // The text is written only here, so an amount or label set later does not change what is shown.
  if (_text) _text->SetText(Label(_amount));
}

// The sign picks the action and the call gets a positive number: 5 adds 5, -5 spends 5. Zero takes
// the spending branch with 0.
void DevChangeCoinsButton::OnClick() {
  if (_amount > 0) DevToolsFunctionals::AddDiamonds(_amount);
  else DevToolsFunctionals::SpendDiamonds(std::abs(_amount));
}

void DevChangeFPSButton::OnClick() { Engine::Application::SetTargetFrameRate(fpsRate); }

// The state flips first because Refresh reads it and Apply receives the new value. As a switch
// starts off, its first click applies true.
void DevSwitchButton::OnClick() {
  _state = !_state;
  Apply(_state);
  Refresh();
}

void DevSwitchButton::Refresh() {
  // The image is optional; a switch without one still works but shows no tint.
  if (_image) _image->SetColor(_state ? kOn : kOff);
}

void DevOrbexDebugButton::Apply(bool state) { ORBEX::Utility::ORBEXDebugExtensions::ToggleAll(state); }

// Switches the whole object, so a console on it also stops collecting messages while off.
void CustomConsoleButton::Apply(bool state) {
  if (customConsole) customConsole->SetActive(state);
}

void DevPauseButton::OnClick() { DevToolsFunctionals::Pause(); }
void DevQuiteButton::OnClick() { DevToolsFunctionals::Quite(); }
void DevRestartSceneButton::OnClick() { DevToolsFunctionals::ReloadScene(); }
void DevSaveButton::OnClick() { DevToolsFunctionals::Save(); }
void DevSkipButton::OnClick() { DevToolsFunctionals::Skip(); }
// The target comes from the scene file, or is the main menu if none is set there.
void GoToDevSceneButton::OnClick() { DevToolsFunctionals::SwitchToScene(_scene); }
void GoToPreviousSceneButton::OnClick() { DevToolsFunctionals::GoToPreviousScene(); }

}  // namespace DevTools::Buttons
