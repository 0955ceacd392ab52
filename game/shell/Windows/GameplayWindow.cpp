/*
 * Shows and hides the window by switching its own game object on and off, touching no other state,
 * and registers the type with the engine.
 */
#include "game/shell/Windows/GameplayWindow.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Windows::Implementations {

const bool GameplayWindow::registered =
    Engine::TypeBuilder<GameplayWindow>("GameplayWindow").Base<Engine::Behaviour>().Done();

void GameplayWindow::Open() { GetGameObject()->SetActive(true); }

void GameplayWindow::Close() { GetGameObject()->SetActive(false); }

}  // namespace Game::Scripts::Windows::Implementations
