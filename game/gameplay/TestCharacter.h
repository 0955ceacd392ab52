#pragma once
// For tests: a character built on an object the test made, with the parts it needs to be
// initialised (a body without gravity, gravity, ground check, movement and health) and default
// stats. Initialising it makes it this device's own character, as the game does for the
// player's; network copies of other players' characters stay uninitialised.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/Character.h"
#include "game/shell/IStaticDataService.h"

namespace Game::Scripts::Level::Testing {

class DefaultStats final : public Infrastructure::IStaticDataService {
 public:
  DefaultStats() { _configs->CharacterStatsConfig = std::make_shared<Infrastructure::CharacterStatsConfig>(); }
  std::shared_ptr<Infrastructure::ConfigsProvider> Configs() const override { return _configs; }
  std::shared_ptr<Infrastructure::DataProvider> Data() const override { return nullptr; }
  Engine::Task<> LoadAll() override { co_return; }

 private:
  std::shared_ptr<Infrastructure::ConfigsProvider> _configs = std::make_shared<Infrastructure::ConfigsProvider>();
};

// The colliders of the character's template: its capsule and, below, the foot sensor, a trigger
// of its own body; and the body, without gravity.
inline Engine::Rigidbody* AddCharacterColliders(Engine::GameObject* object) {
  auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
  capsule->SetRadius(0.35f);
  capsule->SetHeight(1.8f);
  auto* foot = object->AddComponent<Engine::SphereCollider>();
  foot->SetRadius(0.3f);
  foot->SetCenter({0, -0.8f, 0});
  foot->SetIsTrigger(true);
  auto* body = object->AddComponent<Engine::Rigidbody>();
  body->SetUseGravity(false);
  return body;
}

inline Character* AddTestCharacter(Engine::GameObject* object, bool initialise) {
  auto* body = object->GetComponent<Engine::Rigidbody>();
  if (!body) body = object->AddComponent<Engine::Rigidbody>();
  body->SetUseGravity(false);
  auto* gravity = object->AddComponent<Scripts::Character::CharacterGravity>();
  gravity->SetTargetRigidbody(body);
  auto* checker = object->AddComponent<Scripts::Character::GroundChecker>();
  checker->SetCharacterGravity(gravity);
  auto* movement = object->AddComponent<Scripts::Character::CharacterMovement>();
  auto* health = object->AddComponent<Scripts::Character::CharacterStateMachine>();
  auto* character = object->AddComponent<Character>();
  character->SetModules(checker, movement, gravity, body);
  character->SetStateModules(health, nullptr, nullptr);
  character->Construct(std::make_shared<DefaultStats>(), nullptr);
  if (initialise) character->Initialize();
  return character;
}

}  // namespace Game::Scripts::Level::Testing
