#pragma once
// CharacterMovement: the character's velocity controller. Every physics step it sets the body's
// whole velocity, its own fall included, in the frame of the character's gravity: walking and
// sprinting along the camera's axes laid on the floor, turning towards the walk, jumps with
// coyote time, a jump buffer and one air jump, and riding the ground it landed on with its
// capsule resting on it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/CharacterGravity.h"
#include "game/gameplay/CharacterMovementStat.h"
#include "game/gameplay/GroundChecker.h"

namespace Game::Scripts::Character {

class CharacterMovement : public Engine::Behaviour {
 public:
  static constexpr double kNever = -999.0;

  void Initialize(CharacterGravity* characterGravity, GroundChecker* groundChecker, Engine::Rigidbody* rb,
                  const Infrastructure::CharacterMovementStat& movementStat);
  void SetStats(const Infrastructure::CharacterMovementStat& stat);

  bool IsGrounded() const;
  // A press of the jump button; the jump itself starts at the next physics step.
  void Jump();
  // One physics step: input is the stick, x to the camera's right and y to its forward.
  void UpdateMovement(Engine::Vector2 input, bool sprint);
  // After a respawn: forgets pending jumps, the ground times and the platform.
  void ResetMovement();

  float MoveSpeed = 5.0f;
  float SprintMoveSpeed = 10.0f;
  float JumpForce = 7.0f;
  int MaxExtraJump = 2;

  void SetCameraTransform(Engine::Transform* camera) { _cameraTransform = camera; }
  bool CanDoubleJump() const { return _canDoubleJump; }
  bool IsJumpProcess() const { return _isJumpProcess; }
  Engine::Event<>& OnSucceededJump() { return _onSucceededJump; }
  Engine::Event<>& OnSucceededSecondJump() { return _onSucceededSecondJump; }

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnLanding();
  void OnGravityChanged(CharacterGravity::GravityType type);
  void Unsubscribe();
  Engine::Vector3 GravityDir() const;
  // How far the capsule's bottom is above the ground under it along g, below 0 when the ground
  // has risen into it; false when no ground is within reach. The foot sensor reaches below the
  // capsule, so a landing is heard before the capsule itself touches.
  bool GapToGround(Engine::Vector3 g, float& gap) const;

  float anchorRayLength = 1.5f;
  unsigned groundMask = Engine::LayerMask::kEverything;
  float coyoteTime = 0.15f;
  float jumpBufferTime = 0.2f;

  Engine::Ref<CharacterGravity> _characterGravity;
  Engine::Ref<GroundChecker> _groundChecker;
  Engine::Ref<Engine::Rigidbody> _rb;
  Engine::Ref<Engine::CapsuleCollider> _capsule;
  Engine::Ref<Engine::Transform> _cameraTransform;

  bool _jumpInput = false;
  bool _isJumpProcess = false;
  bool _canDoubleJump = false;
  double _lastGroundedTime = kNever;
  double _lastJumpPressTime = kNever;

  Engine::Ref<Engine::Transform> _platform;
  Engine::Vector3 _platformLocalAnchor{0, 0, 0};
  Engine::Vector3 _prevAnchorWorld{0, 0, 0};
  bool _anchored = false;

  Engine::Event<> _onSucceededJump;
  Engine::Event<> _onSucceededSecondJump;

  static const bool registered;
};

}  // namespace Game::Scripts::Character
