#pragma once
// Material: a shader of the renderer plus its properties, a data asset under
// data/resources:
//   { "type": "Material", "shader": "lit", "renderQueue": 2000,
//     "colors": { "_Color": [1, 0, 0] }, "floats": { "_Glossiness": 0.3 },
//     "textures": { "_MainTex": "Textures/Brick" }, "keywords": ["_EMISSION"] }
//
// Shaders: "lit" (diffuse with the directional lights, ambient and fog), "unlit" (colour
// times texture), "transparent" (lit, alpha blended, drawn back to front after opaque
// objects) and "sky" (the background: "_SkyColor", "_HorizonColor", "_GroundColor", an
// optional panorama "_MainTex" turned by "_Rotation" degrees). The main colour is "_Color"
// or, when the material has only that, "_BaseColor"; the main texture is "_MainTex".
//
// A material loaded from resources is shared by every renderer that names it; a renderer's
// Material() gives that renderer its own copy. Copies are plain owned assets (Clone).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/MaterialProperties.h"
#include "engine/scene/Resources.h"

namespace Engine {

namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;  // and above: blended, sorted back to front
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

class Material : public DataAsset {
 public:
  Material();
  explicit Material(std::string shader, std::string name = "Material");
  // A new material with the same shader, properties, keywords and queue, named "<name> (Instance)".
  std::shared_ptr<Material> Clone() const;

  const std::string& Shader() const { return shader; }
  // Unknown names are logged and fall back to "lit".
  void SetShader(const std::string& name);
  static bool IsKnownShader(const std::string& name);
  // The queue set in the data, else the shader's (transparent: 3000, sky: 1000, others: 2000).
  int GetRenderQueue() const;
  void SetRenderQueue(int queue) { renderQueue = queue; }
  bool IsTransparent() const { return GetRenderQueue() >= RenderQueue::Transparent; }

  Color GetColor(const std::string& name) const;  // black, with a warning, when absent
  void SetColor(const std::string& name, Color value) { _properties.colors[name] = value; }
  float GetFloat(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { _properties.floats[name] = value; }
  int GetInt(const std::string& name) const;
  void SetInt(const std::string& name, int value) { _properties.ints[name] = value; }
  Vector4 GetVector(const std::string& name) const;
  void SetVector(const std::string& name, Vector4 value) { _properties.vectors[name] = value; }
  std::shared_ptr<Texture2D> GetTexture(const std::string& name) const;
  void SetTexture(const std::string& name, std::shared_ptr<Texture2D> value) {
    _properties.textures[name] = std::move(value);
  }
  bool HasProperty(const std::string& name) const { return _properties.Has(name); }

  // The main colour ("_Color", else "_BaseColor"; white when neither is set).
  Color MainColor() const;
  void SetMainColor(Color value);
  std::shared_ptr<Texture2D> MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture2D> value) { SetTexture("_MainTex", std::move(value)); }

  void EnableKeyword(const std::string& keyword);
  void DisableKeyword(const std::string& keyword);
  bool IsKeywordEnabled(const std::string& keyword) const;
  const std::vector<std::string>& Keywords() const { return keywords; }

  void CopyPropertiesFromMaterial(const Material& other);
  const MaterialProperties& Properties() const { return _properties; }

  static const bool registered;

 private:
  std::string shader = "lit";
  int renderQueue = -1;  // -1: the shader's queue
  std::vector<std::string> keywords;
  MaterialProperties _properties;
};

}  // namespace Engine
