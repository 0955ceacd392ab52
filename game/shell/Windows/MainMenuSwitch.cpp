/*
 * Logs which window asked to leave, then switches to the main menu through the bound scene loader
 * or, without one, the framework's.
 */
#include "game/shell/Windows/MainMenuSwitch.h"

#include "engine/core/Log.h"
#include "framework/game/SceneLoader.h"

namespace Game::Scripts::Windows {

void MainMenuSwitch::SwitchToMainMenu(const std::string& from) const {
  Engine::Log::Info(from + ": back to the main menu");
  if (_sceneLoader) _sceneLoader->SwitchToScene(ORBEX::Scenes::MainMenu);
  else ORBEX::SceneLoader::SwitchToScene(ORBEX::Scenes::MainMenu, -1.0f);
}

}  // namespace Game::Scripts::Windows
