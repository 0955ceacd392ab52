#pragma once
// DataProvider: the game's databases, loaded once at start-up from the resource
// "DataProvider". Each field names the resource of its database asset.
#include <memory>

#include "engine/scene/Resources.h"
#include "game/progression/BrainrotDatabase.h"
#include "game/progression/CustomizeCharacterDatabase.h"
#include "game/progression/ItemsDatabase.h"
#include "game/shell/LevelsDatabase.h"

namespace Game::Scripts::Infrastructure {

class DataProvider : public Engine::DataAsset {
 public:
  std::shared_ptr<Infrastructure::ItemsDatabase> ItemsDatabase;
  std::shared_ptr<Infrastructure::LevelsDatabase> LevelsDatabase;
  std::shared_ptr<Infrastructure::BrainrotDatabase> BrainrotDatabase;
  std::shared_ptr<Infrastructure::CustomizeCharacterDatabase> CustomizeCharacterDatabase;

  static const bool registered;
};

}  // namespace Game::Scripts::Infrastructure
