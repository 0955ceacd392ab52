#pragma once
// IAnimatableObject: an animated object that may belong to a composite; a member of a
// composite is stepped only through it.
#include "game/gameplay/IAnimatable.h"

namespace Game::Scripts::Level {

class IAnimatableObject : public IAnimatable {
 public:
  virtual bool IsCompositeObject() const = 0;
  virtual void SetIsCompositeObject(bool value) = 0;
};

}  // namespace Game::Scripts::Level
