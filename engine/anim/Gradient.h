#pragma once
// Gradient: a colour over 0..1 from colour keys and alpha keys, kept apart so a fade can
// change alpha alone. Blend interpolates between the keys around a time; Fixed takes the
// first key at or after it. No keys gives white, opaque.
#include <vector>

#include "engine/core/MathTypes.h"

namespace Engine {

struct GradientColorKey {
  Color color;  // alpha ignored
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  // Two-colour gradient from a to b (alpha too).
  static Gradient TwoColors(Color a, Color b);

  Color Evaluate(float time) const;  // time clamped to 0..1
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }
  GradientMode Mode() const { return _mode; }
  void SetMode(GradientMode mode) { _mode = mode; }

 private:
  std::vector<GradientColorKey> _colorKeys;
  std::vector<GradientAlphaKey> _alphaKeys;
  GradientMode _mode = GradientMode::Blend;
};

}  // namespace Engine
