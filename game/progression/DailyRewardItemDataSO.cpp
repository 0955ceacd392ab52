/*
 * Registers one day's payout, a currency and an amount.
 */
#include "game/progression/DailyRewardItemDataSO.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Menu::DailyReward {

// Data without "resourceType" pays in Coins, and without "resourceCount" the amount stays 0, so a
// paying day has to give its count.
const bool DailyRewardItemDataSO::registered = Engine::TypeBuilder<DailyRewardItemDataSO>("DailyRewardItemDataSO")
                                                   .Field("resourceType", &DailyRewardItemDataSO::resourceType)
                                                   .Field("resourceCount", &DailyRewardItemDataSO::resourceCount)
                                                   .Done();

}  // namespace Game::Scripts::Menu::DailyReward
