#pragma once
// MaterialProperties: named shader inputs by kind (colours, floats, ints, vectors,
// textures). Materials hold one set; property blocks hold the overrides of one renderer.
#include <map>
#include <memory>
#include <string>

#include "engine/core/MathTypes.h"
#include "engine/render/Texture2D.h"

namespace Engine {

struct MaterialProperties {
  std::map<std::string, Color> colors;
  std::map<std::string, float> floats;
  std::map<std::string, int> ints;
  std::map<std::string, Vector4> vectors;
  std::map<std::string, std::shared_ptr<Texture2D>> textures;

  bool Has(const std::string& name) const {
    return colors.count(name) || floats.count(name) || ints.count(name) || vectors.count(name) || textures.count(name);
  }
  bool Empty() const { return colors.empty() && floats.empty() && ints.empty() && vectors.empty() && textures.empty(); }
  void Clear() { *this = MaterialProperties(); }
  // Every property of `overrides` replaces the one of the same name and kind here.
  void Merge(const MaterialProperties& overrides) {
    for (const auto& [k, v] : overrides.colors) colors[k] = v;
    for (const auto& [k, v] : overrides.floats) floats[k] = v;
    for (const auto& [k, v] : overrides.ints) ints[k] = v;
    for (const auto& [k, v] : overrides.vectors) vectors[k] = v;
    for (const auto& [k, v] : overrides.textures) textures[k] = v;
  }
};

}  // namespace Engine
