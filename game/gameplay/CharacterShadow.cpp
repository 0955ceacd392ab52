/*
 * Keeps a blob shadow on the ground below a target. After the frame's updates it casts a ray down
 * from above the target, moves the blob to the hit, leans it towards the ground's normal and
 * derives size and opacity from the distance. Apply writes both, also for a miss, where the blob
 * is parked out of sight.
 */
#include "game/gameplay/CharacterShadow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Level {

using Engine::Vector3;

const bool CharacterShadow::registered = Engine::TypeBuilder<CharacterShadow>("CharacterShadow")
                                             .Base<Engine::Behaviour>()
                                             .Field("target", &CharacterShadow::target)
                                             .Field("offsetY", &CharacterShadow::offsetY)
                                             .Field("groundMask", &CharacterShadow::groundMask)
                                             .Field("maxDistance", &CharacterShadow::maxDistance)
                                             .Field("scaleRange", &CharacterShadow::scaleRange)
                                             .Field("alphaRange", &CharacterShadow::alphaRange)
                                             .Field("shadowRenderer", &CharacterShadow::shadowRenderer)
                                             .Done();

void CharacterShadow::Awake() {
  // Beside the character rather than under it: the blob keeps its own pose while the
  // character turns, yet goes with the character's group (a level's or a room's root).
  if (target) GetTransform()->SetParent(target->Parent(), true);
}

void CharacterShadow::LateUpdate() {
  if (!target) return;
  const bool shown = target->GetGameObject()->ActiveInHierarchy();
  // Compared first, so SetActive is called only when the state changes.
  if (shadowRenderer && shadowRenderer->GetGameObject()->ActiveSelf() != shown)
    shadowRenderer->GetGameObject()->SetActive(shown);
  if (!shown) return;

  // Lifted so that the ray does not start in or under the floor the target stands on; maxDistance
  // counts from this raised point.
  const Vector3 origin = target->Position() + Vector3{0, kRayLift, 0};
  Engine::RaycastHit hit;
  // Trigger volumes are no ground: a pickup's or a zone's bounds never carry the shadow.
  if (!Engine::Physics::Raycast(origin, {0, -1, 0}, hit, maxDistance, groundMask,
                                Engine::QueryTriggerInteraction::Ignore)) {
    GetTransform()->SetPosition(kHiddenPosition);
    Apply(kHiddenScale, 0);
    return;
  }
  GetTransform()->SetPosition(hit.point + Vector3{0, offsetY, 0});
  const Vector3 worldUp{0, 1, 0};
  const float slope = Engine::Vector::Angle(worldUp, hit.normal);
  // Limits the lean to kMaxTilt: with a limit of 30 degrees and a slope of 60, half the way from
  // up to the normal gives 30.
  const Vector3 groundUp = slope > kMaxTilt ? Engine::Vector::Slerp(worldUp, hit.normal, kMaxTilt / slope) : hit.normal;
  // Eases the tilt over several frames; the clamp keeps a long frame from overshooting the normal.
  const float share = Engine::Mathf::Clamp01(Engine::Time::DeltaTime() * kTiltRate);
  GetTransform()->SetUp(Engine::Vector::Slerp(GetTransform()->Up(), groundUp, share));

  const Vector3 toHit = hit.point - origin;
  const float distance = Engine::Vector::Magnitude(toHit);
  // Runs from 1 at the origin to 0 at maxDistance: a hit at 2.5 of 10 gives (2.5 - 10) / -10 =
  // 0.75. The test for zero avoids dividing by it.
  const float t = maxDistance == 0 ? 0 : Engine::Mathf::Clamp01((distance - maxDistance) / (0 - maxDistance));
  Apply(scaleRange.Lerp(t), alphaRange.Lerp(t));
}

void CharacterShadow::Apply(float scale, float alpha) {
  GetTransform()->SetLocalScale({scale, scale, scale});
  // Stored before the renderer check, so it is up to date without a renderer too.
  _alpha = alpha;
  if (!shadowRenderer) return;
  _block.SetColor(kColorProperty, Engine::Color{0, 0, 0, alpha});
  shadowRenderer->SetPropertyBlock(_block);
}

}  // namespace Game::Scripts::Level
