#pragma once
// LevelStaticData: one level's fixed data (a data asset): its scene and its spawn points.
//
//   { "type": "LevelStaticData", "Scenes": "GameSceneRozudKrelo",
//     "SpawnPoints": [ { "Id": "Player", "Type": "Player", "Position": [0, 1, 0] } ] }
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/scene/Resources.h"
#include "framework/game/Scenes.h"
#include "game/shell/PointType.h"

namespace Game::Scripts::Infrastructure {

class LevelStaticData : public Engine::DataAsset {
 public:
  struct SpawnPointData {
    using IsDataStruct = void;
    std::string Id;
    Logic::PointType Type = Logic::PointType::None;
    Engine::Vector3 Position{0, 0, 0};
  };

  ORBEX::Scenes Scenes = ORBEX::Scenes::None;
  std::vector<SpawnPointData> SpawnPoints;

  static const bool registered;
};

}  // namespace Game::Scripts::Infrastructure
