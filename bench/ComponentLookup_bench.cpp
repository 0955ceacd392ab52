// GetComponent<T> of a type an object does not have, over objects of ten components each,
// against a hand-written scan of the same objects comparing a type tag each component
// carries. Repetitions run interleaved; the medians give the ratio printed last:
// "lookup ratio (GetComponent / tag scan): X", the goal is at most 2.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

using namespace Engine;

constexpr int kObjects = 100;

struct Tagged : Behaviour {
  explicit Tagged(int t) : tag(t) {}
  int tag;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
};
template <int N>
struct Part : Tagged {
  Part() : Tagged(N) {}
};
struct Absent : Tagged {
  Absent() : Tagged(-1) {}
};

// Nine parts besides the transform: ten components.
template <int... N>
void AddParts(GameObject* go, std::integer_sequence<int, N...>) {
  (go->AddComponent<Part<N>>(), ...);
}

std::vector<GameObject*> MakeObjects() {
  std::vector<GameObject*> objects;
  for (int i = 0; i < kObjects; ++i) {
    GameObject* go = GameObject::Create("Object");
    AddParts(go, std::make_integer_sequence<int, 9>{});
    objects.push_back(go);
  }
  return objects;
}

void BM_GetComponentAbsent(benchmark::State& state) {
  Runtime runtime;
  const std::vector<GameObject*> objects = MakeObjects();
  for (auto _ : state)
    for (GameObject* go : objects) benchmark::DoNotOptimize(go->GetComponent<Absent>());
  state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_TagScanAbsent(benchmark::State& state) {
  Runtime runtime;
  const std::vector<GameObject*> objects = MakeObjects();
  for (auto _ : state)
    for (GameObject* go : objects) {
      Tagged* found = nullptr;
      for (const auto& c : go->Components()) {
        if (c.get() == go->GetTransform()) continue;
        auto* tagged = static_cast<Tagged*>(c.get());
        if (tagged->tag == -1 && !c->IsDestroyRequested()) {
          found = tagged;
          break;
        }
      }
      benchmark::DoNotOptimize(found);
    }
  state.SetItemsProcessed(state.iterations() * kObjects);
}

BENCHMARK(BM_GetComponentAbsent)->Repetitions(9);
BENCHMARK(BM_TagScanAbsent)->Repetitions(9);

double lookupNs = 0, scanNs = 0;

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name != "median") continue;
      const double ns = run.GetAdjustedRealTime();
      if (run.benchmark_name().find("GetComponent") != std::string::npos) lookupNs = ns;
      if (run.benchmark_name().find("TagScan") != std::string::npos) scanNs = ns;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Interleaved repetitions, so that a slow spell of the machine hits both sides alike.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.push_back(interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (scanNs > 0) std::printf("lookup ratio (GetComponent / tag scan): %.2f\n", lookupNs / scanNs);
  return 0;
}
