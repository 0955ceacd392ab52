// One frame of the tower level with the player's character walking and jumping, the game as
// it runs (composition root, state machine, the tower's set-up, the orbit camera, the HUD,
// every component of the level), against the physics step of the same scene alone: the same
// level and character, the body given the same kind of walk, only the physics world stepped.
// A frame holds exactly one physics step. Both sides run as interleaved repetitions and the
// last line prints the ratio of their medians: what the game adds to the physics it needs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "InterleavedRuns.h"
#include "audio/game/ISceneLoaderService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/gameplay/Character.h"
#include "game/shell/ShellTestWorld.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kLegFrames = 75;                     // frames of walking one way before turning
constexpr int kJumpFrames = 40;                    // a jump this often
constexpr float kWalkSpeed = 5;                    // m/s, about the character's walk
constexpr Engine::Vector3 kSpawn{0, 0.9f, -2.5f};  // standing at the tower's spawn point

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
  Game::Scripts::Level::Character* character = nullptr;

 private:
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
  Engine::ScriptedInput& input = Engine::InputSystem::Current().Scripted();
  int frame = 0;
  const double fixedStart = Engine::Time::FixedTime();
  PathLength path(*tower.character->Body());
  for (auto _ : state) {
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
  Engine::Rigidbody* body = tower.character->Body();
  Engine::PhysicsWorld& world = Engine::PhysicsWorld::Current();
  static constexpr Engine::Vector3 kLegs[] = {{0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
  int frame = 0;
  PathLength path(*body);
  for (auto _ : state) {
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

BENCHMARK(GameFrame)->Unit(benchmark::kMicrosecond)->MinTime(0.3)->Repetitions(7);
BENCHMARK(PhysicsStepAlone)->Unit(benchmark::kMicrosecond)->MinTime(0.3)->Repetitions(7);

int main(int argc, char** argv) {
  const auto medians = Bench::RunInterleaved(argc, argv);
  std::printf("tower frame ratio (game frame / physics step): %.3f\n",
              Bench::Ratio(medians, "GameFrame", "PhysicsStepAlone"));
  return 0;
}
