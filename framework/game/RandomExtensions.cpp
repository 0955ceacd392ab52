/*
 * Compares a draw from 0 to 99 with the percent, so 1 passes only on 0.
 */
#include "framework/game/RandomExtensions.h"

#include "engine/core/Random.h"

namespace Game::Scripts::Extensions {

bool RandomExtensions::Chance(int percent) { return Engine::Random::Range(0, 100) < percent; }

}  // namespace Game::Scripts::Extensions
