#pragma once
// VectorConstraints: which axes keep their value when one position is blended towards
// another (the gravity code locks its gravity axis to keep the character's height).
#include "engine/core/MathTypes.h"

namespace Game::Scripts::DataTypes {

struct VectorConstraints {
  using IsDataStruct = void;

  bool lockX = false;
  bool lockY = false;
  bool lockZ = false;

  VectorConstraints() = default;
  VectorConstraints(bool lockX, bool lockY, bool lockZ) : lockX(lockX), lockY(lockY), lockZ(lockZ) {}

  // Per axis: from's component when locked, else to's.
  Engine::Vector3 Apply(Engine::Vector3 from, Engine::Vector3 to) const;

  bool operator==(const VectorConstraints&) const = default;
};

}  // namespace Game::Scripts::DataTypes
