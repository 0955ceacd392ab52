#include "framework/game/FloatRange.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Scripts::DataTypes {

namespace {
const bool registered = Engine::StructFields<FloatRange>::Add("Min", &FloatRange::Min) &&
                        Engine::StructFields<FloatRange>::Add("Max", &FloatRange::Max);
}

float FloatRange::GetRandom() const { return Engine::Random::Range(Min, Max); }

float FloatRange::GetDistance() const { return std::fabs(Max - Min); }

float FloatRange::Lerp(float delta) const { return Min + std::clamp(delta, 0.0f, 1.0f) * (Max - Min); }

float FloatRange::InverseLerp(float value) const {
  if (Min == Max) return 0;
  float t = (value - Min) / (Max - Min);
  if (t < 0) return 0;
  return std::min(t, 1.0f);
}

float FloatRange::GetDelta(float value) const {
  float width = Max - Min;
  if (width == 0) return 1;
  // Not std::clamp: on a reversed range the bounds are out of order, and the order of the
  // two tests decides the result.
  float v = value - Min;
  if (v < 0) v = 0;
  else if (v > width) v = width;
  return v / width;
}

}  // namespace Game::Scripts::DataTypes
