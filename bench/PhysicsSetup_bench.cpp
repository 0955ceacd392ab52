// Setting up a level of 2,000 static boxes built in code, up to the world's first sync, in
// both orders a level script may use: each box's collider added before it is placed, and
// placed before its collider is added. The last line prints the ratio of the two.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr int kBoxes = 2000;

// A spiral of platforms around the tower's axis, 0.15 m higher each.
Engine::Vector3 Platform(int i) {
  const float angle = static_cast<float>(i) * 0.35f;
  const float radius = 8.0f + static_cast<float>(i % 4) * 2.0f;
  return {radius * std::cos(angle), static_cast<float>(i) * 0.15f, radius * std::sin(angle)};
}

void BuildLevel(benchmark::State& state, bool colliderFirst) {
  using namespace Engine;
  Log::SetEcho(false);
  for (auto _ : state) {
    auto runtime = std::make_unique<Runtime>();
    PhysicsWorld& world = PhysicsWorld::Current();
    for (int i = 0; i < kBoxes; ++i) {
      GameObject* go = GameObject::Create("Platform");
      if (colliderFirst) {
        go->AddComponent<BoxCollider>()->SetSize({2, 0.5f, 2});
        go->GetTransform()->SetPosition(Platform(i));
      } else {
        go->GetTransform()->SetPosition(Platform(i));
        go->AddComponent<BoxCollider>()->SetSize({2, 0.5f, 2});
      }
    }
    world.SyncTransforms();
    state.PauseTiming();
    runtime.reset();
    state.ResumeTiming();
  }
}

void ColliderThenPosition(benchmark::State& state) { BuildLevel(state, true); }
void PositionThenCollider(benchmark::State& state) { BuildLevel(state, false); }

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> times;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration) times[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

BENCHMARK(ColliderThenPosition)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(PositionThenCollider)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto first = reporter.times.find("ColliderThenPosition");
  auto second = reporter.times.find("PositionThenCollider");
  if (first != reporter.times.end() && second != reporter.times.end() && second->second > 0)
    std::printf("level set-up ratio (collider first / position first): %.2f\n", first->second / second->second);
  benchmark::Shutdown();
  return 0;
}
