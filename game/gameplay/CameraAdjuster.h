#pragma once
// CameraAdjuster: frames a fixed view for the screen's shape. Each AspectRatioPosition is the
// pose and field of view that suits one aspect ratio (16:9, 19.5:9, 4:3 ...); Adjust tweens the
// camera to the first entry within aspectRatioTolerance of the screen's width / height, or to
// the first entry when none is, and ResetToDefault tweens it to the default pose. Both are
// there for buttons and other events set on templates. Disabling stops a running tween.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Camera;
}

namespace Game::Scripts::Level {

struct AspectRatioPosition {
  using IsDataStruct = void;
  Engine::Vector2 aspectRatio{16, 9};  // width and height parts of the ratio
  Engine::Vector3 cameraPosition{0, 0, 0};
  Engine::Vector3 cameraRotation{0, 0, 0};  // Euler degrees
  float fieldOfView = 60;                   // degrees, vertical

  float Ratio() const { return aspectRatio.y != 0 ? aspectRatio.x / aspectRatio.y : 0; }
};

class CameraAdjuster : public Engine::Behaviour {
 public:
  std::vector<AspectRatioPosition> aspectRatioPositions;
  AspectRatioPosition defaultAspectRatioPosition;
  Engine::Ref<Engine::Camera> mainCamera;
  float aspectRatioTolerance = 0.1f;
  float tweenDuration = 0.5f;  // s

  void AdjustCameraPositionToCharacter();
  void ResetToDefault();

  // The entry for a screen of this width / height; null for an empty list.
  [[nodiscard]] const AspectRatioPosition* PoseFor(float aspect) const;
  bool IsTweening() const { return _sequence.IsActive(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnDisable() override;

 private:
  void TweenTo(const AspectRatioPosition& pose);

  Engine::Sequence _sequence;
};

}  // namespace Game::Scripts::Level
