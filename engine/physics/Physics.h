#pragma once
// Physics: the queries and world settings of the current runtime's 3D physics world.
//
// Every query takes a layer mask (bit n = layer n) and a trigger interaction; UseGlobal
// follows the settings' queriesHitTriggers. Queries see colliders as they are at the call:
// transforms moved since the last step are synced first. Casts from inside a shape do not
// hit that shape. Non-finite or zero-length input hits nothing.
#include <limits>
#include <span>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr unsigned kAllLayers = LayerMask::kEverything;

  static Vector3 Gravity();
  static void SetGravity(Vector3 gravity);
  static bool QueriesHitTriggers();
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  // Pushes transform changes into the world now instead of at the next step or query.
  static void SyncTransforms();

  [[nodiscard]] static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                                    unsigned layerMask = kAllLayers,
                                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  [[nodiscard]] static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                    unsigned layerMask = kAllLayers,
                                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  [[nodiscard]] static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                                    unsigned layerMask = kAllLayers,
                                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider on the ray, nearest first, one hit per collider.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                            unsigned layerMask = kAllLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // As RaycastAll into the caller's buffer: the nearest hits that fit; returns how many.
  static int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                             float maxDistance = kInfinity, unsigned layerMask = kAllLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // A sphere of the radius swept from origin along direction; distance is how far it moved.
  [[nodiscard]] static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                                       float maxDistance = kInfinity, unsigned layerMask = kAllLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance = kInfinity, unsigned layerMask = kAllLayers,
                                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                float maxDistance = kInfinity, unsigned layerMask = kAllLayers,
                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, unsigned layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results,
                                   unsigned layerMask = kAllLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation = IdentityRotation(), unsigned layerMask = kAllLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  [[nodiscard]] static bool CheckSphere(Vector3 position, float radius, unsigned layerMask = kAllLayers,
                                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The point of the collider nearest to position (position itself when inside).
  static Vector3 ClosestPoint(Vector3 position, const Collider& collider);
};

}  // namespace Engine
