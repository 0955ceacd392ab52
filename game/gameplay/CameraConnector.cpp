/*
 * Sets up one level's camera rig in a fixed order. Construct supplies the camera service.
 * Initialize then gives the orbit camera its character, files it in a map under its own id and
 * lowers it. The map and the real camera go to the service, and activation comes last. Without a
 * service, Initialize logs an error and stops, leaving the orbit camera deactivated.
 */
#include "game/gameplay/CameraConnector.h"

#include "engine/core/Log.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Cameras {

const bool CameraConnector::registered = [] {
  Engine::InjectionRegistry::Register(&CameraConnector::Construct);
  return Engine::TypeBuilder<CameraConnector>("CameraConnector")
      .Base<Engine::Behaviour>()
      .Field("mainCamera", &CameraConnector::mainCamera)
      .Done();
}();

void CameraConnector::Construct(std::shared_ptr<Infrastructure::ICameraControllerService> cameraControllerService) {
  _cameraControllerService = std::move(cameraControllerService);
}

void CameraConnector::Initialize(Engine::Transform* character, Character::CharacterGravity* gravity) {
  // A rig template without its orbit camera still registers the level's real camera, so
  // panels that face the camera keep working; there is just nothing to activate.
  if (!mainCamera) Engine::Log::Error("[Camera] CameraConnector on \"" + Name() + "\" has no main orbit camera");
  if (mainCamera) mainCamera->Initialize(character, gravity);

  Infrastructure::ICameraControllerService::Controllers cameras;
  if (mainCamera) {
    cameras[mainCamera->CameraId()] = mainCamera.Get();
    mainCamera->Deactivate();
  }
  if (!_cameraControllerService) {
    Engine::Log::Error("[Camera] CameraConnector on \"" + Name() + "\" has no camera controller service");
    return;
  }
  _cameraControllerService->RegisterCameras(cameras);
  _cameraControllerService->RegisterBaseCamera(Engine::Camera::Main());
  // CameraControllerService throws on an empty map or an unknown id, so this must follow
  // RegisterCameras and is skipped when no orbit camera was put in the map.
  if (mainCamera) _cameraControllerService->ActivateCamera(mainCamera->CameraId(), nullptr);
}

}  // namespace Game::Scripts::Cameras
