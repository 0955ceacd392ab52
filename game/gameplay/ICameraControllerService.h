#pragma once
// ICameraControllerService: the level's virtual cameras by id, which one is active, and the
// level's real camera. Every game-shell scene switch empties the registry.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Delegate.h"

namespace Engine {
class Camera;
}
namespace Game::Scripts::Cameras {
class BaseVirtualCameraController;
}

namespace Game::Scripts::Infrastructure {

class ICameraControllerService {
 public:
  using CameraReadyHandler = Engine::Delegate<void()>;
  using Controllers = std::map<std::string, Cameras::BaseVirtualCameraController*>;

  virtual ~ICameraControllerService() = default;
  virtual std::string ActiveCameraId() = 0;
  // Throws when the registry is empty or the id is not registered.
  virtual void ActivateCamera(const std::string& id, std::function<void()> completed) = 0;
  virtual void RegisterCameras(Controllers cameras) = 0;
  virtual void RegisterBaseCamera(Engine::Camera* main) = 0;
  virtual Engine::Camera* GetMainCamera() = 0;
  virtual void AddOnCameraReady(CameraReadyHandler handler) = 0;
  virtual void RemoveOnCameraReady(const CameraReadyHandler& handler) = 0;
};

}  // namespace Game::Scripts::Infrastructure
