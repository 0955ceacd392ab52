#pragma once
// LevelUpConfig: the experience each collection level needs (a data asset of the static data).
//
//   { "type": "LevelUpConfig", "LevelList": [ { "level": 1, "xpRequired": 10 }, ... ] }
#include <cstdint>
#include <vector>

#include "engine/scene/Resources.h"

namespace Game::Scripts::Infrastructure {

class LevelUpConfig : public Engine::DataAsset {
 public:
  struct Level {
    using IsDataStruct = void;
    std::int32_t level = 0;
    std::int32_t xpRequired = 0;
  };

  std::vector<Level> LevelList;

  // The xpRequired of the first entry of that level. A level past the last entry (or any
  // level of an empty list) can never be reached: the largest int. A level missing inside
  // the list falls back to the first entry's.
  std::int32_t GetXpForLevel(std::int32_t level) const;

  static const bool registered;
};

}  // namespace Game::Scripts::Infrastructure
