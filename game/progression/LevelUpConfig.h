#pragma once
// LevelUpConfig: the experience each collection level needs (a data asset of the static data).
// Its fields are added with the feature that reads them.
#include "engine/scene/Resources.h"

namespace Game::Scripts::Infrastructure {

class LevelUpConfig : public Engine::DataAsset {
 public:
  static const bool registered;
};

}  // namespace Game::Scripts::Infrastructure
