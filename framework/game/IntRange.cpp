#include "framework/game/IntRange.h"

#include "engine/core/Random.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Scripts::DataTypes {

namespace {
const bool registered = Engine::StructFields<IntRange>::Add("Min", &IntRange::Min) &&
                        Engine::StructFields<IntRange>::Add("Max", &IntRange::Max);
}

int IntRange::GetRandom(bool lastExclusive) const {
  return Engine::Random::Range(Min, lastExclusive ? Max : Max + 1);
}

}  // namespace Game::Scripts::DataTypes
