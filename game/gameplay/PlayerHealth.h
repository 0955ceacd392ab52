#pragma once
// PlayerHealth: a stand-alone health bar a level may place. It starts full, loses takenDamage
// per hit, regains regenRate once every second of game time while below the maximum, and
// refills at a respawn. Nothing else in the game damages or respawns it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace Game::Scripts::Character {

class PlayerHealth : public Engine::Behaviour {
 public:
  float CurrentHealth() const { return currentHealth; }
  void TakeDamage();
  void Respawn();

  void SetHealthBar(Engine::UI::Image* bar) { healthBar = bar; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;

 private:
  Engine::Routine Regenerate();
  void UpdateBar();

  float maxHealth = 100;
  float currentHealth = 100;
  float regenRate = 5;  // health per second
  float takenDamage = 20;
  Engine::Ref<Engine::UI::Image> healthBar;
};

}  // namespace Game::Scripts::Character
