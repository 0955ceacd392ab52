/*
 * Registers the struct's single field with the engine under the name DamageBonus during static
 * initialisation.
 */
#include "framework/game/PetProperties.h"

#include "engine/scene/FieldCodec.h"

namespace Game::Scripts::Infrastructure::ItemProperties {

namespace {
const bool registered = Engine::StructFields<PetProperties>::Add("DamageBonus", &PetProperties::DamageBonus);
}

}  // namespace Game::Scripts::Infrastructure::ItemProperties
