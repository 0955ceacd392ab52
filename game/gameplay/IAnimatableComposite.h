#pragma once
// IAnimatableComposite: a group of animated objects stepped together.
#include "game/gameplay/IAnimatable.h"

namespace Game::Scripts::Level {

class IAnimatableComposite : public IAnimatable {
 public:
  // Collects the members and marks them as owned by this composite.
  virtual void Initialize() = 0;
};

}  // namespace Game::Scripts::Level
