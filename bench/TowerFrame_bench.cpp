// One frame of the whole tower with the player's character walking and jumping, the game as
// it runs (composition root, state machine, the tower's set-up, the orbit camera, the HUD,
// every level object, prop and stage), against the physics step of the same scene alone: the
// same level and character, the body given the same kind of walk, only the physics world
// stepped. A frame holds exactly one physics step. Each side runs alone and with eight other
// players' copies present, as a room leaves them on this device: characters that are never
// initialised, with kinematic bodies put each frame at the pose their sync brings, running.
// Both sides run as interleaved repetitions and the last lines print the ratio of their
// medians: what the game adds to the physics it needs (the goal is at most 2).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "InterleavedRuns.h"
#include "audio/game/ISceneLoaderService.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"
#include "game/gameplay/Character.h"
#include "game/shell/ShellTestWorld.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kLegFrames = 75;                     // frames of walking one way before turning
constexpr int kJumpFrames = 40;                    // a jump this often
constexpr float kWalkSpeed = 5;                    // m/s, about the character's walk
constexpr Engine::Vector3 kSpawn{0, 0.9f, -2.5f};  // standing at the tower's spawn point
// The copies run round a ring on the ground beside the tower, clear of the player's walk and
// of the pickups.
constexpr Engine::Vector3 kRingCentre{-11, 0.9f, 8};
constexpr float kRingRadius = 3;
constexpr float kRingSpeed = 4;  // m/s

Engine::RuntimeOptions OneStepPerFrame() {
  Engine::RuntimeOptions options;
  options.frameDelta = kStep;
  options.fixedDelta = kStep;
  return options;
}

// The tower level as a player gets it: the shell started, the tower switched to and set up.
class Tower {
 public:
  Tower() : game(OneStepPerFrame()) {
    Engine::Log::SetEcho(false);
    game.Start();
    if (!game.RunUntilScene("MainMenu")) Fail("the menu never came");
    game.Resolve<Game::Scripts::Infrastructure::ISceneLoaderService>()->SwitchToScene(
        ORBEX::Scenes::GameSceneRozudKrelo);
    if (!game.RunUntilScene("GameSceneRozudKrelo")) Fail("the tower never came");
    game.world.runtime().RunUntil([&] { return (character = FindCharacter()) && character->IsInitialized(); }, 10);
    if (!character || !character->IsInitialized()) Fail("the character was never set up");
    game.RunSeconds(4);  // the curtain lifts
  }

  Engine::Runtime& runtime() { return game.world.runtime(); }

  // Other players' characters as this device holds them: made from the character's template
  // with the container's injection, never initialised, bodies kinematic, animators running.
  void AddCopies(int count) {
    auto original = Engine::Resources::Load<Engine::GameObjectTemplate>("Prefabs/Character");
    if (!original) Fail("no character template");
    for (int i = 0; i < count; ++i) {
      Engine::GameObject* copy = game.Container().InstantiateInjected(
          [&] { return Engine::Instantiate(*original, RingPose(i, 0), Engine::IdentityRotation()); });
      copy->SetName("Copy" + std::to_string(i));
      if (auto* body = copy->GetComponent<Engine::Rigidbody>()) body->SetIsKinematic(true);
      if (auto* animator = copy->GetComponentInChildren<Engine::Animator>()) animator->SetTrigger("Run");
      copies.push_back(copy);
    }
    game.RunSeconds(0.5f);
  }
  // Where each copy's sync puts it this frame.
  void MoveCopies(int frame) {
    for (int i = 0; i < static_cast<int>(copies.size()); ++i) {
      const Engine::Vector3 at = RingPose(i, frame);
      const Engine::Vector3 ahead = RingPose(i, frame + 1);
      copies[i]->GetTransform()->SetPositionAndRotation(at, Engine::Rotation::LookRotation(ahead - at));
    }
  }

  Game::Scripts::Level::Character* character = nullptr;
  std::vector<Engine::GameObject*> copies;

 private:
  static Engine::Vector3 RingPose(int copy, int frame) {
    const float angle = copy * 2 * Engine::Mathf::PI / 8 + frame * kStep * kRingSpeed / kRingRadius;
    return kRingCentre + Engine::Vector3{std::cos(angle), 0, std::sin(angle)} * kRingRadius;
  }
  static Game::Scripts::Level::Character* FindCharacter() {
    Engine::GameObject* object = Engine::GameObject::Find("Character(Clone)");
    return object ? object->GetComponent<Game::Scripts::Level::Character>() : nullptr;
  }
  static void Fail(const char* why) {
    std::fprintf(stderr, "TowerFrame_bench: %s\n", why);
    std::exit(1);
  }

