/*
 * Tests how reach around a point turns into play and stop calls, and how the main starter drives
 * this frame by frame. Probes placed in the scene write the calls they get into the fixture's
 * journal, and Take empties it, so a check sees only what happened since the last one. StarterTest
 * ticks a starter by hand, while MainStarterTest adds a MainStarter and runs frames. A starter
 * collects its candidates when it is made, so objects are normally placed before it.
 */
#include "game/gameplay/Starter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/ActivityObject.h"
#include "game/gameplay/IAnimatableObject.h"
#include "game/gameplay/IResetable.h"
#include "game/gameplay/MainStarter.h"
#include "game/gameplay/ParticleStarterObject.h"
#include "game/gameplay/StarterMonoBehavior.h"

namespace Starter {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Game::Scripts::DataTypes::FloatRange;

// A level object that writes what the starters do to it in a shared journal.
class Probe : public Engine::Behaviour,
              public Game::Scripts::Level::IAnimatableObject,
              public Game::Scripts::Level::IResetable {
 public:
  Engine::Transform* Transform() override { return GetTransform(); }
  void Play() override { Note("play"); }
  void Stop() override { Note("stop"); }
  void Animate() override { Note("step"); }
  void ResetObject() override { Note("reset"); }
  bool IsCompositeObject() const override { return composite; }
  void SetIsCompositeObject(bool value) override { composite = value; }

  // Owned by the fixture. Note dereferences it, so Place sets it before any starter can reach the
  // probe.
  std::vector<std::string>* journal = nullptr;
  bool composite = false;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  // An entry is the object's name and the action, such as "Box play".
  void Note(const char* what) { journal->push_back(GetGameObject()->Name() + " " + what); }
};

class StarterTest : public ::testing::Test {
 protected:
  // Replaces the default radius of 1; reach is then a squared distance of at most 25.
  StarterTest() { point->SetRadius(5); }

  Probe* Place(const std::string& name, Vector3 position) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetPosition(position);
    auto* probe = object->AddComponent<Probe>();
    probe->journal = &journal;
    return probe;
  }
  void MovePoint(Vector3 position) { point->GetTransform()->SetPosition(position); }
  // Hands over the entries and leaves the journal empty in one step.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }

  // Declared first so that the world exists when the point's initializer creates its object, and
  // outlives the other members.
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  ::StarterPoint* point = GameObject::Create("Point")->AddComponent<::StarterPoint>();
  std::vector<std::string> journal;
};

TEST_F(StarterTest, ReachIsASphereWithItsBorderAndPlaysNearestFirstInCandidateOrderOnTies) {
  // Squared, 5.001 is about 25.01 and falls just outside, while Border's 5 gives exactly 25 and is
  // in.
  Place("Far", {0, 0, 5.001f});
  Place("Border", {0, 5, 0});
  // TieA and TieB are both at squared distance 9, so the stable sort leaves them in candidate
  // order.
  Place("TieA", {3, 0, 0});
  Place("TieB", {0, 0, -3});
  Place("Near", {1, 0, 0});
  Starter<Probe> starter(point, {0.1f, 0.5f});

  starter.TickUpdate();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Near play", "TieA play", "TieB play", "Border play"}));
  ASSERT_EQ(starter.ActualStarterObjects().size(), 4u);
  EXPECT_EQ(starter.ActualStarterObjects().front()->GetGameObject()->Name(), "Near");
}

TEST_F(StarterTest, AnObjectLeavingReachStopsOnceAndComingBackPlaysOnce) {
  Place("Box", {2, 0, 0});
  Starter<Probe> starter(point, {0.1f, 0.5f});
  // Counts the update event, which is raised on each tick even when no object enters or leaves,
  // hence 6 for six steps.
  int raised = 0;
  starter.OnUpdate().Add([&raised] { ++raised; });

  // clang-format off
  const struct { Vector3 point; std::vector<std::string> heard; } steps[] = {
      {{0, 0, 0},  {"Box play"}},
      {{1, 0, 0},  {}},
      {{20, 0, 0}, {"Box stop"}},
      {{30, 0, 0}, {}},
      {{0, 0, 0},  {"Box play"}},
      {{0, 0, 0},  {}},
  };
  // clang-format on
  for (const auto& step : steps) {
    // The box stands at x 2: with the point at 1 it stays in reach and hears nothing, at 20 it is
    // 18 away and stops, and at 30 it was already out, so no second stop follows.
    MovePoint(step.point);
    starter.TickUpdate();
    EXPECT_EQ(Take(), step.heard) << "point at x " << step.point.x;
  }
  EXPECT_EQ(raised, 6);
}

