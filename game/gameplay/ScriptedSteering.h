#pragma once
// ScriptedSteering: a scripted player's thumb on the move stick. Given a point, it pushes the
// scripted gamepad's left stick each frame so that the character walks towards the point as
// the camera sees it, in the plane across the character's gravity, and lets go once the
// character is within the arrival radius of it there. Used by scenarios that climb the tower
// with the player's own input; jumps stay separate key presses.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace Game::Scripts::Character {

class ScriptedSteering : public Engine::Behaviour {
 public:
  static constexpr float kArrivalRadius = 0.3f;

  void SteerTo(Engine::Vector3 target) { _target = target; }
  // Lets go of the stick at once.
  void Stop();
  bool IsSteering() const { return _target.has_value(); }

  // The stick (x right, y forward, length 1) that moves along `direction` for a camera with
  // `cameraRight` and `cameraForward`, all taken in the plane across `gravity`; zero when the
  // direction lies along gravity or the camera looks straight along it.
  static Engine::Vector2 StickFor(Engine::Vector3 direction, Engine::Vector3 cameraRight, Engine::Vector3 cameraForward,
                                  Engine::Vector3 gravity);

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Update() override;
  void OnDisable() override;

 private:
  void Push(Engine::Vector2 stick);

  std::optional<Engine::Vector3> _target;
};

}  // namespace Game::Scripts::Character
