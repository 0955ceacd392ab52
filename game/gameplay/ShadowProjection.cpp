#include "game/gameplay/ShadowProjection.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts {

namespace {

// Every layer but "Ignore Raycast", as a plain ray would see them.
constexpr unsigned kDefaultRaycastLayers = ~(1u << 2);
// m off the surface the ray met, so the blob draws over the ground instead of through it.
constexpr float kLift = 0.01f;

}  // namespace

const bool ShadowProjection::registered = Engine::TypeBuilder<ShadowProjection>("ShadowProjection")
                                              .Base<Engine::Behaviour>()
                                              .Field("shadowMaterial", &ShadowProjection::shadowMaterial)
                                              .Field("shadowRadius", &ShadowProjection::shadowRadius)
                                              .Done();

void ShadowProjection::Start() {
  Engine::GameObject* quad = Engine::GameObject::Create("Shadow");
  Engine::Transform* transform = quad->GetTransform();
  transform->SetParent(GetTransform(), false);
  // The quad stands in its own XY plane; a quarter turn about X lays it flat, facing up. Both
  // of its sides are the diameter, so the blob stays round whatever the radius.
  transform->SetLocalRotation(Engine::Rotation::Euler(90, 0, 0));
  transform->SetLocalScale({2 * shadowRadius, 2 * shadowRadius, 1});
  quad->AddComponent<Engine::MeshFilter>()->SetPrimitive(Engine::PrimitiveType::Quad);
  auto* renderer = quad->AddComponent<Engine::MeshRenderer>();
  if (shadowMaterial) {
    renderer->SetSharedMaterial(shadowMaterial);
    renderer->GetMaterial()->SetFloat(kRadiusProperty, shadowRadius);
  }
  shadowObject = quad;
}

void ShadowProjection::Update() {
  if (!shadowObject) return;
  Engine::RaycastHit hit;
  // Triggers are volumes, not ground: a shadow never lies on a pickup's or a zone's bounds.
  if (Engine::Physics::Raycast(GetTransform()->Position(), {0, -1, 0}, hit, kRayLength, kDefaultRaycastLayers,
                               Engine::QueryTriggerInteraction::Ignore))
    _lastHit = hit.point + hit.normal * kLift;
  // Put back every frame: as a child the quad would otherwise ride along with the object.
  if (_lastHit) shadowObject->GetTransform()->SetPosition(*_lastHit);
}

}  // namespace Game::Scripts
