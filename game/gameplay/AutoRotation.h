#pragma once
// AutoRotation: scripted animations of an object's local position, rotation and scale, set up
// by the level designer: ping-pong, counted cycles, continuous spin, easing, delays, and a
// scale that keeps its top or bottom edge in place. In a room only the master client runs
// them (the object's set-up decides whether its motion reaches the other players); when the
// master changes, the animations start over on the new master and stop everywhere else. One
// left disabled in the level starts only when something calls Launch (a trigger zone's call).
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Routine.h"

namespace Game::Scripts::Level {

class AutoRotation : public Engine::Behaviour {
 public:
  enum class MovementType { Position = 0, Rotation = 1, Scale = 2 };
  enum class EaseType { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };
  enum class PinMode { Center = 0, PinBottom = 1, PinTop = 2 };
  enum class ScaleAxis { XYZ = 0, X = 1, Y = 2, Z = 3 };

  struct MovementSettings {
    using IsDataStruct = void;
    bool enabled = false;
    Engine::Vector3 startValue{0, 0, 0};
    // The end value; for a continuous spin, the angles turned per cycle.
    Engine::Vector3 endValueOrStep{0, 0, 0};
    float duration = 2;
    bool loop = true;
    bool useLimitedLoops = false;
    int loopCount = 1;
    EaseType easeType = EaseType::Linear;
    float startDelay = 0;
    float delayBetweenCycles = 0;
    bool useFixedTimestepForScale = true;
    PinMode pinMode = PinMode::Center;
    ScaleAxis scaleAxis = ScaleAxis::XYZ;
    float minScale = 0.3f;
  };

  MovementSettings positionMovement;
  MovementSettings rotationMovement;
  MovementSettings scaleMovement;

  // Starts the enabled animations from their beginning, unless another device is the master.
  void Launch();

  static float ApplyEase(float t, EaseType easeType);
  static Engine::Vector3 ApplyScaleAxis(ScaleAxis axis, Engine::Vector3 current, Engine::Vector3 target);
  float GetHalfHeightWorld() const;
  Engine::Vector3 GetTopWorldPoint(float halfHeight) const;
  Engine::Vector3 GetBottomWorldPoint(float halfHeight) const;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine HandleMovement(const MovementSettings& settings, MovementType type);
  Engine::Routine Animate(const MovementSettings& settings, MovementType type, bool forward);
  Engine::Routine HandleRotation(const MovementSettings& settings);
  Engine::Routine RotateOnce(const MovementSettings& settings);
  Engine::Routine HandleMovementScaleFixed(const MovementSettings& settings);
  Engine::Routine AnimateScaleFixed(const MovementSettings& settings, bool forward);
  void OnMasterClientSwitched();
  void ApplyScaleWithPin(const MovementSettings& settings, Engine::Vector3 scale);

  bool _subscribed = false;

  static const bool registered;
};

}  // namespace Game::Scripts::Level
