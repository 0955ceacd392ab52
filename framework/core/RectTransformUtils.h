#pragma once
// RectTransformUtils: small rect transform helpers.
#include <vector>

#include "engine/core/MathTypes.h"

namespace Engine::UI {
class RectTransform;
}

namespace ORBEX {

class RectTransformUtils {
 public:
  // Moves the pivot to the centre without moving the rect on screen.
  static void CenterPivot(Engine::UI::RectTransform* rt);
  // The component-wise product of (1, 1) and every item.
  static Engine::Vector2 MultiplyV2(const std::vector<Engine::Vector2>& items);
};

}  // namespace ORBEX
