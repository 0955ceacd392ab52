#pragma once
// CustomizeCharacterDatabase: the catalogue of the character's look items (a data asset of the static data).
// Its fields are added with the feature that reads them.
#include "engine/scene/Resources.h"

namespace Game::Scripts::Infrastructure {

class CustomizeCharacterDatabase : public Engine::DataAsset {
 public:
  static const bool registered;
};

}  // namespace Game::Scripts::Infrastructure
