/*
 * Registers the icon and its two sprites as data fields and swaps the sprite when the selection
 * changes.
 */
#include "framework/game/SelectedIconChanger.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts {

const bool SelectedIconChanger::registered = Engine::TypeBuilder<SelectedIconChanger>("SelectedIconChanger")
                                                 .Base<Engine::Behaviour>()
                                                 .Field("_icon", &SelectedIconChanger::_icon)
                                                 .Field("_defaultSprite", &SelectedIconChanger::_defaultSprite)
                                                 .Field("_selectedSprite", &SelectedIconChanger::_selectedSprite)
                                                 .Done();

// The state is stored before the icon is tested, so IsSelected stays right even without an icon. A
// sprite that was not set is passed on as null.
void SelectedIconChanger::SetSelected(bool value) {
  _isSelected = value;
  if (_icon) _icon->SetSprite(value ? _selectedSprite : _defaultSprite);
}

}  // namespace Game::Scripts
