#pragma once
// MaterialPropertyBlock: per-renderer overrides of material properties. A renderer copies
// the block it is given, so the caller may reuse one block for many renderers; the shared
// material stays untouched (no instance copy is made).
#include <string>

#include "engine/render/MaterialProperties.h"

namespace Engine {

class MaterialPropertyBlock {
 public:
  void SetColor(const std::string& name, Color value) { _properties.colors[name] = value; }
  void SetFloat(const std::string& name, float value) { _properties.floats[name] = value; }
  void SetInt(const std::string& name, int value) { _properties.ints[name] = value; }
  void SetVector(const std::string& name, Vector4 value) { _properties.vectors[name] = value; }
  void SetTexture(const std::string& name, std::shared_ptr<Texture2D> value) {
    _properties.textures[name] = std::move(value);
  }
  // The stored value, or the given fallback when the block has no such property.
  Color GetColor(const std::string& name, Color fallback = Color::Clear()) const;
  float GetFloat(const std::string& name, float fallback = 0) const;
  int GetInt(const std::string& name, int fallback = 0) const;
  Vector4 GetVector(const std::string& name, Vector4 fallback = {0, 0, 0, 0}) const;
  std::shared_ptr<Texture2D> GetTexture(const std::string& name) const;
  bool HasProperty(const std::string& name) const { return _properties.Has(name); }
  bool IsEmpty() const { return _properties.Empty(); }
  void Clear() { _properties.Clear(); }
  const MaterialProperties& Properties() const { return _properties; }

 private:
  MaterialProperties _properties;
};

}  // namespace Engine
