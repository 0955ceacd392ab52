/*
 * Registers the fields of the two nested stat structs and then the data asset that holds them, all
 * under string names, while static objects are being initialised.
 */
#include "game/gameplay/CharacterStatsConfig.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

using Engine::StructFields;
using Ground = CharacterGroundCheckerStat;
using Movement = CharacterMovementStat;
// The && chain sets the order: both structs have their fields added before the type whose
// MovementStat and GroundCheckerStat members use them. It also short-circuits, so an Add that
// returned false would leave the later fields and CharacterStatsConfig itself unregistered.
const bool CharacterStatsConfig::registered =
    StructFields<Movement>::Add("MoveSpeed", &Movement::MoveSpeed) &&
    StructFields<Movement>::Add("SprintMoveSpeed", &Movement::SprintMoveSpeed) &&
    StructFields<Movement>::Add("JumpForce", &Movement::JumpForce) &&
    StructFields<Movement>::Add("MaxExtraJump", &Movement::MaxExtraJump) &&
    StructFields<Ground>::Add("RayDistance", &Ground::RayDistance) &&
    StructFields<Ground>::Add("CenterRayDistance", &Ground::CenterRayDistance) &&
    StructFields<Ground>::Add("OffsetDistance", &Ground::OffsetDistance) &&
    StructFields<Ground>::Add("RayAngle", &Ground::RayAngle) &&
    StructFields<Ground>::Add("CheckInterval", &Ground::CheckInterval) &&
    StructFields<Ground>::Add("GroundLayer", &Ground::GroundLayer) &&
    StructFields<Ground>::Add("SlopeRayDistance", &Ground::SlopeRayDistance) &&
    StructFields<Ground>::Add("ProbeAheadMultiplier", &Ground::ProbeAheadMultiplier) &&
    Engine::TypeBuilder<CharacterStatsConfig>("CharacterStatsConfig")
        .Field("MovementStat", &CharacterStatsConfig::MovementStat)
        .Field("GroundCheckerStat", &CharacterStatsConfig::GroundCheckerStat)
        .Done();

}  // namespace Game::Scripts::Infrastructure
