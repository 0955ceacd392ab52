/*
 * Registers the fields of a wiki card's level entry under their data names; each Add after the
 * first runs only if the one before returned true, as && stops at the first false.
 */
#include "game/progression/BrainrotsIcon.h"

#include "engine/scene/FieldCodec.h"

namespace Game::Scripts::UI::Inventory {
namespace {

using Engine::StructFields;
const bool fields = StructFields<BrainrotsIcon>::Add("back", &BrainrotsIcon::back) &&
                    StructFields<BrainrotsIcon>::Add("rarity", &BrainrotsIcon::rarity) &&
                    StructFields<BrainrotsIcon>::Add("needBrainrots", &BrainrotsIcon::needBrainrots) &&
                    StructFields<BrainrotsIcon>::Add("reward", &BrainrotsIcon::reward);

}  // namespace
}  // namespace Game::Scripts::UI::Inventory
