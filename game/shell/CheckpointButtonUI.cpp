/*
 * Registers the respawn-button window with the type registry, on top of BaseWindow and without
 * fields.
 */
#include "game/shell/CheckpointButtonUI.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::UI {

const bool CheckpointButtonUI::registered =
    Engine::TypeBuilder<CheckpointButtonUI>("CheckpointButtonUI").Base<Infrastructure::BaseWindow>().Done();

}  // namespace Game::Scripts::UI
