#pragma once
// GameRunner: the developer's override of the start scene. When DebugScene holds a name, the
// start-up loads that scene instead of the saved one. Nothing in the game sets it; a
// developer build or a test does, and the runtime's reset clears it.
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace Game::Scripts::Infrastructure {

class GameRunner final : public Engine::Behaviour {
 public:
  static std::optional<std::string> DebugScene;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
};

}  // namespace Game::Scripts::Infrastructure
