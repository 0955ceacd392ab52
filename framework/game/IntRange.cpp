#include "framework/game/IntRange.h"

#include <random>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Scripts::DataTypes {

namespace {
const bool registered = Engine::StructFields<IntRange>::Add("Min", &IntRange::Min) &&
                        Engine::StructFields<IntRange>::Add("Max", &IntRange::Max);
}

int IntRange::GetRandom(bool lastExclusive) const {
  if (lastExclusive) return Engine::Random::Range(Min, Max);
  if (Max <= Min) return Min;
  // The inclusive draw Random::Range(Min, Max + 1) would make, without Max + 1 overflowing at
  // the largest int: the same distribution on the same shared generator, so seeded runs repeat.
  return std::uniform_int_distribution<int>(Min, Max)(Engine::Runtime::Current().RandomGenerator());
}

}  // namespace Game::Scripts::DataTypes
