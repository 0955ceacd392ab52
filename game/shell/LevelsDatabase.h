#pragma once
// LevelsDatabase: the data of every level (a data asset whose list names one LevelStaticData
// resource per level). Scene names match the Scenes members ignoring case; the first entry of
// a scene wins. GetByScene logs and throws when nothing fits; TryGetByScene logs a warning
// and returns false.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "framework/game/Scenes.h"
#include "game/shell/LevelStaticData.h"

namespace Game::Scripts::Infrastructure {

class LevelsDatabase : public Engine::DataAsset {
 public:
  std::vector<std::shared_ptr<Infrastructure::LevelStaticData>> LevelStaticData;

  // std::logic_error for an empty list, std::out_of_range when the scene has no entry.
  std::shared_ptr<Infrastructure::LevelStaticData> GetByScene(ORBEX::Scenes scene) const;
  // Also std::invalid_argument for a blank text or one that names no Scenes member.
  std::shared_ptr<Infrastructure::LevelStaticData> GetByScene(const std::string& scene) const;
  bool TryGetByScene(ORBEX::Scenes scene, std::shared_ptr<Infrastructure::LevelStaticData>& data) const;
  bool TryGetByScene(const std::string& scene, std::shared_ptr<Infrastructure::LevelStaticData>& data) const;

  static const bool registered;

 private:
  std::shared_ptr<Infrastructure::LevelStaticData> FindFirst(ORBEX::Scenes scene) const;
  std::string Context() const;
};

}  // namespace Game::Scripts::Infrastructure
