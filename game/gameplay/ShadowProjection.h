#pragma once
// ShadowProjection: a round blob shadow under a floating object. At start it makes a flat
// quad under the object with the shadow material (its "_Radius" set to the radius); every
// frame a ray straight down from the object, ten metres long, puts the quad where it meets
// solid ground (a centimetre above it). With nothing below in reach the quad stays at the last point
// found, wherever the object goes.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace Engine {
class GameObject;
}

namespace Game::Scripts {

class ShadowProjection : public Engine::Behaviour {
 public:
  static constexpr float kRayLength = 10;  // m
  static constexpr const char* kRadiusProperty = "_Radius";

  Engine::GameObject* ShadowObject() const { return shadowObject.Get(); }
  void SetUp(std::shared_ptr<Engine::Material> material, float radius) {
    shadowMaterial = std::move(material);
    shadowRadius = radius;
  }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<Engine::Material> shadowMaterial;
  float shadowRadius = 0.5f;
  Engine::Ref<Engine::GameObject> shadowObject;
  std::optional<Engine::Vector3> _lastHit;
};

}  // namespace Game::Scripts
