#pragma once
// BaseCanvas: a small world-space panel next to an object of the level (a character's name and
// health, a pickup's label, a chest's button). After every frame it turns towards the level's
// real camera, upright to the up the camera is held to (pitch held within minPitch..maxPitch),
// places its content just outside the
// target's bounds on the offset axis, and, when asked, fades in while the player's character
// is within visibleDistance of the target and out beyond it.
//
// Lifetime: the panel lives with its owner and does nothing until the owner calls Initialize
// and the camera is known. Its start step subscribes to the camera registry and waits for the
// character registry; destroying the panel unsubscribes and cancels that wait, so neither
// run-long service ever calls into a panel that is gone.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/rig/CameraBrain.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class DiContainer;
}
namespace Game::Scripts::Infrastructure {
class ICameraControllerService;
class ICharacterService;
}  // namespace Game::Scripts::Infrastructure

namespace Game::Scripts::UI {

class BaseCanvas : public Engine::Behaviour {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  // The extent used for a target without a collider, m.
  static constexpr float kDefaultRadius = 0.5f;

  void Construct(std::shared_ptr<Infrastructure::ICameraControllerService> cameraControllerService,
                 std::shared_ptr<Infrastructure::ICharacterService> characterService);
  // Follows the target from now on; its collider's bounds give the distance kept from it.
  virtual void Initialize(Engine::Transform* target);

  Engine::UI::RectTransform* Content() const { return content.Get(); }
  void SetContent(Engine::UI::RectTransform* rect) { content = rect; }
  Engine::Vector3 Offset() const { return offset; }
  void SetOffset(Engine::Vector3 value) { offset = value; }
  Axis OffsetAxis() const { return offsetAxis; }
  void SetOffsetAxis(Axis axis) { offsetAxis = axis; }
  float MinPitch() const { return minPitch; }
  float MaxPitch() const { return maxPitch; }
  bool UseDistanceFade() const { return useDistanceFade; }
  void SetUseDistanceFade(bool value) { useDistanceFade = value; }
  float VisibleDistance() const { return visibleDistance; }
  void SetVisibleDistance(float metres) { visibleDistance = metres; }
  float FadeDuration() const { return fadeDuration; }
  void SetFadeDuration(float seconds) { fadeDuration = seconds; }

  Engine::Transform* Target() const { return target.Get(); }
  float Radius() const { return radius; }
  bool HasCamera() const { return setCamera && cameraTransform; }
  Engine::Transform* Player() const { return player.Get(); }
  Engine::UI::CanvasGroup* Group() const { return canvasGroup.Get(); }
  // The rotation whose up the panel stands upright to: the camera's world-up reference (the
  // world's without a rig).
  Engine::Quaternion UpFrame() const;
  // The alpha the running fade heads for; -1 while none has started.
  float FadeTarget() const { return _fadeTarget; }

  static const bool registered;

 protected:
  BaseCanvas() = default;  // only its kinds are made
  unsigned Callbacks() const override { return Engine::kLateUpdate; }
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  virtual Engine::Task<> StartAsync(Engine::CancellationToken token);
  void OnCameraReady();

 private:
  void Inject(Engine::DiContainer& container);
  void TakeCamera();
  void Face();
  void Place();
  void FadeByDistance();
  void FadeTo(float alpha);
  Engine::Vector3 AxisDirection() const;

  Engine::Ref<Engine::UI::RectTransform> content;
  Engine::Vector3 offset{0, 0, 0.1f};
  Axis offsetAxis = Axis::Z;
  float minPitch = -10;  // degrees
  float maxPitch = 45;   // degrees
  bool useDistanceFade = false;
  float visibleDistance = 5;  // m
  float fadeDuration = 0.3f;  // s

  std::shared_ptr<Infrastructure::ICameraControllerService> _cameraControllerService;
  std::shared_ptr<Infrastructure::ICharacterService> _characterService;
  Engine::Ref<Engine::Transform> cameraTransform;
  Engine::Ref<Engine::CameraBrain> _brain;
  bool setCamera = false;
  bool _subscribedToCamera = false;
  Engine::Ref<Engine::Transform> target;
  Engine::Ref<Engine::Transform> player;
  float radius = kDefaultRadius;
  Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
  Engine::Tween _fade;
  float _fadeTarget = -1;
  std::unique_ptr<Engine::CancellationTokenSource> _start;
};

}  // namespace Game::Scripts::UI
