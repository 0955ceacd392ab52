/*
 * Steers a free-look orbit by writing its axes and the rotation of a world-up reference.
 * Initialize binds the orbit and subscribes to the target's gravity; from then on Update keeps the
 * reference on the target and LateUpdate feeds the look service's drag into the axes. The start of
 * a gravity switch runs Orient as a routine, and its end starts Reset as a cancellable task. Both
 * write the same axes and reference and clear _isCanControl until they finish, so an older run is
 * stopped before a new one of its kind starts.
 */
#include "game/gameplay/FollowOrbitCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/net/NetworkView.h"
#include "engine/rig/CameraRigSystem.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/task/Tasks.h"

namespace Game::Scripts::Cameras {

namespace {

using StartHandler = Engine::Event<Character::CharacterGravity::GravityType, float>::Handler;
using ChangedHandler = Engine::Event<Character::CharacterGravity::GravityType>::Handler;

// Brings an angle into -180 up to, but not including, 180. 270 becomes fmod(450, 360) = 90 and
// then -90; the added turn is for fmod's negative results, so -190 gives -10, 350 and finally 170.
float WrapSigned(float degrees) {
  float d = std::fmod(degrees + 180.0f, 360.0f);
  if (d < 0) d += 360.0f;
  return d - 180.0f;
}

// fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360.0f : d;
}

}  // namespace

const bool FollowOrbitCamera::registered = [] {
  Engine::InjectionRegistry::Register(&FollowOrbitCamera::Construct);
  return Engine::TypeBuilder<FollowOrbitCamera>("FollowOrbitCamera")
      .Base<BaseVirtualCameraController>()
      .Field("freeLookCamera", &FollowOrbitCamera::freeLookCamera)
      .Field("worldUpTransform", &FollowOrbitCamera::worldUpTransform)
      .Field("playerCamera", &FollowOrbitCamera::playerCamera)
      .Field("enableMultiplayer", &FollowOrbitCamera::enableMultiplayer)
      .Field("localCameraPriority", &FollowOrbitCamera::localCameraPriority)
      .Field("remoteCameraPriority", &FollowOrbitCamera::remoteCameraPriority)
      .Field("enableDebugLogs", &FollowOrbitCamera::enableDebugLogs)
      .Field("cameraSpeedMultiplier", &FollowOrbitCamera::cameraSpeedMultiplier)
      .Done();
}();

void FollowOrbitCamera::Construct(std::shared_ptr<Infrastructure::ICameraLookService> cameraLookService) {
  _cameraLookService = std::move(cameraLookService);
}

void FollowOrbitCamera::SetUpRig(Engine::FreeLookCamera* freeLook, Engine::Transform* worldUp, Engine::Camera* player) {
  freeLookCamera = freeLook;
  worldUpTransform = worldUp;
  playerCamera = player;
  // A base camera that was set earlier is kept.
  if (!cameraBase) cameraBase = freeLook;
}

void FollowOrbitCamera::Awake() {
  // A camera under another player's networked object shows that player, never turns and
  // leaves the screen to the local player's real camera.
  auto* view = GetComponentInParent<Engine::Net::NetworkView>(true);
  // With no network view above it the rig counts as single-player. Clearing the flag makes Start
  // leave the priority and the real camera as they are, and lets LateUpdate run.
  if (enableMultiplayer && !view) {
    enableMultiplayer = false;
    isLocalPlayer = true;
  } else if (view) {
    isLocalPlayer = view->IsMine();
  }
}

void FollowOrbitCamera::Start() {
  if (!enableMultiplayer) return;
  if (freeLookCamera) {
    freeLookCamera->SetPriority(isLocalPlayer ? localCameraPriority : remoteCameraPriority);
    freeLookCamera->SetEnabled(true);
  }
  if (playerCamera) playerCamera->SetEnabled(isLocalPlayer);
}

// May be called again with another target: the old gravity is released first, while
// characterGravity still points at it. A null gravity is accepted and leaves the reference's
// rotation alone.
void FollowOrbitCamera::Initialize(Engine::Transform* target, Character::CharacterGravity* gravity) {
  // A camera handed a new target leaves the old one's gravity, which would turn it on.
  Unsubscribe();
  character = target;
  characterGravity = gravity;

  // The axes move only by what the turning step writes.
  Engine::Runtime::Current().GetSystem<Engine::CameraRigSystem>().ClearInputAxisProvider();
  if (freeLookCamera) {
    freeLookCamera->XAxis().inputAxisName.clear();
    freeLookCamera->YAxis().inputAxisName.clear();
    freeLookCamera->Recentering().enabled = false;
    freeLookCamera->SetHeading(Engine::HeadingDefinition::WorldForward);
    // The orbit rides on the world-up reference, which turns only with gravity: bound to the
    // character itself it would swing round with every turn of the character, and walking
    // towards the camera would chase it in circles.
    Engine::Transform* anchor = worldUpTransform ? worldUpTransform.Get() : target;
    freeLookCamera->SetBindingMode(Engine::OrbitBindingMode::LockToTarget);
    freeLookCamera->SetFollow(anchor);
    freeLookCamera->SetLookAt(target);
  }

  if (characterGravity) {
    characterGravity->OnStartGravityChange().Add(StartHandler(this, &FollowOrbitCamera::OnStartGravityChange));
    characterGravity->OnGravityChanged().Add(ChangedHandler(this, &FollowOrbitCamera::OnGravityChanged));
    // Aligns the reference with the gravity already in force. At duration 0 Orient skips its loop
    // and writes the end pose directly.
    OnStartGravityChange(characterGravity->CurrentGravityType(), 0);
  }

  init = true;
  if (enableDebugLogs) Engine::Log::Info("[Camera] Initialized successfully");
}

