/*
 * Reports when a requested camera switch has finished. Activate stores the callback and raises the
 * priority, the brain then announces the camera it has switched to, and a routine waits out the
 * blend before calling back. The brain is looked up in OnEnable, so the main camera has to exist
 * before this component is enabled.
 */
#include "game/gameplay/BaseVirtualCameraController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Cameras {

using Handler = Engine::Event<Engine::VirtualCameraBase*, Engine::VirtualCameraBase*>::Handler;

const bool BaseVirtualCameraController::registered = Engine::TypeBuilder<BaseVirtualCameraController>(
                                                         "BaseVirtualCameraController")
                                                         .Base<Engine::Behaviour>()
                                                         .Field("cameraBase", &BaseVirtualCameraController::cameraBase)
                                                         .Field("basePriority",
                                                                &BaseVirtualCameraController::basePriority)
                                                         .Field("cameraId", &BaseVirtualCameraController::cameraId)
                                                         .Done();

void BaseVirtualCameraController::SetUp(Engine::VirtualCameraBase* camera, std::string id, int priority) {
  cameraBase = camera;
  cameraId = std::move(id);
  basePriority = priority;
}

void BaseVirtualCameraController::Activate(std::function<void()> completed) {
  // Without a camera the callback is neither stored nor called. Otherwise a new call replaces a
  // callback still pending.
  if (!cameraBase) return;
  onCompleted = std::move(completed);
  // With the default priority of 10 this gives 110.
  cameraBase->SetPriority(basePriority + kActiveBoost);
}

void BaseVirtualCameraController::Deactivate() {
  if (cameraBase) cameraBase->SetPriority(basePriority);
}

void BaseVirtualCameraController::OnEnable() {
  Engine::Camera* main = Engine::Camera::Main();
  brain = main ? main->GetComponent<Engine::CameraBrain>() : nullptr;
  if (brain) brain->CameraActivated().Add(Handler(this, &BaseVirtualCameraController::OnCameraActivated));
}

void BaseVirtualCameraController::OnDisable() {
  // Built from the same object and method as in OnEnable, so that it matches the handler added
  // there.
  if (brain) brain->CameraActivated().Remove(Handler(this, &BaseVirtualCameraController::OnCameraActivated));
  brain = nullptr;
}

void BaseVirtualCameraController::OnCameraActivated(Engine::VirtualCameraBase* incoming, Engine::VirtualCameraBase*) {
  if (incoming && incoming == cameraBase.Get() && onCompleted) StartRoutine(CompleteAfterBlend());
}

Engine::Routine BaseVirtualCameraController::CompleteAfterBlend() {
  while (brain && brain->IsBlending()) co_await Engine::Wait::NextFrame();
  // The member is emptied before the call, so the callback may itself call Activate and store a
  // new one.
  auto completed = std::move(onCompleted);
  onCompleted = nullptr;
  if (completed) completed();
}

}  // namespace Game::Scripts::Cameras
