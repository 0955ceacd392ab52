#pragma once
// Light: a light source. Directional lights shine along the object's forward axis on
// everything; point lights reach `range` metres around the object. The renderer uses up to
// kMaxLights enabled lights, directional ones first, brightest first.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace Engine {

enum class LightType { Directional, Point };

class Light : public Behaviour {
 public:
  static constexpr int kMaxLights = 4;

  LightType Type() const { return type; }
  void SetType(LightType value) { type = value; }
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Intensity() const { return intensity; }
  void SetIntensity(float value) { intensity = value; }
  float Range() const { return range; }
  void SetRange(float value) { range = value; }
  // The direction the light travels (directional lights).
  Vector3 Direction() const;
  // The enabled lights the renderer uses, in the order above.
  static std::vector<Light*> ActiveLights();

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }

 private:
  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1;
  float range = 10;
};

}  // namespace Engine
