#pragma once
// SafeAreaAlignment: like Alignment, but by default it measures from the device safe area
// (seen through the scene camera at depth 0) instead of the whole screen. Offsets for a
// position are always measured from the whole screen.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace Engine {
class Camera;
}

namespace ORBEX {

class SafeAreaAlignment : public Engine::Behaviour {
 public:
  enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3 };
  enum class hAlignment { none = 0, left = 1, center = 2, right = 3 };

  bool awakeApply = true;
  bool relativeSafeArea = true;
  vAlignment vAlign = vAlignment::none;
  hAlignment hAlign = hAlignment::none;
  float xOffset = 0;
  float yOffset = 0;

  void SetAlignment();

  static Engine::Vector3 CalculatePosition(Engine::Vector3 current, Engine::Camera* mainCamera, hAlignment horizontal,
                                           vAlignment vertical, float xOffset, float yOffset, bool relativeSafeArea);
  static Engine::Vector2 CalculateOffsetForPosition(Engine::Vector3 position, Engine::Camera* mainCamera,
                                                    hAlignment horizontal, vAlignment vertical);

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void Start() override;

 private:
  static const bool registered;
};

}  // namespace ORBEX
