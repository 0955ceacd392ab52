#pragma once
// BrainrotCanvas: the label over a collectible pickup; all it does is the base panel's.
#include "game/gameplay/BaseCanvas.h"

namespace Game::Scripts::UI {

class BrainrotCanvas final : public BaseCanvas {
 public:
  static const bool registered;
};

}  // namespace Game::Scripts::UI
