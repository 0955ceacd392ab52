/*
 * Keeps a map from id to camera controller and makes one camera active by raising it and lowering
 * the rest. It listens for scene switches from construction to destruction, and a switch drops the
 * map and the active id, so cameras must be registered again before the next activation.
 */
#include "game/gameplay/CameraControllerService.h"

#include <stdexcept>

#include "engine/render/Camera.h"
#include "game/gameplay/BaseVirtualCameraController.h"

namespace Game::Scripts::Infrastructure {

CameraControllerService::CameraControllerService(std::shared_ptr<ISceneLoaderService> sceneLoaderService)
    : _sceneLoaderService(std::move(sceneLoaderService)) {
  if (_sceneLoaderService)
    _sceneLoaderService->AddOnSwitchToScene(
        ISceneLoaderService::SwitchToSceneHandler(this, &CameraControllerService::OnSwitchToScene));
}

CameraControllerService::~CameraControllerService() {
  // The loader is shared and may outlive this service, so a handler left behind would point at a
  // destroyed object.
  if (_sceneLoaderService)
    _sceneLoaderService->RemoveOnSwitchToScene(
        ISceneLoaderService::SwitchToSceneHandler(this, &CameraControllerService::OnSwitchToScene));
}

void CameraControllerService::ActivateCamera(const std::string& id, std::function<void()> completed) {
  // Both checks run before any controller is touched, so a throw leaves the priorities and the
  // active id as they were.
  if (_cameras.empty()) throw std::logic_error("Список камер пуст. Камеры не зарегистрированы.");
  if (!_cameras.contains(id)) throw std::invalid_argument("Камеры с id '" + id + "' не существует (parameter 'id')");
  for (auto& [cameraId, controller] : _cameras) {
    if (!controller) continue;
    if (cameraId == id) {
      controller->Activate(completed);
      _activeId = id;
    } else {
      controller->Deactivate();
    }
  }
}

void CameraControllerService::RegisterCameras(Controllers cameras) { _cameras = std::move(cameras); }

void CameraControllerService::RegisterBaseCamera(Engine::Camera* main) {
  if (_mainCamera) return;
  _mainCamera = main;
  _onCameraReady.Invoke();
}

void CameraControllerService::OnSwitchToScene(ORBEX::Scenes) {
  _cameras.clear();
  _activeId.clear();
}

}  // namespace Game::Scripts::Infrastructure
