#pragma once
// SceneLoaderService: the game's scene switcher. A switch puts the curtain up, announces the
// target (before the level load starts, so the old scene's listeners still find it), counts
// the switch in the progress record (saved by the load's own save) and for this run, and
// enters the level-loading state with the scene's name.
#include <cstdint>
#include <memory>

#include "audio/game/ISceneLoaderService.h"
#include "framework/core/SafeEvent.h"

namespace Game::Scripts::Infrastructure::States {
class IGameStateMachine;
}

namespace Game::Scripts::Infrastructure {

class IFadeService;
class IPlayerProgressService;

class SceneLoaderService final : public ISceneLoaderService {
 public:
  SceneLoaderService(std::shared_ptr<States::IGameStateMachine> stateMachine,
                     std::shared_ptr<IPlayerProgressService> progressService,
                     std::shared_ptr<IFadeService> fadeService);

  void AddOnSwitchToScene(SwitchToSceneHandler handler) override { _onSwitchToScene.Add(std::move(handler)); }
  void RemoveOnSwitchToScene(const SwitchToSceneHandler& handler) override { _onSwitchToScene.Remove(handler); }
  std::int32_t GetCountSwitchScene() override;
  void SwitchToScene(ORBEX::Scenes scene) override;
  void SwitchToSceneWithNet() override;
  void RestartScene() override;
  std::int32_t GetSessionCountSwitchScene() override { return _sessionCountName; }

 private:
  void Switch(ORBEX::Scenes scene);

  // Weak: the machine's states hold services that hold this switcher; the container owns both.
  std::weak_ptr<States::IGameStateMachine> _stateMachine;
  std::shared_ptr<IPlayerProgressService> _progressService;
  std::shared_ptr<IFadeService> _fadeService;
  std::int32_t _sessionCountName = 0;
  ORBEX::SafeEvent<void(ORBEX::Scenes)> _onSwitchToScene;
};

}  // namespace Game::Scripts::Infrastructure