  Game::Testing::ShellTestWorld game;
};

// How far a body went and how low it came, so both sides can be seen to move the character
// alike over the ground floor.
struct PathLength {
  explicit PathLength(Engine::Rigidbody& moved) : body(moved), last(moved.Position()), lowest(last.y) {}
  void Add() {
    metres += Engine::Vector::Distance(body.Position(), last);
    last = body.Position();
    lowest = std::min(lowest, last.y);
  }
  Engine::Rigidbody& body;
  Engine::Vector3 last;
  float lowest;
  double metres = 0;
};

// Walks a square behind the spawn (back, right, forward, left) and jumps now and then. The walk
// is along the camera, which turns as it follows, so every lap starts at the spawn again: the
// character stays on the ground floor, clear of the gravity zones.
void Walk(int frame, Engine::ScriptedInput& input, Game::Scripts::Level::Character& character) {
  if (frame % (4 * kLegFrames) == 0) character.ForceRespawn(kSpawn, Engine::IdentityRotation());
  static constexpr Engine::KeyCode kLegs[] = {Engine::KeyCode::S, Engine::KeyCode::D, Engine::KeyCode::W,
                                              Engine::KeyCode::A};
  if (frame % kLegFrames == 0) {
    input.KeyUp(kLegs[(frame / kLegFrames + 3) % 4]);
    input.KeyDown(kLegs[(frame / kLegFrames) % 4]);
  }
  if (frame % kJumpFrames == 0) input.KeyDown(Engine::KeyCode::Space);
  if (frame % kJumpFrames == 2) input.KeyUp(Engine::KeyCode::Space);
}

void GameFrame(benchmark::State& state) {
  Tower tower;
  tower.AddCopies(static_cast<int>(state.range(0)));
  Engine::ScriptedInput& input = Engine::InputSystem::Current().Scripted();
  int frame = 0;
  const double fixedStart = Engine::Time::FixedTime();
  PathLength path(*tower.character->Body());
  for (auto _ : state) {
    tower.MoveCopies(frame);
    Walk(frame++, input, *tower.character);
    tower.runtime().Step();
    path.Add();
  }
  state.counters["physics steps per frame"] = (Engine::Time::FixedTime() - fixedStart) / kStep / frame;
  state.counters["m per frame"] = path.metres / frame;
  state.counters["lowest y"] = path.lowest;
}

void PhysicsStepAlone(benchmark::State& state) {
  Tower tower;
  tower.AddCopies(static_cast<int>(state.range(0)));
  Engine::Rigidbody* body = tower.character->Body();
  Engine::PhysicsWorld& world = Engine::PhysicsWorld::Current();
  static constexpr Engine::Vector3 kLegs[] = {{0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
  int frame = 0;
  PathLength path(*body);
  for (auto _ : state) {
    tower.MoveCopies(frame);
    if (frame % (4 * kLegFrames) == 0) tower.character->ForceRespawn(kSpawn, Engine::IdentityRotation());
    const Engine::Vector3 walk = kLegs[(frame / kLegFrames) % 4] * kWalkSpeed;
    const float up = frame % kJumpFrames == 0 ? 8.0f : body->Velocity().y - 9.8f * kStep;
    body->SetVelocity({walk.x, up, walk.z});
    world.Simulate(kStep);
    path.Add();
    ++frame;
  }
  state.counters["m per frame"] = path.metres / frame;
  state.counters["lowest y"] = path.lowest;
}

}  // namespace

// The argument is the number of other players' copies.
BENCHMARK(GameFrame)->Arg(0)->Arg(8)->Unit(benchmark::kMicrosecond)->MinTime(0.3)->Repetitions(7);
BENCHMARK(PhysicsStepAlone)->Arg(0)->Arg(8)->Unit(benchmark::kMicrosecond)->MinTime(0.3)->Repetitions(7);

int main(int argc, char** argv) {
  const auto medians = Bench::RunInterleaved(argc, argv);
  std::printf("tower frame ratio (game frame / physics step): %.3f\n",
              Bench::Ratio(medians, "GameFrame/0", "PhysicsStepAlone/0"));
  std::printf("whole-tower frame ratio with eight copies (game frame / physics step, goal at most 2): %.3f\n",
              Bench::Ratio(medians, "GameFrame/8", "PhysicsStepAlone/8"));
  return 0;
}
