#pragma once
// DestroyWithDelay: destroys its object `seconds` after OnStart is called (a template binds
// OnStart to one of its events).
#include "engine/core/Component.h"

namespace ORBEX::Utility {

class DestroyWithDelay : public Engine::Behaviour {
 public:
  float seconds = 3;
  void OnStart();
  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
};

}  // namespace ORBEX::Utility
