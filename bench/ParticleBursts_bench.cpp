// Cost of the level's bursts: a coin burst played every frame from the particle player's pools
// against one made from its template and destroyed once it has ended, as a level would without
// pools. Both run the frames the bursts live through. Repetitions run interleaved; the medians
// give the ratio printed last, "particle burst ratio (pooled / made and destroyed): X"; the
// goal is below 1.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include <nlohmann/json.hpp>

#include "InterleavedRuns.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObjectTemplate.h"
#include "game/gameplay/GameParticleVisuals.h"

namespace {

using Game::Scripts::Level::GameParticleType;
using Game::Scripts::Level::GameParticleVisuals;

constexpr float kBurstLife = 0.5f;  // s: the burst's longest particle

std::shared_ptr<Engine::GameObjectTemplate> Burst() {
  return std::make_shared<Engine::GameObjectTemplate>("Prefabs/Particles/Bench", nlohmann::ordered_json::parse(R"(
    {"objects": [{"name": "Burst", "components": [{"type": "ParticleSystem", "duration": 0.2, "loop": false,
      "playOnAwake": false, "rateOverTime": 0, "startLifetime": {"min": 0.3, "max": 0.5},
      "bursts": [{"time": 0, "count": 24}]}]}]})"));
}

void BM_PooledBurst(benchmark::State& state) {
  Engine::Runtime runtime;
  auto* object = Engine::GameObject::Create("GameParticleVisuals");
  object->SetActive(false);
  auto* visuals = object->AddComponent<GameParticleVisuals>();
  visuals->SetParticleDatas({{GameParticleType::CoinExplousion, Burst()}});
  object->SetActive(true);
  for (auto _ : state) {
    benchmark::DoNotOptimize(visuals->PlayParticle(GameParticleType::CoinExplousion, Engine::Vector3{0, 1, 0}));
    runtime.Step();
  }
}

void BM_MadeAndDestroyedBurst(benchmark::State& state) {
  Engine::Runtime runtime;
  auto burst = Burst();
  for (auto _ : state) {
    Engine::GameObject* copy = Engine::Instantiate(*burst);
    copy->GetTransform()->SetPosition({0, 1, 0});
    copy->GetComponent<Engine::ParticleSystem>()->Play();
    Engine::Object::Destroy(copy, kBurstLife);
    runtime.Step();
  }
}

BENCHMARK(BM_PooledBurst)->Unit(benchmark::kMicrosecond)->Repetitions(9);
BENCHMARK(BM_MadeAndDestroyedBurst)->Unit(benchmark::kMicrosecond)->Repetitions(9);

}  // namespace

int main(int argc, char** argv) {
  const auto medians = Bench::RunInterleaved(argc, argv);
  std::printf("particle burst ratio (pooled / made and destroyed): %.2f\n",
              Bench::Ratio(medians, "BM_PooledBurst", "BM_MadeAndDestroyedBurst"));
  return 0;
}
