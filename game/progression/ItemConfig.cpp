/*
 * Makes the item asset loadable from JSON by describing its members to the engine's type registry.
 * The two property structs get field lists of their own, and the asset then takes each struct as
 * one nested field next to its plain ones.
 */
#include "game/progression/ItemConfig.h"

#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure::Configs {

using Engine::StructFields;
using Pet = ItemProperties::PetProperties;  // the members of ItemConfig carry the types' own names
using Weapon = ItemProperties::WeaponProperties;

// The && chain runs left to right, so the fields of both structs are added before the builder that
// uses them; a false from an earlier step would skip the builder and leave ItemConfig
// unregistered.
const bool ItemConfig::registered = StructFields<Weapon>::Add("Damage", &Weapon::Damage) &&
                                    StructFields<Weapon>::Add("FireRate", &Weapon::FireRate) &&
                                    StructFields<Weapon>::Add("AmmoCapacity", &Weapon::AmmoCapacity) &&
                                    StructFields<Pet>::Add("DamageBonus", &Pet::DamageBonus) &&
                                    Engine::TypeBuilder<ItemConfig>("ItemConfig")
                                        .Base<PrefabConfig>()
                                        .Field("Id", &ItemConfig::Id)
                                        .Field("ItemType", &ItemConfig::ItemType)
                                        .Field("ShowInInventory", &ItemConfig::ShowInInventory)
                                        .Field("WeaponProperties", &ItemConfig::WeaponProperties)
                                        .Field("PetProperties", &ItemConfig::PetProperties)
                                        .Done();

}  // namespace Game::Scripts::Infrastructure::Configs
