/*
 * Registers the trade struct's four members by name with the engine's field codec during static
 * initialisation.
 */
#include "game/menu/Shop/TradeResourcesInfo.h"

#include "engine/scene/FieldCodec.h"

namespace Game::Scripts::Menu::Shop {
namespace {

using Engine::StructFields;
// The constant exists to make the Add calls run; they go left to right, and one returning false
// would skip the rest.
const bool fields = StructFields<TradeResourcesInfo>::Add("fromResources", &TradeResourcesInfo::fromResources) &&
                    StructFields<TradeResourcesInfo>::Add("fromCount", &TradeResourcesInfo::fromCount) &&
                    StructFields<TradeResourcesInfo>::Add("toResources", &TradeResourcesInfo::toResources) &&
                    StructFields<TradeResourcesInfo>::Add("toCount", &TradeResourcesInfo::toCount);

}  // namespace
}  // namespace Game::Scripts::Menu::Shop
