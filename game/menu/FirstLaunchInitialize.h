#pragma once
// FirstLaunchInitialize: on the very first launch of the installation, turns the music down to
// half and stores that as the player's setting; later launches leave the player's choice alone.
// It also marks the player as new for the analytics and starts their time-spent milestones.
#include "engine/core/Component.h"

namespace Game::Scripts {

class FirstLaunchInitialize : public Engine::Behaviour {
 public:
  static constexpr const char* FirstLaunchKey = "FirstLaunchInit";
  static constexpr float kFirstMusicVolume = 0.5f;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
};

}  // namespace Game::Scripts
