#pragma once
// EndlessRotation: turns its object about its own axes by a fixed angle every frame, so the
// speed is per frame, not per second.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace ORBEX {

class EndlessRotation : public Engine::Behaviour {
 public:
  EndlessRotation();
  Engine::Vector3 speed() const { return current_speed; }  // Euler degrees per frame
  void SetSpeed(Engine::Vector3 value);

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Update() override;

 private:
  Engine::Vector3 current_speed{0, 0, 1};
  Engine::Quaternion rotate_per_frame;

  static const bool registered;
};

}  // namespace ORBEX
