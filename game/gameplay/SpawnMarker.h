#pragma once
// SpawnMarker: marks a point of the level for the level designer's tools (a player start, or
// nothing in particular). The game itself never reads it.
#include "engine/core/Component.h"
#include "game/shell/PointType.h"

namespace Game::Scripts::Logic {

class SpawnMarker : public Engine::Component {
 public:
  PointType Type() const { return pointType; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  PointType pointType = PointType::None;
};

}  // namespace Game::Scripts::Logic
