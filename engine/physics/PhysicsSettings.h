#pragma once
// PhysicsSettings: the 32 layer names, which layers collide with which, the default gravity
// and whether queries hit triggers by default. Read from <data>/physics.json:
//
//   { "gravity": [0, -9.81, 0],
//     "queriesHitTriggers": true,
//     "layers": ["Default", "TransparentFX", ..., 32 names, "" for an unused layer],
//     "ignoreCollisions": [["UI", "Character"], ...] }   pairs of layers that never touch
//
// A missing file leaves everything colliding with everything; a malformed one is logged and
// changes nothing, so a bad file can never leave a half-applied matrix.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/MathTypes.h"

namespace Engine {

class PhysicsSettings {
 public:
  static constexpr int kLayerCount = 32;

  PhysicsSettings();

  // Parses the text; on any error logs it (naming the source) and returns false, leaving
  // this object unchanged.
  bool Parse(std::string_view jsonText, std::string_view sourceName);
  // Reads the file; false when it is missing (logged as information) or malformed.
  bool LoadFile(const std::string& path);
  // Gives the layer names to LayerMask so NameToLayer / GetMask see them.
  void PublishLayerNames() const;

  bool LayersCollide(int layerA, int layerB) const;
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  // Mask of the layers that collide with the given one.
  std::uint32_t CollisionMask(int layer) const;

  const std::string& LayerName(int layer) const;
  Vector3 Gravity() const { return _gravity; }
  bool QueriesHitTriggers() const { return _queriesHitTriggers; }

 private:
  std::array<std::string, kLayerCount> _layerNames;
  std::array<std::uint32_t, kLayerCount> _collides;
  Vector3 _gravity;
  bool _queriesHitTriggers = true;
};

}  // namespace Engine
