/*
 * Registers the light component with its data fields and picks the lights to draw with.
 * ActiveLights starts from the lights the current runtime finds, drops those that are disabled or
 * have no positive intensity, sorts the rest and cuts the list. It builds a new list of plain
 * pointers on each call, which keeps no light alive.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {
namespace {
const bool typeNames = EnumNames<LightType>::Register(
    {{LightType::Directional, "Directional"}, {LightType::Point, "Point"}});
}  // namespace

const bool Light::registered = TypeBuilder<Light>("Light")
                                   .Base<Behaviour>()
                                   .Field("lightType", &Light::type)  // "type" names the component in data files
                                   .Field("color", &Light::color)
                                   .Field("intensity", &Light::intensity)
                                   .Field("range", &Light::range)
                                   .Done();

Vector3 Light::Direction() const { return GetTransform()->Forward(); }

std::vector<Light*> Light::ActiveLights() {
  std::vector<Light*> lights;
  for (Light* light : Runtime::Current().FindObjectsOfType<Light>())
    if (light->IsActiveAndEnabled() && light->intensity > 0) lights.push_back(light);
  // Stable, so lights equal in type and intensity keep the order they were found in. Sorting must
  // precede the cut: with points of 9, 5, 3 and 2 and a directional light of 1, the directional
  // light comes first and the point of 2 is dropped.
  std::stable_sort(lights.begin(), lights.end(), [](Light* a, Light* b) {
    if (a->type != b->type) return a->type == LightType::Directional;
    return a->intensity > b->intensity;
  });
  if (lights.size() > kMaxLights) lights.resize(kMaxLights);
  return lights;
}

}  // namespace Engine
