#pragma once
// ItemsDatabase: the inventory items (a data asset of the static data).
// Its fields are added with the feature that reads them.
#include "engine/scene/Resources.h"

namespace Game::Scripts::Infrastructure {

class ItemsDatabase : public Engine::DataAsset {
 public:
  static const bool registered;
};

}  // namespace Game::Scripts::Infrastructure
