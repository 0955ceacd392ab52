/*
 * Turns clicks on the Button of its own object into SetButton calls on an injected input feeder.
 * Awake finds the button, enabling and disabling add and remove the click handler, and the feeder
 * must have been injected before the first click arrives.
 */
#include "game/gameplay/UiButtonInput.h"

#include "audio/game/FXSoundNames.h"
#include "audio/game/SoundsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace Game::Scripts::Infrastructure {

const bool UiButtonInput::registered = [] {
  Engine::InjectionRegistry::Register(&UiButtonInput::Construct);
  return Engine::TypeBuilder<UiButtonInput>("UiButtonInput")
      .Base<Engine::Behaviour>()
      .Field("buttonId", &UiButtonInput::_buttonId)
      .Field("toggleMode", &UiButtonInput::_toggleMode)
      .Field("useSound", &UiButtonInput::_useSound)
      .Done();
}();

void UiButtonInput::Construct(std::shared_ptr<IMobileInputFeeder> feeder) { _feeder = std::move(feeder); }

void UiButtonInput::Awake() {
  _button = GetGameObject()->GetComponent<Engine::UI::Button>();
  if (!_button) Engine::Log::Error("UiButtonInput on '" + GetGameObject()->Name() + "': no Button on its object");
}

void UiButtonInput::OnEnable() {
  // Paired with the Remove in OnDisable, so a disabled component ignores clicks and enabling it
  // again does not subscribe twice.
  if (_button) _button->OnClick().Add({this, &UiButtonInput::OnClick});
}

void UiButtonInput::OnDisable() {
  if (_button) _button->OnClick().Remove({this, &UiButtonInput::OnClick});
}

void UiButtonInput::OnClick() {
  if (_useSound) Sounds::SoundsController::PlaySound(FXSoundNames::CloseButtonClick);
  // Returning before _state changes means a click without a feeder does not flip the toggle.
  if (!_feeder) {
    Engine::Log::Error("UiButtonInput '" + _buttonId + "' on '" + GetGameObject()->Name() +
                       "': clicked before the input source was injected");
    return;
  }
  if (_toggleMode) {
    // Successive clicks send true, false, true and so on.
    _state = !_state;
    _feeder->SetButton(_buttonId, _state, false);
  } else {
    _feeder->SetButton(_buttonId, true, true);
  }
}

}  // namespace Game::Scripts::Infrastructure
