#pragma once
// GameBootstrap: a marker component without behaviour, kept so scenes that carry it load.
#include "engine/core/Component.h"

namespace Game::Scripts::Infrastructure {

class GameBootstrap final : public Engine::Behaviour {
 public:
  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
};

}  // namespace Game::Scripts::Infrastructure
