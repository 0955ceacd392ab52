/*
 * Registers the HUD window with the type registry as "CharacterUi", with BaseWindow as its base.
 */
#include "game/shell/CharacterUi.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure {

const bool CharacterUi::registered = Engine::TypeBuilder<CharacterUi>("CharacterUi").Base<BaseWindow>().Done();

}  // namespace Game::Scripts::Infrastructure
