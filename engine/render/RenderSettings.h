#pragma once
// RenderSettings: the scene-wide look of the current runtime: the ambient colour, the sky
// material (shader "sky") and the fog. A scene sets them through its SceneLighting
// component; code may change them at any time.
#include <memory>

#include "engine/core/MathTypes.h"
#include "engine/render/Material.h"

namespace Engine {

enum class FogMode { Linear, Exponential };

struct RenderEnvironment {
  using IsDataStruct = void;
  Color ambientLight{0.35f, 0.38f, 0.45f, 1};
  std::shared_ptr<Material> skybox;
  bool fog = false;
  FogMode fogMode = FogMode::Linear;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f;    // exponential fog, per metre
  float fogStartDistance = 0;  // m, linear fog
  float fogEndDistance = 300;  // m, linear fog
};

class RenderSettings {
 public:
  static RenderEnvironment& Current();
  static Color AmbientLight() { return Current().ambientLight; }
  static void SetAmbientLight(Color value) { Current().ambientLight = value; }
  static std::shared_ptr<Material> Skybox() { return Current().skybox; }
  static void SetSkybox(std::shared_ptr<Material> value) { Current().skybox = std::move(value); }
  static bool Fog() { return Current().fog; }
  static void SetFog(bool value) { Current().fog = value; }
  // How much of the fog colour a point at this distance shows, 0..1.
  static float FogFactor(float distance);
};

}  // namespace Engine
