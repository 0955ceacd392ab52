#pragma once
// TransformDataExtensions: takes and applies TransformData snapshots of a transform.
// The world apply writes the stored (lossy) world scale as the local scale, so under a
// scaled parent it does not restore the world scale.
#include "engine/core/Transform.h"
#include "framework/game/TransformData.h"

namespace Game::Scripts::DataTypes {

class TransformDataExtensions {
 public:
  static TransformData ExtractWorldData(const Engine::Transform& t);
  static TransformData ExtractLocalData(const Engine::Transform& t);
  static void ApplyDataAsWorld(Engine::Transform& t, const TransformData& data);
  static void ApplyDataAsLocal(Engine::Transform& t, const TransformData& data);
};

}  // namespace Game::Scripts::DataTypes
