// One 2D physics step of a level of unmoved static boxes with a few dynamic circles rolling
// over them, at several level sizes. The engine syncs only moved transforms, so what still
// grows with the number of boxes standing still is Box2D's own pass over its bodies.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kCircles = 20;
constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 50;

void Physics2DStep(benchmark::State& state) {
  using namespace Engine;
  Log::SetEcho(false);
  Runtime runtime;
  const auto boxes = static_cast<int>(state.range(0));
  // A floor of boxes in rows, 1.5 m apart, so the circles touch only the few under them.
  for (int i = 0; i < boxes; ++i) {
    auto* box = GameObject::Create("Platform")->AddComponent<BoxCollider2D>();
    box->SetSize({1.4f, 0.5f});
    box->GetTransform()->SetPosition({1.5f * static_cast<float>(i % 100), -3.0f * static_cast<float>(i / 100), 0});
  }
  std::vector<Rigidbody2D*> circles;
  for (int i = 0; i < kCircles; ++i) {
    GameObject* go = GameObject::Create("Ball");
    go->GetTransform()->SetPosition({7.5f * static_cast<float>(i), 1, 0});
    go->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetVelocity({1, 0});
    circles.push_back(body);
  }
  Physics2DWorld& world = Physics2DWorld::Current();
  // Each circle rolls to and fro over the first few boxes of its row.
  auto stepOnce = [&] {
    for (int i = 0; i < kCircles; ++i) {
      Rigidbody2D* body = circles[static_cast<std::size_t>(i)];
      float start = 7.5f * static_cast<float>(i);
      Vector2 v = body->Velocity();
      if (body->Position().x > start + 5) body->SetVelocity({-1, v.y});
      else if (body->Position().x < start) body->SetVelocity({1, v.y});
    }
    world.Simulate(kStep);
  };
  for (int i = 0; i < kWarmUpSteps; ++i) stepOnce();
  for (auto _ : state) stepOnce();
  float height = 0;
  for (Rigidbody2D* body : circles) height += body->Position().y;
  state.counters["mean height"] = height / kCircles;
}

}  // namespace

BENCHMARK(Physics2DStep)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
