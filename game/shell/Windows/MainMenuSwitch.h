#pragma once
// MainMenuSwitch: how a level's own windows leave for the main menu: through the game's scene
// loader when one is bound, so the menu gets its level set-up as from any other scene, else
// through the framework's loader with its default fade.
#include <memory>
#include <string>

#include "audio/game/ISceneLoaderService.h"
#include "engine/di/DiContainer.h"

namespace Game::Scripts::Windows {

class MainMenuSwitch {
 public:
  void Construct(Engine::DiContainer& container) { container.TryResolve(_sceneLoader); }
  void SwitchToMainMenu(const std::string& from) const;

 private:
  std::shared_ptr<Infrastructure::ISceneLoaderService> _sceneLoader;
};

}  // namespace Game::Scripts::Windows
