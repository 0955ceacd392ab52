/*
 * Builds the character's whole velocity once per physics step from gravity, ground state, stick
 * and the motion of the ground underfoot. Jump only leaves flags and a press time, which the next
 * UpdateMovement turns into speed. Landing and gravity events change the same flags between steps:
 * _isJumpProcess keeps the body in free fall until a landing clears it, and _anchored lets it ride
 * the ground. Initialize has to supply the body first, as UpdateMovement does nothing without one.
 */
#include "game/gameplay/CharacterMovement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Character {

using Engine::Vector3;
namespace Vector = Engine::Vector;

namespace {

constexpr float kTiny = 1e-5f;
constexpr float kTurnRate = 15.0f;      // fraction of the turn per second of steps
constexpr float kMoveEpsilon = 1e-6f;   // squared stick or move length that counts as none
constexpr float kRestSpeed = 0.1f;      // units/s along up below which the feet are at rest
constexpr float kAnchorRayLift = 0.2f;  // the platform ray starts this far above the body
constexpr float kMinStep = 1e-6f;
// The ground probe: a sphere a little narrower than the capsule, so a wall at its side is no
// ground, swept from inside the capsule's lower cap (so ground that rose into the capsule is
// found) to well past the foot sensor's reach below it.
constexpr float kProbeSkin = 0.02f;
constexpr float kProbeLift = 0.2f;
constexpr float kProbeReach = 0.5f;
constexpr float kRestGap = 0.005f;  // m between capsule and ground that count as resting on it

// A vector too short to have a direction gives zero instead of a division by almost nothing.
Vector3 NormalizedOrZero(Vector3 v) {
  const float length = Vector::Magnitude(v);
  return length > kTiny ? v / length : Engine::Vectors::Zero;
}

// v without its part along g; a zero g leaves v as it is.
Vector3 OnPlane(Vector3 v, Vector3 g) {
  // Dividing by g's squared length lets g have any length, not just 1.
  const float gg = Vector::Dot(g, g);
  if (gg < std::numeric_limits<float>::min()) return v;
  return v - g * (Vector::Dot(v, g) / gg);
}

}  // namespace

const bool CharacterMovement::registered = Engine::TypeBuilder<CharacterMovement>("CharacterMovement")
                                               .Base<Engine::Behaviour>()
                                               .Field("MoveSpeed", &CharacterMovement::MoveSpeed)
                                               .Field("SprintMoveSpeed", &CharacterMovement::SprintMoveSpeed)
                                               .Field("JumpForce", &CharacterMovement::JumpForce)
                                               .Field("MaxExtraJump", &CharacterMovement::MaxExtraJump)
                                               .Field("anchorRayLength", &CharacterMovement::anchorRayLength)
                                               .Field("groundMask", &CharacterMovement::groundMask)
                                               .Field("coyoteTime", &CharacterMovement::coyoteTime)
                                               .Field("jumpBufferTime", &CharacterMovement::jumpBufferTime)
                                               .Done();

void CharacterMovement::Initialize(CharacterGravity* characterGravity, GroundChecker* groundChecker,
                                   Engine::Rigidbody* rb, const Infrastructure::CharacterMovementStat& movementStat) {
  // The old subscriptions go while the refs still point at their senders, so a second Initialize
  // leaves no handler behind on them.
  Unsubscribe();
  _characterGravity = characterGravity;
  _groundChecker = groundChecker;
  _rb = rb;
  _capsule = rb ? rb->GetComponent<Engine::CapsuleCollider>() : nullptr;
  if (characterGravity) characterGravity->OnGravityChanged().Add({this, &CharacterMovement::OnGravityChanged});
  if (groundChecker) groundChecker->OnLandingToGround().Add({this, &CharacterMovement::OnLanding});
  SetStats(movementStat);
  Engine::Camera* camera = Engine::Camera::Main();
  _cameraTransform = camera ? camera->GetTransform() : nullptr;
  // At -999 both times lie far outside the 0.15 s and 0.2 s windows, so neither coyote time nor
  // the buffer can fire from game time 0 on.
  _lastGroundedTime = _lastJumpPressTime = kNever;
}

void CharacterMovement::SetStats(const Infrastructure::CharacterMovementStat& stat) {
  MoveSpeed = stat.MoveSpeed;
  SprintMoveSpeed = stat.SprintMoveSpeed;
  JumpForce = stat.JumpForce;
  MaxExtraJump = stat.MaxExtraJump;
}

bool CharacterMovement::IsGrounded() const { return _groundChecker && _groundChecker->IsGrounded(); }

// Zero without gravity, which makes up zero too: UpdateMovement then adds no speed along up, and
// OnPlane flattens nothing.
Vector3 CharacterMovement::GravityDir() const {
  return _characterGravity ? NormalizedOrZero(_characterGravity->GetGravityVector()) : Engine::Vectors::Zero;
}

