/*
 * Finds the experience a level needs by scanning the authored list in order, and registers the
 * fields by which that list is read from data.
 */
#include "game/progression/LevelUpConfig.h"

#include <limits>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

using Engine::StructFields;
const bool LevelUpConfig::registered =
    StructFields<Level>::Add("level", &Level::level) && StructFields<Level>::Add("xpRequired", &Level::xpRequired) &&
    Engine::TypeBuilder<LevelUpConfig>("LevelUpConfig").Field("LevelList", &LevelUpConfig::LevelList).Done();

std::int32_t LevelUpConfig::GetXpForLevel(std::int32_t level) const {
  for (const Level& entry : LevelList)
    if (entry.level == level) return entry.xpRequired;
  // Only the last entry is compared, so the list must ascend by level: with levels 1 and 2, level
  // 5 gives the largest int, while level 0 goes on to the first entry.
  if (LevelList.empty() || LevelList.back().level < level) return std::numeric_limits<std::int32_t>::max();
  return LevelList.front().xpRequired;
}

}  // namespace Game::Scripts::Infrastructure
