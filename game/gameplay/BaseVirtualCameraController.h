#pragma once
// BaseVirtualCameraController: a registered virtual camera. Activation lifts its priority
// above every resting camera; the completion callback runs once, after the brain on the
// main camera has finished blending to it (never without a brain).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCameraBase.h"

namespace Game::Scripts::Cameras {

class BaseVirtualCameraController : public Engine::Behaviour {
 public:
  static constexpr int kActiveBoost = 100;

  const std::string& CameraId() const { return cameraId; }
  virtual void Activate(std::function<void()> completed);
  virtual void Deactivate();

  void SetUp(Engine::VirtualCameraBase* camera, std::string id, int priority = 10);
  Engine::VirtualCameraBase* CameraBase() const { return cameraBase.Get(); }
  int BasePriority() const { return basePriority; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

  Engine::Ref<Engine::VirtualCameraBase> cameraBase;
  int basePriority = 10;
  std::string cameraId;

 private:
  void OnCameraActivated(Engine::VirtualCameraBase* incoming, Engine::VirtualCameraBase* outgoing);
  Engine::Routine CompleteAfterBlend();

  std::function<void()> onCompleted;
  Engine::Ref<Engine::CameraBrain> brain;
};

}  // namespace Game::Scripts::Cameras
