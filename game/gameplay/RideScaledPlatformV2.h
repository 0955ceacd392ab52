#pragma once
// RideScaledPlatformV2: sits on a rider (a body or a kinematic character controller) and carries
// it with the platform it stands on, however the platform moves, turns or scales. The ride
// starts on a contact from above, keeps the point of first contact in the platform's own space,
// and every physics step moves the rider by how far that point moved, lightly smoothed. A short
// ray down each step moves the anchor to where the rider now stands on the same platform.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ICollisionListener.h"

namespace Engine {
class CharacterController;
class Rigidbody;
class Transform;
}  // namespace Engine

class PlatformMotionTracker;

class RideScaledPlatformV2 : public Engine::Behaviour, public Engine::ICollisionListener {
 public:
  float minTopNormalY = 0.6f;
  unsigned platformLayers = Engine::LayerMask::kEverything;
  float reanchorRayDistance = 0.25f;
  float deltaSmoothing = 0.0025f;  // s

  void TryStartRide(Engine::Transform* platform, Engine::Vector3 worldPoint, Engine::Vector3 normal);
  void TryStartRideFromContacts(Engine::Collider* col, const std::vector<Engine::ContactPoint>& contacts);
  void StopRide();
  void ApplyDelta(Engine::Vector3 d);
  void ReanchorDown();
  bool IsRideable(int layer) const { return Engine::LayerMask::Contains(platformLayers, layer); }

  bool IsRiding() const { return _isRiding; }
  Engine::Transform* Platform() const { return _platform.Get(); }
  Engine::Vector3 LocalAnchor() const { return _localAnchor; }
  Engine::Vector3 LastSmoothedDelta() const { return _lastSmoothedDelta; }

  void OnCollisionStay(const Engine::Collision& collision) override;
  void OnCollisionExit(const Engine::Collision& collision) override;
  void OnControllerColliderHit(const Engine::ControllerColliderHit& hit) override;

 protected:
  unsigned Callbacks() const override { return Engine::kFixedUpdate; }
  void Awake() override;
  void FixedUpdate() override;

 private:
  Engine::Ref<Engine::CharacterController> _cc;
  Engine::Ref<Engine::Rigidbody> _rb;
  Engine::Ref<Engine::Transform> _platform;
  Engine::Ref<PlatformMotionTracker> _tracker;
  Engine::Vector3 _localAnchor{0, 0, 0};
  Engine::Vector3 _lastSmoothedDelta{0, 0, 0};
  Engine::Vector3 _deltaVel{0, 0, 0};
  bool _isRiding = false;

  static const bool registered;
};
