#pragma once
// CustomizeType: how a slot kind is put on a character: by showing an object, or by
// recolouring a material.

namespace Game::Scripts::CustomizeCharacterSystem {

enum class CustomizeType {
  None = 0,
  Object = 1,
  Material = 2,
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
