#pragma once
// GameSceneLoopState: sets up the tower level once its scene is loaded: the level's data, the
// networked character at the first spawn point, the scene's camera rig following it, the HUD
// with its inventory button; then the level plays (GameLoopState).
//
// A set-up that fails (no level data, no spawn point, no camera rig, a template that cannot be
// made) never leaves a half-built level on screen: the curtain is put back up, the failure is
// logged and shown to the player, and the game returns to the menu. A set-up overtaken by a newer level
// load (the state was left while it awaited) ends quietly, so it cannot end the newer load.
// Until the character exists in the game's templates, the set-up logs its absence and goes on
// without one.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "game/shell/IState.h"

namespace Game::Scripts::Infrastructure {
class IFadeService;
class ISceneLoaderService;
class IStaticDataService;
}  // namespace Game::Scripts::Infrastructure
namespace Game::Scripts::Infrastructure::Factories {
class IUiFactory;
}
namespace Game::Scripts::Infrastructure::Factories::Game {
class IGameFactory;
}

namespace Game::Scripts::Level {
class Character;
}

namespace Game::Scripts::Infrastructure::States {

class IGameStateMachine;

class GameSceneLoopState final : public IState {
 public:
  // The character's template; the set-up creates the character only when it exists.
  static constexpr const char* kCharacterPath = "Prefabs/Character";
  // The text-table key of the message shown when the set-up fails.
  static constexpr const char* kSetupFailedKey = "level_setup_failed";

  GameSceneLoopState(IGameStateMachine& stateMachine, std::shared_ptr<IStaticDataService> staticData,
                     std::shared_ptr<Factories::Game::IGameFactory> gameFactory,
                     std::shared_ptr<IFadeService> fadeService, std::shared_ptr<Factories::IUiFactory> uiFactory,
                     std::shared_ptr<ISceneLoaderService> sceneLoader);
  Engine::Task<> Enter() override;
  void Exit() override { ++_entry; }

 private:
  Engine::Task<> InitializeWorld(std::uint64_t entry);
  void ConnectCamera(Level::Character& character, const std::string& sceneName);
  Engine::Task<> InitializeUi(std::uint64_t entry);
  void ReturnToMenu(const std::exception_ptr& failure);

  IGameStateMachine& _stateMachine;
  std::shared_ptr<IStaticDataService> _staticData;
  std::shared_ptr<Factories::Game::IGameFactory> _gameFactory;
  std::shared_ptr<IFadeService> _fadeService;
  std::shared_ptr<Factories::IUiFactory> _uiFactory;
  // Weak: the scene switcher owns the state machine, which owns this state.
  std::weak_ptr<ISceneLoaderService> _sceneLoader;
  // Counts entries and exits, so a set-up knows whether the state it runs for is still active.
  std::uint64_t _entry = 0;
};

}  // namespace Game::Scripts::Infrastructure::States