TEST_F(StarterTest, ObjectsOutOfReachAtTheFirstUpdateAreNeitherPlayedNorStopped) {
  Place("Away", {50, 0, 0});
  Starter<Probe> starter(point, {0.1f, 0.5f});
  // The first update has no earlier list to compare with, so an object outside has nothing to be
  // stopped from.
  starter.TickUpdate();
  starter.TickUpdate();
  EXPECT_TRUE(Take().empty());
}

TEST_F(StarterTest, AddedAndRemovedCandidates) {
  Probe* first = Place("First", {1, 0, 0});
  Starter<Probe> starter(point, {0.1f, 0.5f});
  // Made after the starter has collected its candidates, so it is unknown until added by hand.
  Probe* later = Place("Later", {2, 0, 0});
  starter.TickUpdate();
  EXPECT_EQ(Take(), std::vector<std::string>{"First play"}) << "objects made after the starter are no candidates";

  starter.AddStarterObject(later);
  // The second add finds the object already listed and does nothing, so the count is 2 and not 3.
  starter.AddStarterObject(later);
  EXPECT_EQ(starter.StarterObjects().size(), 2u);
  starter.TickUpdate();
  EXPECT_EQ(Take(), std::vector<std::string>{"Later play"});

  // Takes the object out of the candidates and the in-reach list alike. The next tick therefore
  // finds no trace of it in the previous list and sends no late stop.
  starter.RemoveStarterObject(first);
  EXPECT_TRUE(Take().empty()) << "removing does not stop";
  ASSERT_EQ(starter.ActualStarterObjects().size(), 1u);
  starter.TickUpdate();
  EXPECT_TRUE(Take().empty());
}

TEST_F(StarterTest, ADestroyedCandidateIsNeverInReach) {
  Probe* gone = Place("Gone", {1, 0, 0});
  Place("Kept", {2, 0, 0});
  Starter<Probe> starter(point, {0.1f, 0.5f});
  starter.TickUpdate();
  // Throws away the two play entries of the first tick.
  Take();
  // The starter's references to the object now read as null, so it is skipped both as a candidate
  // and when stopping. Its entry remains, giving 2 candidates but 1 in reach.
  Engine::Object::DestroyImmediate(gone->GetGameObject());
  starter.TickUpdate();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(starter.StarterObjects().size(), 2u);
  EXPECT_EQ(starter.ActualStarterObjects().size(), 1u);
}

TEST_F(StarterTest, AParticleEffectOutOfReachIsPausedAndStaysPausedWhenItComesBack) {
  GameObject* fountain = GameObject::Create("Fountain");
  fountain->GetTransform()->SetPosition({2, 0, 0});
  auto* particles = fountain->AddComponent<Engine::ParticleSystem>();
  fountain->AddComponent<Starters::ParticleStarterObject>();
  // Started by hand before the first tick, since the starter's play call does not resume the
  // effect, as the last check shows.
  particles->Play();
  Starter<IStarterParticleSystem> starter(point, {0.1f, 0.5f});

  starter.TickUpdate();
  EXPECT_TRUE(particles->IsPlaying());
  MovePoint({40, 0, 0});
  starter.TickUpdate();
  EXPECT_TRUE(particles->IsPaused());
  MovePoint({0, 0, 0});
  starter.TickUpdate();
  // The starter does call Play when the fountain comes back into reach, yet the particle system
  // stays paused.
  EXPECT_TRUE(particles->IsPaused());
}

TEST_F(StarterTest, AnActivityObjectIsSwitchedOffOutOfReachAndOnAgainWhenItComesBack) {
  GameObject* dancer = GameObject::Create("Dancer");
  dancer->GetTransform()->SetPosition({2, 0, 0});
  dancer->AddComponent<Implementations::ActivityObject>();
  // The dancer stays a candidate after being switched off, which is what lets the last step find
  // it and switch it on again.
  Starter<Implementations::IActivityObject> starter(point, {0.1f, 0.5f});
  // clang-format off
  const struct { Vector3 point; bool active; } steps[] = {
      {{0, 0, 0}, true}, {{40, 0, 0}, false}, {{41, 0, 0}, false}, {{1, 0, 0}, true},
  };
  // clang-format on
  for (const auto& step : steps) {
    MovePoint(step.point);
    starter.TickUpdate();
    EXPECT_EQ(dancer->ActiveSelf(), step.active) << "point at x " << step.point.x;
  }
}

// A scene starter of probes that counts the updates it hears.
class ProbeStarter : public Starters::StarterMonoBehavior<Probe> {
 public:
  // Shows how often Construct ran, as that is what calls Initialize.
  int initialized = 0;
  int heard = 0;

