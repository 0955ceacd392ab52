#pragma once
// SurfaceFixture: the world the surface tests play in, on the virtual clock with one physics
// step a frame: static blocks, free crates, and whole characters put together as the template
// does. A local character is initialised and played by a scripted stick; a copy of another
// player's character is never initialised, as on this device, so nothing of its own moves it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/Character.h"
#include "game/shell/IStaticDataService.h"

namespace SurfaceTesting {

using Engine::GameObject;
using Engine::Vector3;

inline constexpr float kStep = 0.02f;
inline constexpr int kCharacterLayer = 6;
inline constexpr float kHalfHeight = 0.9f;  // m from the character's middle to its feet
inline constexpr int kGroundLayer = 0;
inline constexpr int kBouncyLayer = 8;  // pads: no ground for the character
inline constexpr int kCrateLayer = 9;

class StatsOnly final : public Game::Scripts::Infrastructure::IStaticDataService {
 public:
  StatsOnly() {
    _configs->CharacterStatsConfig = std::make_shared<Game::Scripts::Infrastructure::CharacterStatsConfig>();
    // As the game's stats: jumps 2.5 m high, and only the Default layer is ground.
    _configs->CharacterStatsConfig->MovementStat.JumpForce = 2.5f;
    _configs->CharacterStatsConfig->GroundCheckerStat.GroundLayer = 1u << kGroundLayer;
  }
  std::shared_ptr<Game::Scripts::Infrastructure::ConfigsProvider> Configs() const override { return _configs; }
  std::shared_ptr<Game::Scripts::Infrastructure::DataProvider> Data() const override { return nullptr; }
  Engine::Task<> LoadAll() override { co_return; }

 private:
  std::shared_ptr<Game::Scripts::Infrastructure::ConfigsProvider> _configs =
      std::make_shared<Game::Scripts::Infrastructure::ConfigsProvider>();
};

// The stick as a script holds it.
class ScriptedStick final : public Game::Scripts::Infrastructure::IInputService {
 public:
  void AddOnButtonPressed(ButtonHandler handler) override { _pressed.Add(std::move(handler)); }
  void RemoveOnButtonPressed(const ButtonHandler& handler) override { _pressed.Remove(handler); }
  Engine::Vector2 GetAxis(const std::string& id) override { return id == "move" ? stick : Engine::Vector2{0, 0}; }
  bool GetButton(const std::string&) override { return false; }
  bool GetButtonDown(const std::string&) override { return false; }
  void Press(const std::string& id) { _pressed.Invoke(id); }

  Engine::Vector2 stick{0, 0};

 private:
  Engine::Event<const std::string&> _pressed;
};

struct Hero {
  GameObject* object = nullptr;
  Engine::Rigidbody* body = nullptr;
  Game::Scripts::Level::Character* character = nullptr;
  Game::Scripts::Character::CharacterGravity* gravity = nullptr;
  Game::Scripts::Character::GroundChecker* checker = nullptr;
  Game::Scripts::Character::CharacterMovement* movement = nullptr;
};

class SurfaceFixture : public ::testing::Test {
 protected:
  SurfaceFixture() {
    Engine::RuntimeOptions options;
    options.frameDelta = kStep;
    options.fixedDelta = kStep;
    world.emplace(options);
    Engine::LayerMask::SetLayerName(kCharacterLayer, "Character");
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Camera>();  // looks along +z: the stick's y is world forward
  }
  ~SurfaceFixture() override {
    world.reset();
    Engine::LayerMask::ResetNames();
  }

  static GameObject* Block(const std::string& name, Vector3 position, Vector3 size, Vector3 euler = {0, 0, 0}) {
    GameObject* block = GameObject::Create(name);
    block->GetTransform()->SetPosition(position);
    block->GetTransform()->SetRotation(Engine::Rotation::Euler(euler));
    block->GetTransform()->SetLocalScale(size);
    block->AddComponent<Engine::BoxCollider>();
    return block;
  }

  // A free box of 0.4 m, falling under the world's gravity unless told otherwise.
  static Engine::Rigidbody* Crate(const std::string& name, Vector3 position, bool useGravity = true) {
    GameObject* crate = GameObject::Create(name);
    crate->SetLayer(kCrateLayer);
    crate->GetTransform()->SetPosition(position);
    crate->GetTransform()->SetLocalScale({0.4f, 0.4f, 0.4f});
    crate->AddComponent<Engine::BoxCollider>();
    auto* body = crate->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(useGravity);
    body->SetConstraints(Engine::kFreezeRotation);
    return body;
  }

  // A character of the template's size with its feet at the point: the player's own when local, else another's copy,
  // whose body is kinematic as in a room, moved by its owner's updates alone.
  Hero MakeHero(const std::string& name, Vector3 feet, bool local = true) {
    Hero hero;
    hero.object = GameObject::Create(name);
    hero.object->SetLayer(kCharacterLayer);
    hero.object->GetTransform()->SetPosition(feet + Vector3{0, kHalfHeight, 0});
    auto* capsule = hero.object->AddComponent<Engine::CapsuleCollider>();
    capsule->SetRadius(0.35f);
    capsule->SetHeight(2 * kHalfHeight);
    Engine::PhysicMaterial slick;  // the controller alone decides the speed, as on the template
    slick.dynamicFriction = slick.staticFriction = 0;
    slick.frictionCombine = Engine::PhysicMaterialCombine::Minimum;
    capsule->SetMaterial(slick);
    auto* foot = hero.object->AddComponent<Engine::SphereCollider>();
    foot->SetRadius(0.3f);
    foot->SetCenter({0, -0.8f, 0});
    foot->SetIsTrigger(true);
    hero.body = hero.object->AddComponent<Engine::Rigidbody>();
    hero.body->SetUseGravity(false);
    hero.body->SetConstraints(Engine::kFreezeRotation);
    hero.gravity = hero.object->AddComponent<Game::Scripts::Character::CharacterGravity>();
    hero.gravity->SetTargetRigidbody(hero.body);
    hero.checker = hero.object->AddComponent<Game::Scripts::Character::GroundChecker>();
    hero.checker->SetCharacterGravity(hero.gravity);
    hero.checker->SetSphereCollider(foot);
    hero.movement = hero.object->AddComponent<Game::Scripts::Character::CharacterMovement>();
    hero.character = hero.object->AddComponent<Game::Scripts::Level::Character>();
    hero.character->SetModules(hero.checker, hero.movement, hero.gravity, hero.body);
    if (local) {
      hero.character->Construct(std::make_shared<StatsOnly>(), stick);
      hero.character->Initialize();
    } else {
      hero.body->SetIsKinematic(true);
    }
    return hero;
  }

  void Steps(int count) { world->runtime().RunFrames(count); }
  bool StepUntil(const std::function<bool()>& condition, int maxSteps) {
    for (int i = 0; i < maxSteps; ++i) {
      if (condition()) return true;
      Steps(1);
    }
    return condition();
  }

  Engine::Testing::LogCapture log;  // the test world has no physics settings file
  std::optional<Engine::Testing::TestWorld> world;
  std::shared_ptr<ScriptedStick> stick = std::make_shared<ScriptedStick>();
};

}  // namespace SurfaceTesting
