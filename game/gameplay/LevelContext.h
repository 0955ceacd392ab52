#pragma once
// LevelContext: the one context of a level built on the scene-placed flow, through which its
// checkpoints, finish and bots reach the level's checkpoint system and window switcher. The class-wide instance is the last
// context created, and reads as null once that one is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Scripts::CheckpointSystem {
class CheckpointsSystem;
}

namespace Game::Scripts::Windows {
class WindowsSystem;
}

namespace Game::Scripts::Level {

class LevelContext : public Engine::Behaviour {
 public:
  static LevelContext* Instance() { return _instance.Get(); }

  Game::Scripts::CheckpointSystem::CheckpointsSystem* CheckpointSystem() const { return _checkpointSystem.Get(); }
  void SetCheckpointSystem(Game::Scripts::CheckpointSystem::CheckpointsSystem* system);

  Windows::WindowsSystem* WindowsSystem() const { return _windowsSystem.Get(); }
  void SetWindowsSystem(Windows::WindowsSystem* system);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override { _instance = this; }

 private:
  static inline Engine::Ref<LevelContext> _instance;
  Engine::Ref<Game::Scripts::CheckpointSystem::CheckpointsSystem> _checkpointSystem;
  Engine::Ref<Windows::WindowsSystem> _windowsSystem;
};

}  // namespace Game::Scripts::Level
