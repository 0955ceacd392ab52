#pragma once
// PortalsController: holds the level's camera (the tower's orbit camera, or the follow camera
// of a scene-placed level) while the character passes a portal, so the player's drag cannot
// turn a view that is about to jump, and puts the camera behind the character once it has
// come out. It serves every portal of the scene, collected when it is
// created.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/FollowCameraBase.h"
#include "game/gameplay/FollowOrbitCamera.h"
#include "game/gameplay/Portal.h"

namespace Game::Scripts::Level {

class PortalsController final : public Engine::Behaviour {
 public:
  // For a controller set up in code.
  void SetFollowCamera(Cameras::FollowOrbitCamera* camera) { followCameraBase = camera; }
  void SetLevelCamera(Cameras::FollowCameraBase* camera) { levelCamera = camera; }
  const std::vector<Engine::Ref<Portal>>& Portals() const { return portals; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCharacterEnter();
  void OnCharacterExit();

  std::vector<Engine::Ref<Portal>> portals;
  Engine::Ref<Cameras::FollowOrbitCamera> followCameraBase;
  Engine::Ref<Cameras::FollowCameraBase> levelCamera;
};

}  // namespace Game::Scripts::Level
