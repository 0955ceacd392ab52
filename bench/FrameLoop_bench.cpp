// Per-frame cost of the engine's component callbacks against a plain loop of virtual calls,
// as the medians of interleaved repetitions. Prints "frame ratio (engine / plain loop): X"
// last; the goal is at most 1.5.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "InterleavedRuns.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

constexpr int kComponents = 10000;

struct Spinner : Engine::Behaviour {
  float angle = 0;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Update() override { angle += 0.5f; }
};
struct Turner : Engine::Behaviour {
  float angle = 0;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Update() override { angle -= 0.5f; }
};

struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void Update() = 0;
};
struct PlainSpinner : PlainBase {
  float angle = 0;
  void Update() override { angle += 0.5f; }
};
// A second type in the list keeps the compiler from guessing the target and inlining it:
// the plain loop pays for real virtual calls, as the engine does.
struct PlainTurner : PlainBase {
  float angle = 0;
  void Update() override { angle -= 0.5f; }
};

void BM_EngineFrame(benchmark::State& state) {
  Engine::Runtime runtime;
  for (int i = 0; i < kComponents; ++i) {
    Engine::GameObject* go = Engine::GameObject::Create("spinner");
    if (i % 2) go->AddComponent<Turner>();
    else go->AddComponent<Spinner>();
  }
  runtime.Step();  // runs Start
  for (auto _ : state) runtime.Step();
  state.counters["ns_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PlainLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainBase>> items;
  for (int i = 0; i < kComponents; ++i) {
    if (i % 2) items.push_back(std::make_unique<PlainTurner>());
    else items.push_back(std::make_unique<PlainSpinner>());
  }
  for (auto _ : state) {
    for (auto& item : items) item->Update();
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_EngineFrame)->Repetitions(9)->MinTime(0.2);
BENCHMARK(BM_PlainLoop)->Repetitions(9)->MinTime(0.2);

}  // namespace

int main(int argc, char** argv) {
  const auto medians = Bench::RunInterleaved(argc, argv);
  std::printf("frame ratio (engine / plain loop): %.2f\n", Bench::Ratio(medians, "BM_EngineFrame", "BM_PlainLoop"));
  return 0;
}
