#pragma once
// PressObject: a platform piece that sinks once under this device's character, by `offsetPress`
// in its parent's space, with a short shake of the device; it never comes back up. Other
// players' copies do not press it here. Its foot trigger touching the plate is a touch too: the
// character stands a hair above floors on it.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/physics/ICollisionListener.h"

namespace Game::Scripts::Level::AnimateObjects {

class PressObject : public Engine::Behaviour, public Engine::ICollisionListener {
 public:
  static constexpr long kVibrationMilliseconds = 50;

  void OnCollisionEnter(const Engine::Collision& collision) override;
  void OnTriggerEnter(Engine::Collider* other) override;

  bool IsPressed() const { return _isPressed; }
  void SetOffsetPress(Engine::Vector3 offset) { offsetPress = offset; }

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  void Touched(const Engine::GameObject* by);

  Engine::Vector3 offsetPress{0, 0, 0};
  bool _isPressed = false;

  static const bool registered;
};

}  // namespace Game::Scripts::Level::AnimateObjects
