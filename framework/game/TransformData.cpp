/*
 * Registers the fields of TransformData by name during static initialisation and converts its
 * Euler angles to a quaternion.
 */
#include "framework/game/TransformData.h"

#include "engine/core/Mathf.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Scripts::DataTypes {

namespace {
// The && chain stops at the first Add that returns false, leaving later fields unregistered.
const bool registered = Engine::StructFields<TransformData>::Add("Position", &TransformData::Position) &&
                        Engine::StructFields<TransformData>::Add("Rotation", &TransformData::Rotation) &&
                        Engine::StructFields<TransformData>::Add("Scale", &TransformData::Scale);
}

Engine::Quaternion TransformData::RotationQuaternion() const { return Engine::Rotation::Euler(Rotation); }

}  // namespace Game::Scripts::DataTypes