void CharacterMovement::Jump() {
  const double now = Engine::Time::GameTime();
  // Noted even when no jump is allowed, so a press shortly before a landing can still be used by
  // the buffer in UpdateMovement.
  _lastJumpPressTime = now;
  if (now - _lastGroundedTime <= coyoteTime || IsGrounded()) {
    _jumpInput = true;
    _isJumpProcess = true;
  } else if (_canDoubleJump) {
    _jumpInput = true;
    // Spent at the press, before the step that performs the jump, so that step reports it as the
    // second jump.
    _canDoubleJump = false;
  }
}

void CharacterMovement::UpdateMovement(Engine::Vector2 input, bool sprint) {
  if (!_rb) return;
  const Vector3 g = GravityDir();
  const Vector3 up = -g;
  const float dt = Engine::Time::FixedDeltaTime();
  // Platform motion and ground gap are divided by the step, which therefore must not be zero.
  const float step = std::max(dt, kMinStep);
  const double now = Engine::Time::GameTime();
  const float gravityValue = _characterGravity ? std::fabs(_characterGravity->GravityValue()) : 0.0f;

  // While gravity is switching, a contact does not count as ground: it neither refreshes coyote
  // time nor keeps the anchor.
  const bool grounded = IsGrounded() && !(_characterGravity && _characterGravity->IsProcessSwitching());
  if (grounded) _lastGroundedTime = now;

  Vector3 platformMotion = Engine::Vectors::Zero;
  if (!grounded) {
    _anchored = false;
  } else if (_anchored && _platform) {
    // The landing point is stored in the platform's own space, so its world position follows the
    // platform's shifts and turns. Storing the new position each time leaves just one step's
    // motion in the next difference.
    const Vector3 anchor = _platform->TransformPoint(_platformLocalAnchor);
    platformMotion = anchor - _prevAnchorWorld;
    _prevAnchorWorld = anchor;
  }

  const float speed = sprint ? SprintMoveSpeed : MoveSpeed;
  Vector3 forward = Engine::Vectors::Forward, right = Engine::Vectors::Right;
  if (_cameraTransform) {
    forward = _cameraTransform->Forward();
    right = _cameraTransform->Right();
  }
  // Flattening takes out the camera's pitch and normalising restores the length: pitched 30
  // degrees down, forward keeps 0.87 of its length on the floor and is stretched back to 1.
  forward = NormalizedOrZero(OnPlane(forward, g));
  right = NormalizedOrZero(OnPlane(right, g));

  Vector3 move = forward * input.y + right * input.x;
  const bool moving = Vector::SqrMagnitude(move) > kMoveEpsilon;
  if (moving) {
    // Only the stick's direction counts from here on, so half deflection walks at full speed.
    move = NormalizedOrZero(move);
    const Engine::Quaternion facing = Engine::Rotation::LookRotation(OnPlane(move, g), up);
    // With a 0.02 s step this covers 0.3 of the remaining angle, so the turn slows as it nears its
    // end. The clamp stops long steps from overshooting.
    _rb->SetRotation(Engine::Rotation::Slerp(_rb->Rotation(), facing, std::clamp(dt * kTurnRate, 0.0f, 1.0f)));
  }

  const Vector3 velocity = _rb->Velocity();
  const float speedAlongUp = Vector::Dot(velocity, up);
  float upSpeed;
  // _isJumpProcess must be clear, which a landing does; otherwise a second press just after
  // take-off would pass as a buffered jump while coyote time still runs.
  const bool buffered = now - _lastGroundedTime <= coyoteTime && now - _lastJumpPressTime <= jumpBufferTime &&
                        !_isJumpProcess;
  if (_jumpInput || buffered) {
    _jumpInput = false;
    // Forgets the press, or the buffer could fire the same one again after a quick landing.
    _lastJumpPressTime = kNever;
    if (_canDoubleJump) _onSucceededJump.Invoke();
    else _onSucceededSecondJump.Invoke();
    _isJumpProcess = true;
    _canDoubleJump = false;
    // The speed that rises JumpForce units against gravity, v = sqrt(2gh): 7 units under 9.8 give
    // about 11.7 units/s. It replaces the present speed along up, so an air jump taken while
    // falling loses nothing to the fall.
    upSpeed = std::sqrt(std::max(0.0f, 2.0f * JumpForce * gravityValue));
  } else if (!grounded || !_anchored || _isJumpProcess) {
    // The fall is integrated here from the body's present speed, also on ground that has no
    // anchor.
    upSpeed = speedAlongUp - dt * gravityValue;
  } else {
    // The probe sees the ground where it is now, whether it moved before or after this step
    // last time, so a gap it finds (the foot sensor's reach at a landing, a step down, a lift)
    // is closed within the step in place of the ride along up.
    upSpeed = Vector::Dot(platformMotion / step, up);
    // A gap of 0.01 in a 0.02 s step gives -0.5 units/s, and ground risen into the capsule gives a
    // push up. Gaps within kRestGap keep the ride speed.
    float gap = 0;
    if (GapToGround(g, gap) && std::fabs(gap) > kRestGap) upSpeed = -gap / step;
  }

  // Measured before this step's velocity is set: only a jump from rest keeps the air jump.
  if (grounded && std::fabs(speedAlongUp) < kRestSpeed) _canDoubleJump = true;

  // The platform's part along g is left out because upSpeed carries it. Off the ground
  // platformMotion is zero, so a platform's sideways speed is not kept in the air.
  Vector3 horizontal = move * speed + OnPlane(platformMotion, g) / step;
  if (grounded && !_isJumpProcess && Vector::SqrMagnitude(Vector3{input.x, input.y, 0}) < kMoveEpsilon)
    horizontal = OnPlane(platformMotion, g) / step;
  _rb->SetVelocity(horizontal + up * upSpeed);
}

