#pragma once
// MapPreview: a fixed camera that shows the level for the first 2 s of game time, above every
// other camera, and then gives the view back.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/rig/VirtualCameraBase.h"

namespace Game::Scripts::Cameras {

class MapPreview final : public Engine::Behaviour {
 public:
  static constexpr int kShowPriority = 200;
  static constexpr float kShowSeconds = 2;

  void SetCamera(Engine::VirtualCameraBase* camera) { virtualCamera = camera; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;

 private:
  Engine::Routine Preview();

  Engine::Ref<Engine::VirtualCameraBase> virtualCamera;
  Engine::RoutineHandle _preview;
};

}  // namespace Game::Scripts::Cameras
