/*
 * Passes the combined input on to the feeder: Start obtains the input system and subscribes to its
 * jump event, Update copies movement and sprint, and OnDestroy unsubscribes. The manager must be
 * set before Start, which looks for it only once; without it or the feeder nothing is passed on.
 */
#include "game/gameplay/ControlInputFeed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/InputSystemManager.h"

namespace Game::Scripts::InputSystems {

const bool ControlInputFeed::registered = [] {
  Engine::InjectionRegistry::Register(&ControlInputFeed::Construct);
  return Engine::TypeBuilder<ControlInputFeed>("ControlInputFeed")
      .Base<Engine::Behaviour>()
      .Field("_inputSystemManager", &ControlInputFeed::_inputSystemManager)
      .Done();
}();

void ControlInputFeed::Start() {
  InputSystemManager* manager = _inputSystemManager.Get();
  if (!manager) {
    Engine::Log::Error("ControlInputFeed on '" + GetGameObject()->Name() + "': no input system manager is set");
    return;
  }
  _input = manager->GetControlInputSystem();
  _input->OnJumpInput().Add({this, &ControlInputFeed::OnJump});
}

void ControlInputFeed::Update() {
  if (!_input || !_feeder) return;
  // Sent every frame, zero included, so that the axis falls back when the player lets go.
  _feeder->SetAxis(MoveAxis, _input->MovementInput());
  _feeder->SetButton(SprintButton, _input->SprintInput(), false);
}

void ControlInputFeed::OnJump() {
  // The last argument marks a momentary press, as no release is sent for a jump; sprint is a held
  // state and passes false.
  if (_feeder) _feeder->SetButton(JumpButton, true, true);
}

void ControlInputFeed::OnDestroy() {
  // _input is shared and may outlive this component, so the handler must not stay behind.
  if (_input) _input->OnJumpInput().RemoveTarget(this);
}

}  // namespace Game::Scripts::InputSystems