// Needs a unit g, since the sweep's distance is read as length along it, and a body, which
// UpdateMovement has checked.
bool CharacterMovement::GapToGround(Vector3 g, float& gap) const {
  if (!_capsule || !_capsule->Enabled() || Vector::SqrMagnitude(g) < kTiny) return false;
  const Vector3 scale = _capsule->GetTransform()->LossyScale();
  float radius = 0, halfSegment = 0;
  Engine::CapsuleCollider::ScaledDimensions(_capsule->Radius(), _capsule->Height(), _capsule->Direction(), scale,
                                            radius, halfSegment);
  const Engine::Quaternion rotation = _rb->Rotation();
  const Vector3 centre = _rb->Position() + rotation * (_capsule->Center() * scale);
  Vector3 axis{0, 0, 0};
  axis[_capsule->Direction()] = 1;
  axis = rotation * axis;
  // Picks the end of the capsule that faces gravity, whichever way the body is turned.
  if (Vector::Dot(axis, g) < 0) axis = -axis;
  const float probeRadius = std::max(radius - kProbeSkin, kTiny);
  const Vector3 lowCap = centre + axis * halfSegment;
  Engine::RaycastHit hit;
  if (!Engine::Physics::SphereCast(lowCap - g * kProbeLift, probeRadius, g, hit, kProbeLift + kProbeReach, groundMask,
                                   Engine::QueryTriggerInteraction::Ignore))
    return false;
  // Takes off the lift and the later touch of the narrower sphere. On a floor square to g, radius
  // 0.3 and a hit at 0.23 give 0.23 - 0.2 - 0.02 = 0.01.
  gap = hit.distance - kProbeLift - (radius - probeRadius);
  return true;
}

void CharacterMovement::ResetMovement() {
  _jumpInput = false;
  // Enough to let go of the platform, which is read only while anchored.
  _anchored = false;
  _lastGroundedTime = _lastJumpPressTime = kNever;
}

void CharacterMovement::OnLanding() {
  // Ends free fall and lets a buffered press through at the next step.
  _isJumpProcess = false;
  _lastGroundedTime = Engine::Time::GameTime();
  if (!_rb) return;
  const Vector3 g = GravityDir();
  Engine::RaycastHit hit;
  if (Engine::Physics::Raycast(_rb->Position() - g * kAnchorRayLift, g, hit, anchorRayLength, groundMask,
                               Engine::QueryTriggerInteraction::Ignore) &&
      hit.transform) {
    _platform = hit.transform;
    _platformLocalAnchor = hit.transform->InverseTransformPoint(hit.point);
    // Goes through the local point, as UpdateMovement does, so a platform at rest shows no false
    // motion from rounding.
    _prevAnchorWorld = hit.transform->TransformPoint(_platformLocalAnchor);
    _anchored = true;
  } else {
    _platform = nullptr;
    _anchored = false;
  }
}

void CharacterMovement::OnGravityChanged(CharacterGravity::GravityType) {
  if (!GetGameObject()->ActiveInHierarchy()) return;
  _anchored = false;
  // The old floor is no longer down, so the body falls until it lands under the new gravity.
  _isJumpProcess = true;
  if (!_rb) return;
  const Vector3 up = -GravityDir();
  const Vector3 facing = OnPlane(_rb->Rotation() * Engine::Vectors::Forward, -up);
  // Stands the body up at once, keeping its heading as laid on the new floor. A heading straight
  // along gravity leaves nothing to face, so the rotation stays.
  if (Vector::SqrMagnitude(facing) > kMoveEpsilon) _rb->SetRotation(Engine::Rotation::LookRotation(facing, up));
}

void CharacterMovement::OnEnable() {
  // Starts as if in the air: no riding and no buffered jump before a landing, though Jump still
  // works on ground.
  _isJumpProcess = true;
  _lastGroundedTime = _lastJumpPressTime = kNever;
}

void CharacterMovement::OnDisable() {
  _isJumpProcess = true;
  if (_rb) _rb->SetVelocity(Engine::Vectors::Zero);
}

void CharacterMovement::OnDestroy() { Unsubscribe(); }

void CharacterMovement::Unsubscribe() {
  // The handlers point at this object, so OnDestroy must remove them before it goes. Either sender
  // may already be missing.
  if (_characterGravity) _characterGravity->OnGravityChanged().Remove({this, &CharacterMovement::OnGravityChanged});
  if (_groundChecker) _groundChecker->OnLandingToGround().Remove({this, &CharacterMovement::OnLanding});
}

}  // namespace Game::Scripts::Character
