/*
 * Keeps colour keys and alpha keys as two lists sorted by time and samples them separately.
 * SetKeys does the sorting that the binary search in Around relies on, and Evaluate then takes
 * red, green and blue from one list and alpha from the other.
 */
#include "engine/anim/Gradient.h"

#include <algorithm>

namespace Engine {
namespace {

// Index pair around t in keys sorted by time, and the blend factor between them.
template <typename Key>
void Around(const std::vector<Key>& keys, float t, GradientMode mode, std::size_t& a, std::size_t& b, float& f) {
  // Needs a non-empty list: with no keys it would still give index 0, which is why Evaluate checks
  // first.
  auto upper = std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float time) { return k.time < time; });
  if (upper == keys.begin()) {
    a = b = 0;
    f = 0;
    return;
  }
  if (upper == keys.end()) {
    a = b = keys.size() - 1;
    f = 0;
    return;
  }
  b = static_cast<std::size_t>(upper - keys.begin());
  a = b - 1;
  if (mode == GradientMode::Fixed) {
    a = b;
    f = 0;
    return;
  }
  // Here keys[a].time < t <= keys[b].time. With keys at 0.2 and 0.6, t = 0.3 gives f = 0.1 / 0.4 =
  // 0.25.
  const float span = keys[b].time - keys[a].time;
  f = span > 0 ? (t - keys[a].time) / span : 1.0f;
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::TwoColors(Color a, Color b) { return Gradient({{a, 0}, {b, 1}}, {{a.a, 0}, {b.a, 1}}); }

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  _colorKeys = std::move(colorKeys);
  _alphaKeys = std::move(alphaKeys);
  // Stable, so keys sharing a time keep the order given and make a hard step: the first applies at
  // that time, the last just after it.
  std::stable_sort(_colorKeys.begin(), _colorKeys.end(), [](const auto& x, const auto& y) { return x.time < y.time; });
  std::stable_sort(_alphaKeys.begin(), _alphaKeys.end(), [](const auto& x, const auto& y) { return x.time < y.time; });
}

Color Gradient::Evaluate(float time) const {
  time = std::clamp(time, 0.0f, 1.0f);
  // White supplies whichever channels have no keys.
  Color out = Color::White();
  std::size_t a = 0, b = 0;
  float f = 0;
  if (!_colorKeys.empty()) {
    Around(_colorKeys, time, _mode, a, b, f);
    const Color& ca = _colorKeys[a].color;
    const Color& cb = _colorKeys[b].color;
    out.r = ca.r + (cb.r - ca.r) * f;
    out.g = ca.g + (cb.g - ca.g) * f;
    out.b = ca.b + (cb.b - ca.b) * f;
  }
  if (!_alphaKeys.empty()) {
    Around(_alphaKeys, time, _mode, a, b, f);
    out.a = _alphaKeys[a].alpha + (_alphaKeys[b].alpha - _alphaKeys[a].alpha) * f;
  }
  return out;
}

}  // namespace Engine
