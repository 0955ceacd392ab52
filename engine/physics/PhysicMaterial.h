#pragma once
// PhysicMaterial: how a surface rubs and bounces. Two touching colliders combine their values
// by the stronger of their two modes (Maximum over Multiply over Minimum over Average).
namespace Engine {

enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

struct PhysicMaterial {
  float dynamicFriction = 0.6f;  // 0..1, used while sliding
  float staticFriction = 0.6f;   // 0..1; Bullet has one coefficient, so the larger of the two is used
  float bounciness = 0.0f;       // 0..1, share of the approach speed kept after a hit
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

  float Friction() const { return staticFriction > dynamicFriction ? staticFriction : dynamicFriction; }
  static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);
  bool operator==(const PhysicMaterial&) const = default;
};

}  // namespace Engine
