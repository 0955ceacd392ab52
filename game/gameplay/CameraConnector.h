#pragma once
// CameraConnector: the level's camera rig. It hands the character to the orbit camera,
// registers the rig's cameras and the level's real camera, and shows the orbit camera.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/gameplay/CharacterGravity.h"
#include "game/gameplay/FollowOrbitCamera.h"
#include "game/gameplay/ICameraControllerService.h"

namespace Game::Scripts::Cameras {

class CameraConnector final : public Engine::Behaviour {
 public:
  void Construct(std::shared_ptr<Infrastructure::ICameraControllerService> cameraControllerService);
  void SetMainCamera(FollowOrbitCamera* camera) { mainCamera = camera; }
  FollowOrbitCamera* MainCamera() const { return mainCamera.Get(); }

  void Initialize(Engine::Transform* character, Character::CharacterGravity* gravity);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  Engine::Ref<FollowOrbitCamera> mainCamera;
  std::shared_ptr<Infrastructure::ICameraControllerService> _cameraControllerService;
};

}  // namespace Game::Scripts::Cameras
