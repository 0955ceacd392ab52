/*
 * Keeps one process-wide table of 32 layer names and turns names into indices and bit masks.
 * Names() builds the table on first use, so it is ready whenever it is called.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace Engine {
namespace {

std::array<std::string, 32> DefaultNames() {
  std::array<std::string, 32> names{};
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = DefaultNames();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  for (int i = 0; i < kLayerCount; ++i)
    if (!Names()[i].empty() && Names()[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < kLayerCount ? Names()[static_cast<std::size_t>(layer)] : std::string{};
}

unsigned LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (auto name : names) {
    int layer = NameToLayer(name);
    // Unknown names add no bit: "Water" and "UI" give 16 | 32 = 48. The unsigned 1u keeps layer 31
    // valid.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer >= 0 && layer < kLayerCount) Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::ResetNames() { Names() = DefaultNames(); }

}  // namespace Engine
