/*
 * Keeps one RenderEnvironment per runtime and computes fog from it. Current returns a reference
 * into that state, so a write through it shows in the next FogFactor call.
 */
#include "engine/render/RenderSettings.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/scene/EnumNames.h"

namespace Engine {
namespace {
const bool fogNames = EnumNames<FogMode>::Register(
    {{FogMode::Linear, "Linear"}, {FogMode::Exponential, "Exponential"}});

struct RenderSettingsSystem : RuntimeSystem {
  RenderEnvironment environment;
};
}  // namespace

RenderEnvironment& RenderSettings::Current() {
  return Runtime::Current().GetSystem<RenderSettingsSystem>().environment;
}

float RenderSettings::FogFactor(float distance) {
  const RenderEnvironment& e = Current();
  if (!e.fog) return 0;
  if (e.fogMode == FogMode::Exponential) return 1.0f - std::exp(-e.fogDensity * std::max(0.0f, distance));
  // An empty or reversed range becomes a hard step at the end distance, avoiding division by zero.
  if (e.fogEndDistance <= e.fogStartDistance) return distance >= e.fogEndDistance ? 1.0f : 0.0f;
  // With the default 0..300 range, 75 m gives 0.25.
  return Mathf::Clamp01((distance - e.fogStartDistance) / (e.fogEndDistance - e.fogStartDistance));
}

}  // namespace Engine
