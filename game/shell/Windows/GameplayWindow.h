/*
 * Gives the HUD layer the identifier and the open and close calls through which a window switcher
 * handles it.
 */
#pragma once
// GameplayWindow: the level's HUD layer while the player climbs.
#include <typeindex>

#include "engine/core/Component.h"
#include "game/shell/Windows/IWindow.h"

namespace Game::Scripts::Windows::Implementations {

class GameplayWindow : public Engine::Behaviour, public IWindow<std::type_index> {
 public:
  std::type_index Identifier() const override { return typeid(GameplayWindow); }
  void Open() override;
  void Close() override;

  static const bool registered;

 protected:
  // No engine callbacks are requested; the window acts when it is opened or closed.
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
};

}  // namespace Game::Scripts::Windows::Implementations
