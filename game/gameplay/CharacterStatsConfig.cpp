#include "game/gameplay/CharacterStatsConfig.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

using Engine::StructFields;
using Ground = CharacterGroundCheckerStat;
const bool CharacterStatsConfig::registered =
    StructFields<Ground>::Add("RayDistance", &Ground::RayDistance) &&
    StructFields<Ground>::Add("CenterRayDistance", &Ground::CenterRayDistance) &&
    StructFields<Ground>::Add("OffsetDistance", &Ground::OffsetDistance) &&
    StructFields<Ground>::Add("RayAngle", &Ground::RayAngle) &&
    StructFields<Ground>::Add("CheckInterval", &Ground::CheckInterval) &&
    StructFields<Ground>::Add("GroundLayer", &Ground::GroundLayer) &&
    StructFields<Ground>::Add("SlopeRayDistance", &Ground::SlopeRayDistance) &&
    StructFields<Ground>::Add("ProbeAheadMultiplier", &Ground::ProbeAheadMultiplier) &&
    Engine::TypeBuilder<CharacterStatsConfig>("CharacterStatsConfig")
        .Field("GroundCheckerStat", &CharacterStatsConfig::GroundCheckerStat)
        .Done();

}  // namespace Game::Scripts::Infrastructure
