#pragma once
// DoubleJumpAdsOffer: the HUD's double-jump offer. Every character has its air jump from the
// start, so there is nothing to offer: the button is hidden as soon as the level's HUD starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Game::Scripts::Level {

class DoubleJumpAdsOffer final : public Engine::Behaviour {
 public:
  void SetButton(Engine::UI::Button* offer) { button = offer; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;

 private:
  Engine::Ref<Engine::UI::Button> button;
};

}  // namespace Game::Scripts::Level
