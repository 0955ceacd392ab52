#pragma once
// Alignment: puts a world-space object at an edge or the centre of what the scene camera
// shows (GetScreen), with offsets in world units, or in the relative modes as fractions of
// the half-screen measured from the camera. Applied when the component awakes, or on its
// first frame when awakeApply is off.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace Engine {
class Camera;
}

namespace ORBEX {

class Alignment : public Engine::Behaviour {
 public:
  enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3, centerRelative = 4 };
  enum class hAlignment { none = 0, left = 1, center = 2, right = 3, centerRelative = 4 };

  bool awakeApply = true;
  bool relative = false;  // both axes centerRelative, whatever hAlign and vAlign say
  vAlignment vAlign = vAlignment::none;
  hAlignment hAlign = hAlignment::none;
  float xOffset = 0;
  float yOffset = 0;

  void SetAlignment();
  // Keeps the object where it is but expresses its place in the relative modes.
  void GetRelativePosition();

  static Engine::Vector3 CalculatePosition(Engine::Vector3 current, Engine::Camera* mainCamera, hAlignment horizontal,
                                           vAlignment vertical, float xOffset, float yOffset);
  // The offsets that CalculatePosition would need to give `position`.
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
