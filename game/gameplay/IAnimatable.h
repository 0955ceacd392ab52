#pragma once
// IAnimatable: a level object stepped by the animated-objects starter while it is in reach.
#include "game/gameplay/IStarterObject.h"

namespace Game::Scripts::Level {

class IAnimatable : public ::Starter::IStarterObject {
 public:
  // One step of the object's own animation, over the frame's duration.
  virtual void Animate() = 0;
};

}  // namespace Game::Scripts::Level
