#pragma once
// TransformData: a snapshot of a transform's pose, rotation kept as Euler degrees so that it
// reads well in data files.
#include "engine/core/MathTypes.h"

namespace Game::Scripts::DataTypes {

struct TransformData {
  using IsDataStruct = void;

  Engine::Vector3 Position{0, 0, 0};
  Engine::Vector3 Rotation{0, 0, 0};  // Euler degrees
  Engine::Vector3 Scale{0, 0, 0};

  Engine::Quaternion RotationQuaternion() const;

  bool operator==(const TransformData&) const = default;
};

}  // namespace Game::Scripts::DataTypes
