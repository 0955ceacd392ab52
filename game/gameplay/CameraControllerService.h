#pragma once
// CameraControllerService: the run-long registry of the level's virtual cameras. Each level's
// camera connector refills it; every scene switch empties it, while the real camera stays
// held until it is destroyed with its scene.
#include <memory>

#include "audio/game/ISceneLoaderService.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/ICameraControllerService.h"

namespace Game::Scripts::Infrastructure {

class CameraControllerService final : public ICameraControllerService {
 public:
  explicit CameraControllerService(std::shared_ptr<ISceneLoaderService> sceneLoaderService);
  ~CameraControllerService() override;

  std::string ActiveCameraId() override { return _activeId; }
  void ActivateCamera(const std::string& id, std::function<void()> completed) override;
  void RegisterCameras(Controllers cameras) override;
  void RegisterBaseCamera(Engine::Camera* main) override;
  Engine::Camera* GetMainCamera() override { return _mainCamera.Get(); }
  void AddOnCameraReady(CameraReadyHandler handler) override { _onCameraReady.Add(std::move(handler)); }
  void RemoveOnCameraReady(const CameraReadyHandler& handler) override { _onCameraReady.Remove(handler); }

 private:
  void OnSwitchToScene(ORBEX::Scenes target);

  std::shared_ptr<ISceneLoaderService> _sceneLoaderService;
  Controllers _cameras;
  Engine::Ref<Engine::Camera> _mainCamera;
  std::string _activeId;
  Engine::Event<> _onCameraReady;
};

}  // namespace Game::Scripts::Infrastructure
