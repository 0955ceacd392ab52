#pragma once
// FollowOrbitCamera: the player's free-look orbit camera. It orbits the rig's world-up reference,
// which it keeps on the target (the character) and aligned with the target's gravity, and looks
// at the target; the orbit's heading turns only by the look service's drag after every frame,
// by a gravity switch (the reference turns with a smoothstep over the switch's duration) and by
// a reset, which re-aims the camera behind the target.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/rig/FreeLookCamera.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "game/gameplay/BaseVirtualCameraController.h"
#include "game/gameplay/CharacterGravity.h"
#include "game/gameplay/ICameraLookService.h"

namespace Game::Scripts::Cameras {

class FollowOrbitCamera final : public BaseVirtualCameraController {
 public:
  // The vertical axis value the camera returns to after a re-orientation or a reset.
  static constexpr float kRestVertical = 0.56f;
  static constexpr int kResetMilliseconds = 200;

  void Construct(std::shared_ptr<Infrastructure::ICameraLookService> cameraLookService);
  void SetUpRig(Engine::FreeLookCamera* freeLook, Engine::Transform* worldUp, Engine::Camera* player);

  void Initialize(Engine::Transform* character, Character::CharacterGravity* gravity);
  void ResetCamera();
  bool IsCanControl() const { return _isCanControl; }
  void SetIsCanControl(bool canControl) { _isCanControl = canControl; }
  void ChangeCameraSensitivity(float value) { cameraSpeedMultiplier = value; }
  void ForceEnableControl();

  bool IsInitialized() const { return init; }
  bool IsLocalPlayer() const { return isLocalPlayer; }
  Engine::FreeLookCamera* FreeLook() const { return freeLookCamera.Get(); }
  Engine::Transform* WorldUpTransform() const { return worldUpTransform.Get(); }
  // The rotation that looks along the target's forward (or up, when it faces along gravity)
  // with the floor below.
  Engine::Quaternion GravityAlignedRotation() const;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate | Engine::kLateUpdate; }
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  using GravityType = Character::CharacterGravity::GravityType;

  void OnStartGravityChange(GravityType type, float duration);
  void OnGravityChanged(GravityType type);
  void StopOrientation();
  void StopReset();
  void Unsubscribe();
  Engine::Routine Orient(GravityType type, float duration);
  Engine::Task<> Reset(Engine::CancellationToken token);

  Engine::Ref<Engine::FreeLookCamera> freeLookCamera;
  Engine::Ref<Engine::Transform> worldUpTransform;
  Engine::Ref<Engine::Camera> playerCamera;
  bool enableMultiplayer = true;
  int localCameraPriority = 10;
  int remoteCameraPriority = 0;
  bool enableDebugLogs = false;
  Engine::Ref<Engine::Transform> character;
  Engine::Ref<Character::CharacterGravity> characterGravity;
  float cameraSpeedMultiplier = 1;
  bool init = false;
  bool isLocalPlayer = true;

  bool _isCanControl = true;
  Engine::RoutineHandle _orientation;
  std::unique_ptr<Engine::CancellationTokenSource> _reset;
  std::shared_ptr<Infrastructure::ICameraLookService> _cameraLookService;
};

}  // namespace Game::Scripts::Cameras
