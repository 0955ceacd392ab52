#pragma once
// CheckpointRespawner: the HUD's respawn button puts the character back on its last save point
// at once. A press is taken only while active; it then stays inactive for 1 s of game time,
// so a double tap respawns once.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/di/DiContainer.h"
#include "game/gameplay/ICharacterService.h"

namespace Game::Scripts::UI {

class CheckpointRespawner : public Engine::Behaviour {
 public:
  static constexpr float kDelay = 1.0f;  // s of game time between accepted presses

  // Takes the character registry when it is bound; without one a press does nothing.
  void Construct(Engine::DiContainer& container);
  void RespawnToLastCheckPoint();
  bool IsActive() const { return _isActive; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  // A button hidden during its pause loses the routine that would end it.
  void OnEnable() override { _isActive = true; }

 private:
  Engine::Routine ActivateLater();

  std::shared_ptr<Infrastructure::ICharacterService> _characterService;
  bool _isActive = true;
};

}  // namespace Game::Scripts::UI
