/*
 * Holds one health value that hits, respawns and a repeating routine change, each followed by
 * UpdateBar so the picture keeps up. Start fills the value before it launches the routine, which
 * then runs beside the hits and shares currentHealth with them.
 */
#include "game/gameplay/PlayerHealth.h"

#include <algorithm>

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Character {

const bool PlayerHealth::registered = Engine::TypeBuilder<PlayerHealth>("PlayerHealth")
                                          .Base<Engine::Behaviour>()
                                          .Field("maxHealth", &PlayerHealth::maxHealth)
                                          .Field("currentHealth", &PlayerHealth::currentHealth)
                                          .Field("regenRate", &PlayerHealth::regenRate)
                                          .Field("takenDamage", &PlayerHealth::takenDamage)
                                          .Field("healthBar", &PlayerHealth::healthBar)
                                          .Done();

void PlayerHealth::Start() {
  currentHealth = maxHealth;
  UpdateBar();
  StartRoutine(Regenerate());
}

void PlayerHealth::TakeDamage() {
  // The clamp absorbs an oversized hit: 10 left minus 20 gives 0, not -10.
  currentHealth = std::clamp(currentHealth - takenDamage, 0.0f, maxHealth);
  UpdateBar();
}

void PlayerHealth::Respawn() {
  currentHealth = maxHealth;
  UpdateBar();
}

Engine::Routine PlayerHealth::Regenerate() {
  while (true) {
    co_await Engine::Wait::Seconds(1.0f);
    // The wait comes before this test, so skipping at full health still yields for a second
    // instead of spinning.
    if (currentHealth >= maxHealth) continue;
    currentHealth = std::clamp(currentHealth + regenRate, 0.0f, maxHealth);
    UpdateBar();
  }
}

void PlayerHealth::UpdateBar() {
  // A maximum of zero would make the fraction a division by zero.
  if (healthBar && maxHealth > 0) healthBar->SetFillAmount(currentHealth / maxHealth);
}

}  // namespace Game::Scripts::Character
