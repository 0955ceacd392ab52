#pragma once
// Character: the player character's root. It owns the gravity, ground check, movement, health,
// animation and sounds on its object, feeds them the input service's stick, sprint and jump, and
// runs them per frame and per physics step. Only the local player's character is initialised:
// the other players' copies are never, so every call that reaches the modules does nothing on them.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/CharacterAnimator.h"
#include "game/gameplay/CharacterGravity.h"
#include "game/gameplay/CharacterMovement.h"
#include "game/gameplay/CharacterSounder.h"
#include "game/gameplay/CharacterStateMachine.h"
#include "game/gameplay/GroundChecker.h"
#include "game/gameplay/IInputService.h"

namespace Game::Scripts::Infrastructure {
class IStaticDataService;
}

namespace Game::Scripts::Level {

class Character : public Engine::Behaviour {
 public:
  static constexpr float kMovingDeflection = 0.1f;  // a stick nearer the centre counts as still

  void Construct(std::shared_ptr<Infrastructure::IStaticDataService> staticDataService,
                 std::shared_ptr<Infrastructure::IInputService> inputService);
  // Once, by the level set-up: copies the stats into the modules and starts the character.
  void Initialize();

  void HandleButtonPressed(const std::string& id);
  // A hazard's damage. Only the local, initialised character takes it: a copy of another
  // player's character has no health or sounds of its own here.
  void TakeDamage(int damage);
  // Puts the body and the object at the pose at once.
  void ForceRespawn(Engine::Vector3 position, Engine::Quaternion rotation);
  // The body part of a respawn; the health module's Respawn is the whole of it.
  void Respawn(Engine::Vector3 position, Engine::Quaternion rotation);
  void EnableControl(bool enable) { _canControl = enable; }

  // What the template's references set, for a character put together in code.
  void SetModules(Scripts::Character::GroundChecker* groundChecker, Scripts::Character::CharacterMovement* movement,
                  Scripts::Character::CharacterGravity* gravity, Engine::Rigidbody* body) {
    _groundChecker = groundChecker;
    _characterMovement = movement;
    characterGravity = gravity;
    rb = body;
  }
  void SetStateModules(Scripts::Character::CharacterStateMachine* health,
                       Scripts::Character::CharacterAnimator* animator, Scripts::Character::CharacterSounder* sounder) {
    stateMachine = health;
    _characterAnimator = animator;
    _characterSounder = sounder;
  }
  bool IsInitialized() const { return _initialize; }
  bool CanControl() const { return _canControl; }
  Scripts::Character::CharacterMovement* CharacterMovement() const { return _characterMovement.Get(); }
  Scripts::Character::CharacterGravity* CharacterGravity() const { return characterGravity.Get(); }
  Scripts::Character::GroundChecker* GroundChecker() const { return _groundChecker.Get(); }
  Scripts::Character::CharacterStateMachine* StateMachine() const { return stateMachine.Get(); }
  Scripts::Character::CharacterAnimator* CharacterAnimator() const { return _characterAnimator.Get(); }
  Scripts::Character::CharacterSounder* CharacterSounder() const { return _characterSounder.Get(); }
  Engine::Rigidbody* Body() const { return rb.Get(); }
  // The health module's death, raised again here once the character is initialised, so what
  // knows only the character (the scene-placed level, the replay recorder) hears it.
  Engine::Event<>& OnDeath() { return _onDeath; }

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate | Engine::kFixedUpdate; }
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void RaiseDeath() { _onDeath.Invoke(); }

  Engine::Ref<Scripts::Character::GroundChecker> _groundChecker;
  Engine::Ref<Scripts::Character::CharacterMovement> _characterMovement;
  Engine::Ref<Scripts::Character::CharacterGravity> characterGravity;
  Engine::Ref<Engine::Rigidbody> rb;
  Engine::Ref<Scripts::Character::CharacterStateMachine> stateMachine;
  Engine::Ref<Scripts::Character::CharacterAnimator> _characterAnimator;
  Engine::Ref<Scripts::Character::CharacterSounder> _characterSounder;

  std::shared_ptr<Infrastructure::IStaticDataService> _staticDataService;
  std::shared_ptr<Infrastructure::IInputService> _inputService;
  bool _initialize = false;
  bool _canControl = true;
  bool _wired = false;
  Engine::Event<> _onDeath;
  Engine::Ref<Scripts::Character::CharacterStateMachine> _deathHeard;

  static const bool registered;
};

}  // namespace Game::Scripts::Level
