#pragma once
// SelectableMonoBehavior: a component that shows whether its button is selected; the
// subclasses decide how, and keep the state.
#include "engine/core/Component.h"
#include "framework/game/ISelectable.h"

namespace Game::Scripts {

class SelectableMonoBehavior : public Engine::Behaviour, public ISelectable {
 public:
  bool IsSelected() const override { return _isSelected; }

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  bool _isSelected = false;
};

}  // namespace Game::Scripts
