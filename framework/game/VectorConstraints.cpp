/*
 * Registers the three lock flags as data fields and picks each component of the result from one of
 * two vectors, with no blending.
 */
#include "framework/game/VectorConstraints.h"

#include "engine/scene/FieldCodec.h"

namespace Game::Scripts::DataTypes {

namespace {
const bool registered = Engine::StructFields<VectorConstraints>::Add("lockX", &VectorConstraints::lockX) &&
                        Engine::StructFields<VectorConstraints>::Add("lockY", &VectorConstraints::lockY) &&
                        Engine::StructFields<VectorConstraints>::Add("lockZ", &VectorConstraints::lockZ);
}

// With only lockY set, (1, 2, 3) and (4, 5, 6) give (4, 2, 6).
Engine::Vector3 VectorConstraints::Apply(Engine::Vector3 from, Engine::Vector3 to) const {
  return {lockX ? from.x : to.x, lockY ? from.y : to.y, lockZ ? from.z : to.z};
}

}  // namespace Game::Scripts::DataTypes
