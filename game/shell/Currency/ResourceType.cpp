/*
 * Registers the text name of each currency at static initialisation, for lookups in both
 * directions.
 */
#include "game/shell/Currency/ResourceType.h"

namespace GameResources {
namespace {

const bool names = Engine::EnumNames<ResourceType>::Register({
    {ResourceType::None, "None"},
    {ResourceType::Coins, "Coins"},
    {ResourceType::Diamonds, "Diamonds"},
});

}  // namespace
}  // namespace GameResources
