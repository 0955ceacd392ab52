#pragma once
// RateMeShowcase: opens the rate-me dialog from a developer scene's button, the way the
// game's trigger does: without the time, network and count checks, voice stopped.
#include "engine/core/Component.h"

namespace RateMePlugin {

class RateMeShowcase : public Engine::Behaviour {
 public:
  void ShowRateMe();

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  static const bool registered;
};

}  // namespace RateMePlugin
