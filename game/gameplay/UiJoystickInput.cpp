/*
 * Passes the stick's value on to the injected feeder under the configured axis id, once per
 * update.
 */
#include "game/gameplay/UiJoystickInput.h"

#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

const bool UiJoystickInput::registered = [] {
  // Static initialisation registers both the injection method and the template fields.
  Engine::InjectionRegistry::Register(&UiJoystickInput::Construct);
  return Engine::TypeBuilder<UiJoystickInput>("UiJoystickInput")
      .Base<Engine::Behaviour>()
      .Field("axisId", &UiJoystickInput::_axisId)
      .Field("joystick", &UiJoystickInput::_joystick)
      .Done();
}();

void UiJoystickInput::Construct(std::shared_ptr<IMobileInputFeeder> feeder) { _feeder = std::move(feeder); }

void UiJoystickInput::Update() {
  // With either one absent the frame is skipped and the axis is not written.
  if (!_joystick || !_feeder) return;
  _feeder->SetAxis(_axisId, _joystick->Value());
}

}  // namespace Game::Scripts::Infrastructure
