#pragma once
// MapPreviewPlayer: the camera flight over a scene-placed level before the climb. A dolly cart
// runs along the rig's waypoint path at a speed its curve gives over the way, and the preview
// camera, above every other camera while it flies, follows the same path. Holding Space or the
// gamepad's south button ends the flight at once; at the end the camera gives the view back.
#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/rig/DollyCart.h"
#include "engine/rig/PathFollower.h"
#include "engine/rig/VirtualCameraBase.h"
#include "game/gameplay/IInputGamepadActionable.h"

namespace Engine {
class Gamepad;
class InputAction;
}  // namespace Engine
namespace Starter {
class MainStarter;
}

namespace Game::Scripts::Level {

class MapPreviewPlayer : public Engine::Behaviour, public InputSystems::IInputGamepadActionable {
 public:
  static constexpr int kPreviewPriority = 100;    // the default; a rig that boosts its live camera sets more
  static constexpr float kStartDelaySeconds = 1;  // of game time before the cart moves

  void Play();
  void Skip() { CompletePlay(); }
  void CompletePlay();
  // The proximity starter rides on the preview camera, so what the flight shows is animated.
  void SetAnimatePoint(Starter::MainStarter* mainStarter);
  std::shared_ptr<Engine::InputAction> InitializeInputAction(Engine::Gamepad& gamepad) override;

  int PreviewPriority() const { return previewPriority; }
  bool IsPlaying() const { return static_cast<bool>(_preview); }
  Engine::Event<>& OnCompletePlay() { return _onCompletePlay; }
  Engine::DollyCart* DollyCart() const { return dollyCart.Get(); }
  Engine::VirtualCameraBase* VirtualCamera() const { return virtualCamera.Get(); }
  // What the scene file sets, for a preview put together in code.
  void SetUp(Engine::DollyCart* cart, Engine::VirtualCameraBase* camera, Engine::AnimationCurve curve,
             float multiplier = 1);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  Engine::Routine Preview();
  Engine::PathFollower* CameraPath();

  Engine::Ref<Engine::DollyCart> dollyCart;
  Engine::Ref<Engine::VirtualCameraBase> virtualCamera;
  Engine::AnimationCurve speedCurve;
  float speedMultiplier = 1;
  int previewPriority = kPreviewPriority;
  Engine::Ref<Engine::PathFollower> _cameraPath;
  std::shared_ptr<Engine::InputAction> _skipAction;
  Engine::RoutineHandle _preview;
  Engine::Event<> _onCompletePlay;
};

}  // namespace Game::Scripts::Level
