#pragma once
// IStarterObject: a level object that a starter plays when it comes into reach and stops when
// it leaves.
#include "game/gameplay/IStarterSimpleObject.h"

namespace Starter {

class IStarterObject : public IStarterSimpleObject {
 public:
  virtual void Play() = 0;
  virtual void Stop() = 0;
};

}  // namespace Starter
