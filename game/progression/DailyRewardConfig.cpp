/*
 * Registers the progress-based daily reward settings together with the reward entries nested in
 * them.
 */
#include "game/progression/DailyRewardConfig.h"

#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

using Engine::StructFields;

// The && chain fixes the order: both fields of Reward are added before the type whose DayReward
// list holds such entries, and a false result stops the rest.
const bool DailyRewardConfig::registered =
    StructFields<DailyRewardConfig::Reward>::Add("ItemConfig", &DailyRewardConfig::Reward::ItemConfig) &&
    StructFields<DailyRewardConfig::Reward>::Add("Count", &DailyRewardConfig::Reward::Count) &&
    Engine::TypeBuilder<DailyRewardConfig>("DailyRewardConfig")
        .Field("TimerName", &DailyRewardConfig::TimerName)
        .Field("RefreshTime", &DailyRewardConfig::RefreshTime)
        .Field("DayReward", &DailyRewardConfig::DayReward)
        .Done();

}  // namespace Game::Scripts::Infrastructure
