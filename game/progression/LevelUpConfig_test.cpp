/*
 * Checks the level lookup with a table of rows: exact hits, levels outside the list on either
 * side, and an empty list.
 */
#include "game/progression/LevelUpConfig.h"

#include <gtest/gtest.h>

#include <limits>

using Game::Scripts::Infrastructure::LevelUpConfig;

TEST(LevelUpConfig, TheExperienceOfALevelFallsBackToTheFirstEntryOrNeverWhenPastTheList) {
  constexpr int never = std::numeric_limits<std::int32_t>::max();
  LevelUpConfig twoLevels;
  twoLevels.LevelList = {{1, 10}, {2, 30}};
  const LevelUpConfig empty;
  // clang-format off
  struct Row { const LevelUpConfig* config; int level; int xp; };
  // Level 0 is missing but not past the last entry, so it takes the first entry's 10; the empty
  // list has no such fallback.
  const Row rows[] = {
      {&twoLevels, 1, 10}, {&twoLevels, 2, 30}, {&twoLevels, 5, never}, {&twoLevels, 0, 10},
      {&empty, 0, never}, {&empty, 1, never},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    EXPECT_EQ(row.config->GetXpForLevel(row.level), row.xp);
  }
}
