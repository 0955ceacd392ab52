/*
 * Makes the health bar known to the type and injection registries, then polls the character's
 * health each frame and shows it as a share from 0 to 1.
 */
#include "game/shell/HudHealthBar.h"

#include <algorithm>

#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/CharacterStateMachine.h"

namespace Game::Scripts::UI {

using Scripts::Character::CharacterStateMachine;

const bool HudHealthBar::registered = Engine::TypeBuilder<HudHealthBar>("HudHealthBar")
                                          .Base<Engine::Behaviour>()
                                          .Field("fill", &HudHealthBar::fill)
                                          .Done() &&
                                      Engine::InjectionRegistry::Register(&HudHealthBar::Construct);

void HudHealthBar::Construct(Engine::DiContainer& container) { container.TryResolve(_characterService); }

void HudHealthBar::Update() {
  if (!fill) return;
  float share = 1;
  // A missing service, character or state machine leaves the share at 1. The cast keeps the
  // division fractional: half of kMaxHp gives 0.5.
  if (Level::Character* character = _characterService ? _characterService->Character() : nullptr)
    if (CharacterStateMachine* health = character->StateMachine())
      share = std::clamp(static_cast<float>(health->CurrentHp()) / CharacterStateMachine::kMaxHp, 0.0f, 1.0f);
  // Writes only a changed share, so the image is left alone while health stays the same.
  if (fill->FillAmount() != share) fill->SetFillAmount(share);
}

}  // namespace Game::Scripts::UI
