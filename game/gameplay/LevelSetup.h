#pragma once
// LevelSetup: the wiring of a level built on the scene-placed flow, run by its initializer
// before play. It hands the checkpoint system the player's saved record of this level (a
// continued run starts at its checkpoint and skips the preview), initialises the game-over,
// pause and ad-break states, the window switcher, the progress bar and the booster button,
// gives the finish window its rewards, builds the map-preview state, puts the follow camera
// behind the character, connects the replay recorder to it, and opens the gameplay window.
// What the record learns in play (a checkpoint reached, the level finished) is written back
// and saved.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Scripts::CheckpointSystem {
struct CheckpointData;
}
namespace Game::Scripts::Level::UserInterface {
class UI;
}

namespace Game::Scripts::Level {

class LevelInitializer;

class LevelSetup : public Engine::Behaviour {
 public:
  void Run(LevelInitializer& initializer);

  UserInterface::UI* GetUI() const { return _ui.Get(); }
  void SetUI(UserInterface::UI* ui);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnDestroy() override;

 private:
  void WriteRecord();
  void RecordFinish();

  Engine::Ref<UserInterface::UI> _ui;
  Engine::Ref<LevelInitializer> _initializer;
  std::shared_ptr<CheckpointSystem::CheckpointData> _record;
  bool _listening = false;
};

}  // namespace Game::Scripts::Level
