/*
 * Reads overrides back from a property block. A missing name quietly gives the fallback, whereas
 * the material's own colour and number getters log a warning.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace Engine {
namespace {
template <typename Map, typename V>
V Lookup(const Map& map, const std::string& name, V fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}
}  // namespace

Color MaterialPropertyBlock::GetColor(const std::string& name, Color fallback) const {
  return Lookup(_properties.colors, name, fallback);
}
float MaterialPropertyBlock::GetFloat(const std::string& name, float fallback) const {
  return Lookup(_properties.floats, name, fallback);
}
int MaterialPropertyBlock::GetInt(const std::string& name, int fallback) const {
  return Lookup(_properties.ints, name, fallback);
}
Vector4 MaterialPropertyBlock::GetVector(const std::string& name, Vector4 fallback) const {
  return Lookup(_properties.vectors, name, fallback);
}
std::shared_ptr<Texture2D> MaterialPropertyBlock::GetTexture(const std::string& name) const {
  // The fallback is a typed empty pointer because Lookup returns the fallback's type; a bare
  // nullptr would not compile. A texture stored as null reads the same as a missing one.
  return Lookup(_properties.textures, name, std::shared_ptr<Texture2D>());
}

}  // namespace Engine
