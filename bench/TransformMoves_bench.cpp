// Cost of moving transforms: 1,000 objects under 10 parents, each moved once per iteration,
// with no change queue alive and with one draining them (as the physics world does).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TransformChangeQueue.h"

namespace {

constexpr int kParents = 10;
constexpr int kChildrenEach = 100;

void MoveAll(benchmark::State& state, bool withQueue) {
  Engine::Runtime runtime;
  std::vector<Engine::Transform*> moved;
  for (int p = 0; p < kParents; ++p) {
    Engine::Transform* parent = Engine::GameObject::Create("Parent")->GetTransform();
    for (int c = 0; c < kChildrenEach; ++c) {
      Engine::Transform* child = Engine::GameObject::Create("Child")->GetTransform();
      // Passing false keeps the child's local pose rather than its world pose. Only children enter
      // the moved list; the parents stay still.
      child->SetParent(parent, false);
      moved.push_back(child);
    }
  }
  // Built after the hierarchy and before the timed loop, so neither its construction nor the
  // object set-up is measured.
  auto queue = withQueue ? std::make_unique<Engine::TransformChangeQueue>() : nullptr;
  float x = 0;
  std::size_t drained = 0;
  for (auto _ : state) {
    // x grows so that each pass writes a position differing from the last.
    x += 0.01f;
    for (Engine::Transform* t : moved) t->SetLocalPosition({x, 0, 0});
    // Draining inside the timed loop charges its cost to the iteration and keeps changes from
    // piling up across iterations.
    if (queue) queue->Drain([&](Engine::Transform*) { ++drained; });
  }
  benchmark::DoNotOptimize(drained);
  // Items are single moves: 10 parents times 100 children gives 1,000 per iteration.
  state.SetItemsProcessed(state.iterations() * static_cast<long>(moved.size()));
}

void BM_MoveWithoutQueue(benchmark::State& state) { MoveAll(state, false); }
void BM_MoveWithQueue(benchmark::State& state) { MoveAll(state, true); }

}  // namespace

BENCHMARK(BM_MoveWithoutQueue)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveWithQueue)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
