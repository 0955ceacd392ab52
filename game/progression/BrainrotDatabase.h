#pragma once
// BrainrotDatabase: the collectible brainrots, in the order of the wiki (a data asset of the static data).
// Its fields are added with the feature that reads them.
#include "engine/scene/Resources.h"

namespace Game::Scripts::Infrastructure {

class BrainrotDatabase : public Engine::DataAsset {
 public:
  static const bool registered;
};

}  // namespace Game::Scripts::Infrastructure
