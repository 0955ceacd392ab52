#pragma once
// SkyboxRotation: turns the scene's sky slowly, at rotationSpeed degrees per second of game
// time. It turns a copy of the sky material, set as the scene's sky, so the shared asset that
// other scenes load stays as authored; it is taken at start, once the scene has set its sky.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Game::Scripts {

class SkyboxRotation : public Engine::Behaviour {
 public:
  static constexpr const char* kRotationProperty = "_Rotation";

  float RotationSpeed() const { return rotationSpeed; }
  void SetRotationSpeed(float degreesPerSecond) { rotationSpeed = degreesPerSecond; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Start() override;
  void Update() override;

 private:
  float rotationSpeed = 10;
  std::shared_ptr<Engine::Material> _skyboxMaterial;
};

}  // namespace Game::Scripts