 protected:
  void Initialize() override { ++initialized; }
  void TickUpdate() override { ++heard; }
};

class MainStarterTest : public StarterTest {
 protected:
  // The base fixture is complete by now, so the point already exists and can be handed over.
  MainStarterTest() {
    main = GameObject::Create("Level")->AddComponent<MainStarter>();
    main->SetStarterPoint(point);
  }
  MainStarter* main;
};

TEST_F(MainStarterTest, AnimatedObjectsInReachAreSteppedOncePerFrameFromTheFrameAfterTheyArePlayed) {
  Place("Spinner", {1, 0, 0});
  Place("Distant", {100, 0, 0});
  // The first frame only plays the spinner; the steps begin with the next one, so three more
  // frames give exactly three.
  world.runtime().RunFrames(1);
  EXPECT_EQ(Take(), std::vector<std::string>{"Spinner play"});
  world.runtime().RunFrames(3);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Spinner step", "Spinner step", "Spinner step"}));
  // A lower bound, so the test still holds if the main starter runs more starters than these.
  EXPECT_GE(main->Starters().size(), 3u);
}

TEST_F(MainStarterTest, ReachFollowsWhateverThePointWasLastSetTo) {
  Place("ByCamera", {0, 30, 0});
  Place("ByHero", {10, 0, 0});
  GameObject* camera = GameObject::Create("PreviewCamera");
  GameObject* hero = GameObject::Create("Hero");
  camera->GetTransform()->SetPosition({0, 31, 0});
  hero->GetTransform()->SetPosition({9, 0, 0});
  // Far from both objects, so whatever plays later is due to SetPointTo and not to where the point
  // began.
  point->GetTransform()->SetPosition({-50, 0, 0});

  main->SetPointTo(camera->GetTransform());
  // The first frame brings ByCamera, 1 away from the camera, into reach and plays it; the second
  // steps it.
  world.runtime().RunFrames(2);
  EXPECT_EQ(point->GetTransform()->Position(), camera->GetTransform()->Position());
  EXPECT_EQ(Take(), (std::vector<std::string>{"ByCamera play", "ByCamera step"}));

  main->SetPointTo(hero->GetTransform());
  world.runtime().RunFrames(1);
  // Stepping comes before the reach is updated within a frame, so an object about to leave gets
  // one last step before its stop.
  EXPECT_EQ(Take(), (std::vector<std::string>{"ByCamera step", "ByCamera stop", "ByHero play"}));
  // Only the hero moves here; the point follows without another SetPointTo, leaving ByHero 90
  // away.
  hero->GetTransform()->SetPosition({100, 0, 0});
  world.runtime().RunFrames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"ByHero step", "ByHero stop"}));
}

TEST_F(MainStarterTest, ASceneStarterIsMadeAndRunByTheMainStarterAndHearsItOnlyWhileEnabled) {
  Place("Near", {1, 0, 0});
  auto* scene = GameObject::Create("CoinStarter")->AddComponent<ProbeStarter>();
  // Equal ends make the interval a fixed quarter of a second, so the number of updates can be
  // predicted.
  scene->SetUp(point, {0.25f, 0.25f});
  world.runtime().RunFrames(1);
  EXPECT_EQ(scene->initialized, 1);
  ASSERT_TRUE(scene->GetStarter());
  EXPECT_NE(std::find(main->Starters().begin(), main->Starters().end(), scene->GetStarter()), main->Starters().end());
  // Updates heard during the first frame are taken off the count, leaving those of the timed
  // second.
  const int before = scene->heard;
  world.runtime().RunFor(1.0f);  // four updates a quarter of a second apart
  EXPECT_EQ(scene->heard - before, 4);

  scene->SetEnabled(false);
  Take();
  // Puts the probe 49 away. The starter's in-reach list can only become empty if it keeps updating
  // without its component.
  point->GetTransform()->SetPosition({50, 0, 0});
  world.runtime().RunFor(1.0f);
  EXPECT_EQ(scene->heard - before, 4) << "a disabled scene starter hears nothing";
  EXPECT_TRUE(scene->GetStarter()->ActualStarterObjects().empty()) << "its starter still updates the reach";
}

TEST_F(MainStarterTest, ResetObjectsResetsEveryResettableObjectOfTheSceneInOrder) {
  // Both probes stand far beyond the reach of 5, so the journal holds resets only, with no play
  // entries between them.
  Place("A", {100, 0, 0});
  Place("B", {200, 0, 0});
  main->ResetObjects();
  EXPECT_TRUE(Take().empty()) << "nothing collected before the scene starts";
  world.runtime().RunFrames(1);
  main->ResetObjects();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A reset", "B reset"}));
}

}  // namespace
}  // namespace Starter
