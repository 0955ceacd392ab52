/*
 * Drives platforms through fixed steps and checks the order of stops and pauses, the edge cases of
 * a path, and a character riding along. Mover builds a platform with its path and keeps the block
 * in the platform member; At turns its position back into a point letter, so a whole journey
 * compares as a short string. The step counts rest on 0.02 s a step: 575 make 11.5 s and 150 make
 * 3 s.
 */
#include "game/gameplay/MovablePlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameplay/SurfaceFixture.h"

namespace SurfaceTesting {
namespace {

using Game::Scripts::Level::Platforms::MovablePlatform;

class MovablePlatformTest : public SurfaceFixture {
 protected:
  // A platform 3 m square moved by a mover along points named after their letters.
  MovablePlatform* Mover(const std::vector<Vector3>& points, float speed, float pause) {
    // The block starts at (0, 5, 0), off every path used below, so finding it on A shows that
    // Start moved it; with no points it has to stay here.
    platform = Block("Platform", {0, 5, 0}, {3, 0.4f, 3});
    GameObject* mover = GameObject::Create("Mover");
    std::vector<Engine::Transform*> path;
    for (std::size_t i = 0; i < points.size(); ++i) {
      GameObject* point = GameObject::Create(std::string(1, static_cast<char>('A' + i)));
      point->GetTransform()->SetPosition(points[i]);
      path.push_back(point->GetTransform());
    }
    auto* movable = mover->AddComponent<MovablePlatform>();
    movable->SetUp(platform->GetTransform(), speed, path, pause);
    return movable;
  }
  // The point the platform stands on, or '-' between points.
  char At(const std::vector<Vector3>& points) const {
    // The margin has the same value as kArrived, so an arrival by the mover's rule counts as
    // standing on the point here.
    for (std::size_t i = 0; i < points.size(); ++i)
      if (Engine::Vector::Distance(platform->GetTransform()->Position(), points[i]) < 0.01f)
        return static_cast<char>('A' + i);
    return '-';
  }

  GameObject* platform = nullptr;
};

TEST_F(MovablePlatformTest, PausesOnceAtTheFirstDepartureThenTwiceAtEveryEnd) {
  // 2 m apart at 4 m/s: half a second a leg; pauses of a second.
  const std::vector<Vector3> points{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
  MovablePlatform* movable = Mover(points, 4, 1);
  Steps(1);
  EXPECT_EQ(At(points), 'A') << "the platform starts on the first point";
  // Where each pause began, in order, and where the platform passed without one.
  std::string pauses, passed;
  bool wasPaused = false;
  char last = 'A';
  // The first pause takes 1 s; after that each end costs 1 s of travel and 2 s of pauses, so C is
  // reached at about 2 s, A at 5, C at 8 and A at 11. At 11.5 s the first of A's two pauses is
  // still on, which is why the string closes on a single A.
  for (int i = 0; i < 575; ++i) {  // 11.5 s
    Steps(1);
    // Only the change into a pause is noted, so two pauses in a row show up as two letters only if
    // a step between them is seen unpaused.
    if (movable->IsPaused() && !wasPaused) pauses += At(points);
    wasPaused = movable->IsPaused();
    const char at = At(points);
    // A letter is added only when it differs from the last one, so waiting on a point counts once
    // and the opening A is left out.
    if (at != '-' && at != last) passed += at;
    if (at != '-') last = at;
  }
  EXPECT_EQ(pauses, "ACCAACCA") << "one pause leaving A, then two at each end";
  EXPECT_EQ(passed, "BCBABCBA");
}

TEST_F(MovablePlatformTest, EdgeCasesOfThePath) {
  struct Case {
    const char* name;
    std::vector<Vector3> points;
    float speed;
    Vector3 after;  // where the platform is after 3 s
    bool paused;
  };
  // clang-format off
  const Case cases[] = {
      {"no points: it stays",        {},                    4, {0, 5, 0}, false},
      {"speed 0: it stays on A",     {{1, 1, 1}, {5, 1, 1}}, 0, {1, 1, 1}, false},
      {"one point: paused for good", {{1, 1, 1}},            4, {1, 1, 1}, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The 0.5 s pause is over well before the 3 s are up. At speed 0 the index has moved on to the
    // second point, which is never reached, so nothing pauses again; a single point is both ends
    // at once and keeps starting new pauses.
    MovablePlatform* movable = Mover(c.points, c.speed, 0.5f);
    Steps(150);
    const Vector3 at = platform->GetTransform()->Position();
    EXPECT_NEAR(Engine::Vector::Distance(at, c.after), 0, 1e-4f);
    EXPECT_EQ(movable->IsPaused(), c.paused);
    EXPECT_FALSE(movable->CanRecord());
    // The cases share one world, so each clears away its platform and mover; the points may stay,
    // as nothing moves along them any more.
    Engine::Object::DestroyImmediate(platform);
    Engine::Object::DestroyImmediate(movable->GetGameObject());
  }
}

TEST_F(MovablePlatformTest, ThePlayersCharacterStandingOnItRidesAlong) {
  const std::vector<Vector3> points{{0, -0.2f, 0}, {0, -0.2f, 4}};
  // The 3 s pause gives the hero time to settle, jump and land before the ride, which takes 2 s
  // for 4 m at 2 m/s.
  Mover(points, 2, 3);
  Hero hero = MakeHero("Hero", {0, 0.5f, 0});
  int landings = 0;
  hero.checker->OnLandingToGround().Add([&] { ++landings; });
  ASSERT_TRUE(StepUntil([&] { return hero.movement->IsGrounded(); }, 100));
  stick->Press("jump");  // the ride starts at a landing
  ASSERT_TRUE(StepUntil([&] { return landings == 1; }, 150));
  ASSERT_EQ(At(points), 'A') << "still paused at the start";
  ASSERT_TRUE(StepUntil([&] { return At(points) == 'B'; }, 200));
  EXPECT_NEAR(hero.body->Position().z, 4, 0.2f) << "carried to the far end without a touch of the stick";
  EXPECT_TRUE(hero.movement->IsGrounded());
}

}  // namespace
}  // namespace SurfaceTesting
