#pragma once
// GroundChecker: whether the character stands on ground under its current gravity, and its
// landings. Two signals must agree: solid colliders touching the foot trigger (counted from the
// trigger events that reach the character's object) and at least three of five rays cast along
// gravity from around the feet, so a wall brushed by the foot trigger is no floor. A landing is
// the first solid contact after all contacts had ended; contacts held since creation report none.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/CharacterGravity.h"
#include "game/gameplay/CharacterGroundCheckerStat.h"

namespace Game::Scripts::Character {

class GroundChecker : public Engine::Behaviour, public Engine::ICollisionListener {
 public:
  static constexpr int kRayCount = 5;

  void Initialize(const Infrastructure::CharacterGroundCheckerStat& stat);

  bool IsGrounded() const { return _counter != 0 && countHitsGround > 2; }
  Engine::Event<>& OnLandingToGround() { return _onLandingToGround; }
  void LandToGround();
  // The move direction laid along the ground ahead, for walking down slopes.
  Engine::Vector3 AdjustMoveToGround(Engine::Vector3 moveDirection, Engine::Vector3 gravityDir,
                                     Engine::Vector3 basePosition, bool enable, float speed, float deltaTime) const;

  int ContactCount() const { return _counter; }
  int RayHits() const { return countHitsGround; }
  void SetCharacterGravity(CharacterGravity* gravity) { characterGravity = gravity; }
  void SetSphereCollider(Engine::SphereCollider* sphere) { sphereCollider = sphere; }

  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Awake() override;
  void Update() override;

 private:
  bool Counts(const Engine::Collider* other) const;
  unsigned RayMask() const;
  void CheckRays();

  Engine::Ref<Engine::CapsuleCollider> capsuleCollider;
  Engine::Ref<Engine::SphereCollider> sphereCollider;  // its centre offset places the ray origin
  Engine::Ref<CharacterGravity> characterGravity;
  float rayDistance = 10.0f;
  float centerRayDistance = 10.0f;
  float offsetDistance = 0.5f;
  float rayAngle = 35.0f;
  float checkInterval = 0.075f;
  unsigned groundLayer = Engine::LayerMask::kEverything;
  float slopeRayDistance = 1.2f;
  float probeAheadMultiplier = 1.0f;

  int _characterLayer = -1;
  int _counter = 0;
  bool _canLanding = false;
  int countHitsGround = 0;
  double _lastCheckTime = 0;
  Engine::Event<> _onLandingToGround;

  static const bool registered;
};

}  // namespace Game::Scripts::Character
