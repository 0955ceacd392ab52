// GetComponent<T> of a type an object does not have, over objects of ten components each,
// against a hand-written scan of the same objects comparing a type tag each component
// carries. Repetitions run interleaved; the medians give the ratio printed last:
// "lookup ratio (GetComponent / tag scan): X", the goal is at most 2.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "InterleavedRuns.h"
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

}  // namespace

int main(int argc, char** argv) {
  const auto medians = Bench::RunInterleaved(argc, argv);
  std::printf("lookup ratio (GetComponent / tag scan): %.2f\n",
              Bench::Ratio(medians, "BM_GetComponentAbsent", "BM_TagScanAbsent"));
  return 0;
}
