#pragma once
// Layers: 32 named layers of game objects, and masks of them for queries and cameras.
// The names come from data (the physics settings, data/physics.json); the built-in ones are
// "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4 and "UI" 5.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr unsigned kEverything = 0xFFFFFFFFu;

  static int NameToLayer(std::string_view name);  // -1 when unknown
  static std::string LayerToName(int layer);      // empty when unnamed
  static unsigned GetMask(std::initializer_list<std::string_view> names);
  static void SetLayerName(int layer, std::string name);
  static void ResetNames();
  static bool Contains(unsigned mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0; }
};

}  // namespace Engine
