#pragma once
// CharacterStateMachine: the character's 100 health points, their regeneration after a pause
// without damage, death and respawn, and the player's name on the health canvas above it.
// Nothing ticks before Initialize, so other players' copies never regenerate or die here.
//
// Death is raised once per life through OnDeath (damage while dead is ignored); the
// character registry answers it and brings the character back with Respawn.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "game/gameplay/CharacterState.h"
#include "game/gameplay/HpCanvas.h"

namespace Game::Scripts::Infrastructure {
class IChooseNameService;
}

namespace Game::Scripts::Level {
class Character;
}

namespace Game::Scripts::Character {

class CharacterStateMachine : public Engine::Behaviour {
 public:
  static constexpr int kMaxHp = 100;
  static constexpr float kRegenPerSecond = 0.8f;  // health points per second of game time
  static constexpr double kNeverDamaged = -999.0;

  // Injection: the name shown follows the name service's renames until this is destroyed.
  void Construct(std::shared_ptr<Infrastructure::IChooseNameService> chooseNameService);
  // From Character::Initialize: full health, the canvas following the character, the name shown.
  void Initialize(Level::Character* character);

  // Ignored while dead; 0 health is death.
  void SetDamage(int damage);
  // Ignored while dead; never above the maximum.
  void AddHp(int amount);
  void Death();
  // Back to full health and control at the pose; nothing before Initialize.
  void Respawn(Engine::Vector3 position, Engine::Quaternion rotation);
  void UpdateName(const std::string& name);

  bool IsDead() const { return _state == CharacterState::Dead; }
  CharacterState State() const { return _state; }
  int CurrentHp() const { return _currentHp; }
  float RegenDelay() const { return regenDelay; }
  void SetRegenDelay(float seconds) { regenDelay = seconds; }
  UI::HpCanvas* Canvas() const { return hpCanvas.Get(); }
  void SetCanvas(UI::HpCanvas* canvas) { hpCanvas = canvas; }

  Engine::Event<>& OnDeath() { return _onDeath; }
  Engine::Event<>& OnRespawn() { return _onRespawn; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Update() override;
  void OnDestroy() override;

 private:
  void Regenerate();
  void ShowHp();

  Engine::Ref<UI::HpCanvas> hpCanvas;
  float regenDelay = 5.0f;

  std::shared_ptr<Infrastructure::IChooseNameService> _chooseNameService;
  Engine::Ref<Level::Character> _character;
  CharacterState _state = CharacterState::Idle;
  int _currentHp = kMaxHp;
  double _lastDamageTime = kNeverDamaged;
  float _regenAccumulator = 0;
  Engine::Event<> _onDeath;
  Engine::Event<> _onRespawn;
};

}  // namespace Game::Scripts::Character
