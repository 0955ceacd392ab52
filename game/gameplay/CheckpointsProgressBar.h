#pragma once
// CheckpointsProgressBar: the HUD's climb progress, "reached/total (percent%)" over a fill that
// follows the checkpoints reached. A level with a single checkpoint (nothing after the start)
// shows no progress rather than dividing by zero.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::Scripts::CheckpointSystem {
class CheckpointsSystem;
}

namespace Game::Scripts::Level::UserInterface {

class CheckpointsProgressBar : public Engine::Behaviour {
 public:
  void Initialize(CheckpointSystem::CheckpointsSystem* checkpointsSystem);
  void UpdateProgress();

  Engine::UI::Image* ProgressBar() const { return _progressBar.Get(); }
  Engine::UI::Text* Text() const { return _text.Get(); }
  void SetUp(Engine::UI::Image* progressBar, Engine::UI::Text* text) {
    _progressBar = progressBar;
    _text = text;
  }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;
  void OnDestroy() override;

 private:
  void Listen();

  Engine::Ref<Engine::UI::Image> _progressBar;
  Engine::Ref<Engine::UI::Text> _text;
  Engine::Ref<CheckpointSystem::CheckpointsSystem> _checkpointsSystem;
  Engine::Ref<CheckpointSystem::CheckpointsSystem> _listened;
};

}  // namespace Game::Scripts::Level::UserInterface