void FollowOrbitCamera::Update() {
  // Runs for another player's rig too, since ownership is checked only in LateUpdate.
  if (init && character && worldUpTransform) worldUpTransform->SetPosition(character->Position());
}

void FollowOrbitCamera::LateUpdate() {
  if (!init || (enableMultiplayer && !isLocalPlayer)) return;
  // The service is updated before its drag and delta are read below, and also in frames without a
  // drag.
  if (_cameraLookService) _cameraLookService->UpdateInput();
  if (!freeLookCamera) {
    Engine::Log::Error("[Camera] freeLookCamera is missing in the after-frame turning step");
    return;
  }
  float horizontal = 0, vertical = 0;
  if (_cameraLookService && _cameraLookService->IsDragging()) {
    // Degrees for this frame: a delta of 20 at speed 5, multiplier 1 and 0.02 s gives 2.
    const float scale = _cameraLookService->RotationSpeed() * cameraSpeedMultiplier * Engine::Time::DeltaTime();
    const Engine::Vector2 delta = _cameraLookService->LookDelta();
    horizontal = delta.x * scale;
    vertical = delta.y * scale;
  }
  // Written in frames without a drag as well: the zero replaces the last drag's value, which would
  // otherwise go on turning the orbit.
  freeLookCamera->XAxis().inputAxisValue = horizontal;
  freeLookCamera->YAxis().inputAxisValue = vertical;
}

Engine::Quaternion FollowOrbitCamera::GravityAlignedRotation() const {
  // The identity rotation, with w first.
  if (!character || !characterGravity) return Engine::Quaternion{1, 0, 0, 0};
  const Engine::Vector3 g = Engine::Vector::Normalized(characterGravity->GetGravityVector());
  Engine::Vector3 f = Engine::Vector::Normalized(Engine::Vector::ProjectOnPlane(character->Forward(), g));
  // Facing along gravity leaves almost nothing in the floor plane to aim by. The target's up is
  // then at right angles to gravity, so its projection is usable.
  if (glm::dot(f, f) < 0.001f) f = Engine::Vector::Normalized(Engine::Vector::ProjectOnPlane(character->Up(), g));
  return Engine::Rotation::LookRotation(f, -g);
}

void FollowOrbitCamera::OnStartGravityChange(GravityType type, float duration) {
  // Two turns at once would both write the reference and the axes, so a switch that starts during
  // another replaces it.
  StopOrientation();
  _orientation = StartRoutine(Orient(type, duration));
}

void FollowOrbitCamera::OnGravityChanged(GravityType) {
  // Set here as well as in Reset, because ResetCamera returns early without a free-look camera.
  if (worldUpTransform) worldUpTransform->SetRotation(GravityAlignedRotation());
  ResetCamera();
  _isCanControl = true;
}

