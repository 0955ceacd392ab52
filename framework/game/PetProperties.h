#pragma once
// PetProperties: the pet values of an item configuration record.
namespace Game::Scripts::Infrastructure::ItemProperties {

struct PetProperties {
  using IsDataStruct = void;

  float DamageBonus = 0;

  bool operator==(const PetProperties&) const = default;
};

}  // namespace Game::Scripts::Infrastructure::ItemProperties
