#pragma once
// LookSourceBase: what both look sources share: the sensitivity (kept in 0..1), the
// inversions and speed of their settings, and whether a UI press blocks turning (a press on
// anything of the UI except objects of the layer "OverUI", which let drags through).
#include "engine/core/MathTypes.h"
#include "game/gameplay/ILookSource.h"

namespace Game::Scripts::Infrastructure {

class LookSourceBase : public ILookSource {
 public:
  static constexpr const char* PassThroughLayer = "OverUI";

  Engine::Vector2 LookDelta() override;
  bool IsDragging() override { return _drag; }
  float RotationSpeed() override { return _speed * _sensitivity; }
  void SetSensitivity(float value);

 protected:
  LookSourceBase(float speed, bool invertX, bool invertY);
  // Whether a UI raycast at the point hits something and none of it lets drags through;
  // false without an event system.
  bool BlockedByUi(Engine::Vector2 screenPoint) const;

  Engine::Vector2 _rawDelta{0.0f, 0.0f};
  bool _drag = false;

 private:
  float _speed;
  bool _invertX, _invertY;
  float _sensitivity = 1.0f;
  unsigned _ignoreMask;
};

}  // namespace Game::Scripts::Infrastructure