Engine::Routine FollowOrbitCamera::Orient(GravityType type, float duration) {
  _isCanControl = false;
  if (enableDebugLogs) Engine::Log::Info("[Camera] Rotation started");
  // The start pose is taken once, before the first wait, so that every frame blends between fixed
  // ends instead of from the last frame's result.
  const Engine::Quaternion from = worldUpTransform ? worldUpTransform->Rotation() : Engine::Quaternion{1, 0, 0, 0};
  const Engine::Quaternion to = characterGravity ? characterGravity->AlignCharacterOrientation(type) : from;
  const float fromVertical = freeLookCamera ? freeLookCamera->YAxis().value : kRestVertical;
  const float fromHeading = freeLookCamera ? freeLookCamera->XAxis().value : 0;
  const Engine::Vector3 forward = GetTransform()->Forward();
  // The heading opposite this object's own forward: a rig turned 180 degrees about the vertical
  // aims for heading 0.
  const float targetHeading = std::atan2(forward.x, forward.z) * Engine::Mathf::Rad2Deg + 180.0f;
  // Takes the shorter way round: from 350 to 10 the raw difference is -340, which wraps to 20.
  const float difference = WrapSigned(targetHeading - fromHeading);

  // A duration of 0 never enters the loop, so the division below cannot be by zero.
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Engine::Time::DeltaTime();
    // Time is added first, so the turn moves in its first frame; the clamp holds a last frame that
    // runs past the duration at 1.
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    // Smoothstep, slow at both ends: t = 0.5 gives 0.5 and t = 0.75 gives about 0.84.
    const float s = t * t * (3 - 2 * t);
    if (worldUpTransform) worldUpTransform->SetRotation(Engine::Rotation::Slerp(from, to, s));
    if (freeLookCamera) {
      freeLookCamera->YAxis().value = fromVertical + s * (kRestVertical - fromVertical);
      freeLookCamera->XAxis().value = Wrap360(fromHeading + s * difference);
    }
    co_await Engine::Wait::NextFrame();
  }

  // Writes the exact end pose, which is also the only write when the duration is 0.
  if (worldUpTransform) worldUpTransform->SetRotation(to);
  if (freeLookCamera) {
    freeLookCamera->YAxis().value = kRestVertical;
    freeLookCamera->XAxis().value = Wrap360(targetHeading);
  }
  _orientation = {};
  _isCanControl = true;
  if (enableDebugLogs) Engine::Log::Info("[Camera] Rotation completed");
}

void FollowOrbitCamera::ResetCamera() {
  if (!freeLookCamera || !character) return;
  // An earlier reset still waiting would otherwise switch recentering off in the middle of this
  // one.
  StopReset();
  _reset = std::make_unique<Engine::CancellationTokenSource>();
  // Nothing awaits the task, so the token is the only way to stop it.
  Reset(_reset->Token()).Forget();
}

Engine::Task<> FollowOrbitCamera::Reset(Engine::CancellationToken token) {
  _isCanControl = false;
  if (worldUpTransform) worldUpTransform->SetRotation(GravityAlignedRotation());
  freeLookCamera->YAxis().value = kRestVertical;
  // The reference now looks along the character's facing, so heading 0 is behind it.
  freeLookCamera->XAxis().value = 0;
  freeLookCamera->Recentering().enabled = true;
  freeLookCamera->Recentering().recenteringTime = 0;
  freeLookCamera->RecenterNow();

  // Real time goes on at a time scale of 0, so a paused game still gets its control back. If the
  // token is cancelled, the lines after the wait do not run.
  auto wait = Engine::Tasks::Delay(kResetMilliseconds, Engine::DelayType::Realtime, token);
  co_await wait;

  // Checked again because the free-look camera may have been destroyed during the wait.
  if (freeLookCamera) freeLookCamera->Recentering().enabled = false;
  _isCanControl = true;
}

void FollowOrbitCamera::ForceEnableControl() {
  Engine::Log::Warning("[Camera] FORCE ENABLE CONTROL triggered!");
  Engine::Log::Warning("[Camera] FORCE RECOVERY triggered!");
  StopOrientation();
  _isCanControl = true;
  if (freeLookCamera) {
    // Clears what the last drag left on the axes, so the orbit does not move until LateUpdate
    // writes them again.
    freeLookCamera->XAxis().inputAxisValue = 0;
    freeLookCamera->YAxis().inputAxisValue = 0;
    freeLookCamera->Recentering().enabled = false;
  }
  if (_cameraLookService) _cameraLookService->UpdateInput();
  Engine::Log::Info("[Camera] Recovery complete - camera should work now");
}

void FollowOrbitCamera::StopOrientation() {
  StopRoutine(_orientation);
  _orientation = {};
}

// The reset's wait outlives a scene change; its end must not reach this destroyed camera.
void FollowOrbitCamera::StopReset() {
  if (_reset) _reset->Cancel();
  _reset.reset();
}

void FollowOrbitCamera::OnDisable() {
  StopOrientation();
  // A stopped turn never reaches its own last lines, so control is given back here.
  _isCanControl = true;
  BaseVirtualCameraController::OnDisable();
}

void FollowOrbitCamera::Unsubscribe() {
  if (!characterGravity) return;
  // The handlers are built anew from the same object and method as in Initialize; that pair is
  // what identifies the ones to remove.
  characterGravity->OnStartGravityChange().Remove(StartHandler(this, &FollowOrbitCamera::OnStartGravityChange));
  characterGravity->OnGravityChanged().Remove(ChangedHandler(this, &FollowOrbitCamera::OnGravityChanged));
}

void FollowOrbitCamera::OnDestroy() {
  StopOrientation();
  StopReset();
  Unsubscribe();
  if (freeLookCamera) {
    // The free-look camera may sit on another object and outlive this one, so it must let go of
    // the target and the reference.
    freeLookCamera->SetFollow(nullptr);
    freeLookCamera->SetLookAt(nullptr);
  }
}

}  // namespace Game::Scripts::Cameras
