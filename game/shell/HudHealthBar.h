#pragma once
// HudHealthBar: the HUD's health bar. Each frame it fills its image with the share of health
// the player's own character has left (full while there is no character yet), so the bar in
// the corner always matches the panel above the character.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Image.h"
#include "game/gameplay/ICharacterService.h"

namespace Game::Scripts::UI {

class HudHealthBar : public Engine::Behaviour {
 public:
  // Takes the character registry when it is bound.
  void Construct(Engine::DiContainer& container);
  Engine::UI::Image* Fill() const { return fill.Get(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Update() override;

 private:
  Engine::Ref<Engine::UI::Image> fill;
  std::shared_ptr<Infrastructure::ICharacterService> _characterService;
};

}  // namespace Game::Scripts::UI
