#pragma once
// WeaponProperties: the weapon values of an item configuration record.
namespace Game::Scripts::Infrastructure::ItemProperties {

struct WeaponProperties {
  using IsDataStruct = void;

  int Damage = 0;
  float FireRate = 0;
  int AmmoCapacity = 0;

  bool operator==(const WeaponProperties&) const = default;
};

}  // namespace Game::Scripts::Infrastructure::ItemProperties
