#pragma once
// HazardTestRig: what the hazards' tests share. A world on the virtual clock with the
// "Character" layer, this device's own character (initialised, with health) and a copy of
// another player's character (never initialised, as network copies are; see TestCharacter.h),
// both box bodies on that layer with a foot trigger below the body as the character's template
// has, and the device's vibration calls as the plug-in stand-in recorded them.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/JavaPlugins.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/TestCharacter.h"

namespace Game::Scripts::Level::Testing {

inline constexpr int kCharacterLayer = 6;

struct HazardTestRig {
  explicit HazardTestRig(Engine::RuntimeOptions options = {}) : world(options) {
    Engine::LayerMask::SetLayerName(kCharacterLayer, "Character");
    local = MakeCharacter("Local", {0, 50, 0});
    remote = MakeCharacter("Remote", {5, 50, 0});
    local->Initialize();
    world.runtime().RunFrames(1);
  }

  Character* MakeCharacter(const std::string& name, Engine::Vector3 at) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->SetLayer(kCharacterLayer);
    object->GetTransform()->SetPosition(at);
    object->AddComponent<Engine::Rigidbody>();
    object->AddComponent<Engine::BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
    auto* foot = object->AddComponent<Engine::SphereCollider>();
    foot->SetRadius(0.3f);
    foot->SetCenter({0, -0.8f, 0});
    foot->SetIsTrigger(true);
    return AddTestCharacter(object, false);
  }

  // Puts the character's body (at rest) and object at a point.
  static void Put(Character* character, Engine::Vector3 at) {
    character->Body()->SetVelocity({0, 0, 0});
    character->ForceRespawn(at, Engine::Quaternion(1, 0, 0, 0));
  }
  static int Hp(const Character* character) { return character->StateMachine()->CurrentHp(); }

  // The lengths of the device's vibrations so far, in milliseconds.
  static std::vector<std::int64_t> Vibrations() {
    std::vector<std::int64_t> lengths;
    for (const auto& call : Engine::Sdk::JavaBridge::CallsTo(Engine::Sdk::kVibrationClass, "Vibrate"))
      lengths.push_back(std::get<std::int64_t>(call.args.at(0)));
    return lengths;
  }

  void Frames(int count) { world.runtime().RunFrames(count); }
  void Run(float seconds) { world.runtime().RunFor(seconds); }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  Character* local = nullptr;
  Character* remote = nullptr;
};

}  // namespace Game::Scripts::Level::Testing
