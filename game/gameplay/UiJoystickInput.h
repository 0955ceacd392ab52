#pragma once
// UiJoystickInput: writes an on-screen joystick's value into the touch source every frame
// (the zero vector at rest, so the keyboard's value shows through).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/OnScreenStick.h"
#include "game/gameplay/IMobileInputFeeder.h"

namespace Game::Scripts::Infrastructure {

class UiJoystickInput : public Engine::Behaviour {
 public:
  void Construct(std::shared_ptr<IMobileInputFeeder> feeder);

  void SetAxisId(std::string id) { _axisId = std::move(id); }
  void SetJoystick(Engine::UI::OnScreenStick* joystick) { _joystick = joystick; }

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Update() override;

 private:
  std::string _axisId = "move";
  Engine::Ref<Engine::UI::OnScreenStick> _joystick;
  std::shared_ptr<IMobileInputFeeder> _feeder;

  static const bool registered;
};

}  // namespace Game::Scripts::Infrastructure
