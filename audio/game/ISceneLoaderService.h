#pragma once
// ISceneLoaderService: the game shell's own scene switcher. It announces a switch, counts it
// and hands the scene to the game's level loading; it runs none of the framework's
// transitions, offers or loadables. It is declared here, the lowest module that listens to
// it (the scene music), and implemented by the game shell.
//
// How an implementation raises the switch: hold a SafeEvent<void(Scenes)> behind the add and
// remove operations and Invoke it with the target scene at the start of every switch, before
// the level load begins, so listeners of the old scene react while it is still loaded. The
// SafeEvent keeps adds and removes made by handlers during the raise safe and logs a handler
// that throws instead of breaking the switch.
#include <cstdint>

#include "engine/core/Delegate.h"
#include "framework/game/Scenes.h"

namespace Game::Scripts::Infrastructure {

class ISceneLoaderService {
 public:
  using SwitchToSceneHandler = Engine::Delegate<void(ORBEX::Scenes target)>;

  virtual ~ISceneLoaderService() = default;

  // The OnSwitchToScene event; a handler is held at most once (see Engine::Delegate).
  virtual void AddOnSwitchToScene(SwitchToSceneHandler handler) = 0;
  virtual void RemoveOnSwitchToScene(const SwitchToSceneHandler& handler) = 0;
  // Switches made over all runs (kept with the player's progress).
  virtual std::int32_t GetCountSwitchScene() = 0;
  virtual void SwitchToScene(ORBEX::Scenes scene) = 0;
  // The switch into the network game scene once a room is joined; the curtain is already up.
  virtual void SwitchToSceneWithNet() = 0;
  // Switches to the current scene again.
  virtual void RestartScene() = 0;
  // Switches made in this run.
  virtual std::int32_t GetSessionCountSwitchScene() = 0;
};

}  // namespace Game::Scripts::Infrastructure
