/*
 * Registers the three weapon values under their data field names during static initialisation, so
 * that a configuration record can fill the struct by name.
 */
#include "framework/game/WeaponProperties.h"

#include "engine/scene/FieldCodec.h"

namespace Game::Scripts::Infrastructure::ItemProperties {

namespace {
using Fields = Engine::StructFields<WeaponProperties>;
const bool registered = Fields::Add("Damage", &WeaponProperties::Damage) &&
                        Fields::Add("FireRate", &WeaponProperties::FireRate) &&
                        Fields::Add("AmmoCapacity", &WeaponProperties::AmmoCapacity);
}  // namespace

}  // namespace Game::Scripts::Infrastructure::ItemProperties
