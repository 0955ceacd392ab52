// One 2D physics step of a level of unmoved static boxes with a few dynamic circles rolling
// over them, at several level sizes, through the engine's 2D world and, as its floor, the same
// scene in Box2D directly. The engine syncs only moved transforms, so what still grows with
// the number of boxes standing still is Box2D's own pass over its bodies. The two sides run
// as interleaved repetitions; the last line prints the ratio of their medians at each size.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <string>
#include <vector>

#include "InterleavedRuns.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsConstants.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kCircles = 20;
constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 50;
constexpr int kSizes[] = {500, 2000, 8000};
// The engine's solver passes (Physics2DWorld).
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// A floor of boxes in rows, 1.5 m apart, so the circles touch only the few under them.
float BoxX(int i) { return 1.5f * static_cast<float>(i % 100); }
float BoxY(int i) { return -3.0f * static_cast<float>(i / 100); }
float CircleStart(int i) { return 7.5f * static_cast<float>(i); }

// Each circle rolls to and fro over the first few boxes of its row.
float NextVelocityX(int circle, float x, float vx) {
  const float start = CircleStart(circle);
  if (x > start + 5) return -1;
  if (x < start) return 1;
  return vx;
}

void Physics2DStep(benchmark::State& state) {
  using namespace Engine;
  Log::SetEcho(false);
  Runtime runtime;
  const auto boxes = static_cast<int>(state.range(0));
  for (int i = 0; i < boxes; ++i) {
    auto* box = GameObject::Create("Platform")->AddComponent<BoxCollider2D>();
    box->SetSize({1.4f, 0.5f});
    box->GetTransform()->SetPosition({BoxX(i), BoxY(i), 0});
  }
  std::vector<Rigidbody2D*> circles;
  for (int i = 0; i < kCircles; ++i) {
    GameObject* go = GameObject::Create("Ball");
    go->GetTransform()->SetPosition({CircleStart(i), 1, 0});
    go->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetVelocity({1, 0});
    circles.push_back(body);
  }
  Physics2DWorld& world = Physics2DWorld::Current();
  auto stepOnce = [&] {
    for (int i = 0; i < kCircles; ++i) {
      Rigidbody2D* body = circles[static_cast<std::size_t>(i)];
      Vector2 v = body->Velocity();
      float vx = NextVelocityX(i, body->Position().x, v.x);
      if (vx != v.x) body->SetVelocity({vx, v.y});
    }
    world.Simulate(kStep);
  };
  for (int i = 0; i < kWarmUpSteps; ++i) stepOnce();
  for (auto _ : state) stepOnce();
  float height = 0;
  for (Rigidbody2D* body : circles) height += body->Position().y;
  state.counters["mean height"] = height / kCircles;
}

// The same scene in Box2D: a static body per box, as the engine makes for a collider without
// a body, and fixtures of the engine's density with Box2D's default friction.
void Box2DStep(benchmark::State& state) {
  const auto boxes = static_cast<int>(state.range(0));
  b2World world(b2Vec2(0, Engine::PhysicsConstants::kDefaultGravityY));
  b2PolygonShape platform;
  platform.SetAsBox(0.7f, 0.25f);
  for (int i = 0; i < boxes; ++i) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(BoxX(i), BoxY(i));
    b2FixtureDef fixture;
    fixture.shape = &platform;
    fixture.density = 1.0f;
    world.CreateBody(&def)->CreateFixture(&fixture);
  }
  b2CircleShape ball;
  ball.m_radius = 0.4f;
  std::vector<b2Body*> circles;
  for (int i = 0; i < kCircles; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(CircleStart(i), 1);
    def.linearVelocity.Set(1, 0);
    b2FixtureDef fixture;
    fixture.shape = &ball;
    fixture.density = 1.0f;
    b2Body* body = world.CreateBody(&def);
    body->CreateFixture(&fixture);
    circles.push_back(body);
  }
  auto stepOnce = [&] {
    for (int i = 0; i < kCircles; ++i) {
      b2Body* body = circles[static_cast<std::size_t>(i)];
      const b2Vec2 v = body->GetLinearVelocity();
      const float vx = NextVelocityX(i, body->GetPosition().x, v.x);
      if (vx != v.x) body->SetLinearVelocity(b2Vec2(vx, v.y));
    }
    world.Step(kStep, kVelocityIterations, kPositionIterations);
  };
  for (int i = 0; i < kWarmUpSteps; ++i) stepOnce();
  for (auto _ : state) stepOnce();
  float height = 0;
  for (b2Body* body : circles) height += body->GetPosition().y;
  state.counters["mean height"] = height / kCircles;
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int size : kSizes) b->Arg(size);
  b->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(5);
}

}  // namespace

BENCHMARK(Physics2DStep)->Apply(Sizes);
BENCHMARK(Box2DStep)->Apply(Sizes);

int main(int argc, char** argv) {
  const auto medians = Bench::RunInterleaved(argc, argv);
  std::string line = "2D physics step ratio (engine / Box2D):";
  for (int size : kSizes) {
    const std::string arg = "/" + std::to_string(size);
    char part[64];
    std::snprintf(part, sizeof part, "%s%d boxes %.2f", size == kSizes[0] ? " " : ", ", size,
                  Bench::Ratio(medians, "Physics2DStep" + arg, "Box2DStep" + arg));
    line += part;
  }
  std::printf("%s\n", line.c_str());
  return 0;
}
