#pragma once
// CharacterUi: the HUD window of a level ("Prefabs/UI/CharacterUi"); the inventory button
// is created inside it.
#include "game/shell/BaseWindow.h"

namespace Game::Scripts::Infrastructure {

class CharacterUi : public BaseWindow {
 public:
  static const bool registered;
};

}  // namespace Game::Scripts::Infrastructure
