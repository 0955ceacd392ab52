#pragma once
// CharacterStatsConfig: the character's movement and ground-check tuning (a data asset of the static data).
// Its fields are added with the feature that reads them.
#include "engine/scene/Resources.h"
#include "game/gameplay/CharacterGroundCheckerStat.h"
#include "game/gameplay/CharacterMovementStat.h"

namespace Game::Scripts::Infrastructure {

class CharacterStatsConfig : public Engine::DataAsset {
 public:
  CharacterMovementStat MovementStat;
  CharacterGroundCheckerStat GroundCheckerStat;

  static const bool registered;
};

}  // namespace Game::Scripts::Infrastructure
