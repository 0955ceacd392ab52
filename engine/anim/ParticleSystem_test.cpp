/*
 * Runs particle systems and trails through exact numbers of fixed frames and compares their flags,
 * counts, positions and colours with values worked out by hand. The fixture tests build effects in
 * code and step a seeded runtime. The scene tests write JSON into a test world, load it as a scene
 * and check both the settings read and the particles they produce. A burst is born in the first
 * step after Play and ages from the second, so expected ages lag the frame count by one step.
 */
#include "engine/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  // With 0.1 s frames a frame count reads as tenths of a second. The seed makes the random draws
  // repeat from run to run.
  static RuntimeOptions Options() {
    RuntimeOptions o;
    o.frameDelta = 0.1f;
    o.fixedDelta = 0.1f;
    o.seed = 7;
    return o;
  }
  // A one-second burst effect: 5 particles at its start, each living 0.5 s, no rate.
  ParticleSystem* MakeBurst(GameObject* parent = nullptr, bool loop = false) {
    auto* go = GameObject::Create("burst");
    if (parent) go->GetTransform()->SetParent(parent->GetTransform());
    // The object stays inactive while it is set up, because adding the component to an active
    // object enables it at once, and the default play-on-awake would start it before these
    // settings are in place.
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->SetPlayOnAwake(false);
    ps->SetDuration(1);
    ps->SetLoop(loop);
    ps->SetRateOverTime(0);
    ps->SetBursts({{0, 5}});
    ps->SetStartLifetime(0.5f);
    go->SetActive(true);
    return ps;
  }
  // gtest builds a new fixture for each test, so each starts with its own runtime and the same
  // seed.
  Runtime runtime{Options()};
};

// The whole visible state of a system, compared in one go so that a failing row shows all five
// values together.
struct Flags {
  bool playing, emitting, paused, alive;
  int count;
  bool operator==(const Flags&) const = default;
};
Flags Read(const ParticleSystem* p) {
  return {p->IsPlaying(), p->IsEmitting(), p->IsPaused(), p->IsAlive(), p->ParticleCount()};
}
// gtest finds this by argument-dependent lookup and prints the fields by name; it must stay in the
// same namespace as Flags.
std::ostream& operator<<(std::ostream& os, const Flags& f) {
  return os << "playing " << f.playing << " emitting " << f.emitting << " paused " << f.paused << " alive " << f.alive
            << " count " << f.count;
}

TEST_F(ParticleSystemTest, FlagsFollowPlayStopPauseAndTheEndOfTheEffect) {
  // act runs first, then the given number of frames, then the flags are read. With 0 frames the
  // state is read straight after act.
  struct Row {
    const char* what;
    std::function<void(ParticleSystem*)> act;
    int frames;
    Flags expected;
  };
  // After Play the burst appears in frame 1 and is 0.5 s old in frame 6, so it is gone while
  // emission still has time to run; by frame 11 the 1 s duration is over too. Rows that call
  // Advance themselves fire the burst before the frames are counted, so 5 frames are enough for it
  // to die.
  const std::vector<Row> rows = {
      // clang-format off
      {"stopped at first", [](ParticleSystem*) {}, 1, {false, false, false, false, 0}},
      {"play bursts", [](ParticleSystem* p) { p->Play(); }, 1, {true, true, false, true, 5}},
      {"burst particles die, emission goes on", [](ParticleSystem* p) { p->Play(); }, 6, {true, true, false, true, 0}},
      {"non-looping ends after its duration", [](ParticleSystem* p) { p->Play(); }, 11, {false, false, false, false, 0}},
      {"stop emitting lets particles live", [](ParticleSystem* p) { p->Play(); p->Advance(0.1f); p->Stop(); },
       1, {true, false, false, true, 5}},
      {"stop emitting then particles die", [](ParticleSystem* p) { p->Play(); p->Advance(0.1f); p->Stop(); },
       5, {false, false, false, false, 0}},
      {"stop and clear", [](ParticleSystem* p) {
         p->Play();
         // Play alone creates no particles. This step fires the burst, so the clear has something
         // to remove and the expected count of 0 means something.
         p->Advance(0.1f);
         p->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
       }, 1, {false, false, false, false, 0}},
      {"pause freezes", [](ParticleSystem* p) { p->Play(); p->Advance(0.1f); p->Pause(); }, 20,
       {false, false, true, true, 5}},
      {"emit while stopped", [](ParticleSystem* p) { p->Emit(3); }, 1, {false, false, false, true, 3}},
      {"clear empties", [](ParticleSystem* p) { p->Play(); p->Advance(0.1f); p->Clear(); }, 0, {true, true, false, true, 0}},
      // clang-format on
  };
  // Each row gets its own system, destroyed at the end of the row so that it does not go on
  // running during the later ones.
  for (const auto& row : rows) {
    ParticleSystem* ps = MakeBurst();
    row.act(ps);
    runtime.RunFrames(row.frames);
    EXPECT_EQ(Read(ps), row.expected) << row.what;
    Object::DestroyImmediate(ps->GetGameObject());
  }
}

// Time stands at 0.3 s through the three paused frames and reaches 0.4 s one step after resuming.
// The burst is then 0.3 s old, short of its 0.5 s life, so a count of 10 would reveal a restart
// and 0 would reveal ageing while paused.
TEST_F(ParticleSystemTest, PlayResumesAPausedSystemWithoutRestarting) {
  ParticleSystem* ps = MakeBurst();
  ps->Play();
  runtime.RunFrames(3);
  ps->Pause();
  runtime.RunFrames(3);
  ps->Play();
  EXPECT_NEAR(ps->Time(), 0.3f, 1e-5);
  runtime.Step();
  EXPECT_NEAR(ps->Time(), 0.4f, 1e-5);
  EXPECT_EQ(ps->ParticleCount(), 5) << "no second burst on resume";
}

// The first burst is dead by frame 6. The cycle wraps in frame 10 and fires again, those particles
// die by frame 15, and frame 20 brings the third burst.
TEST_F(ParticleSystemTest, LoopingRepeatsBurstsEveryCycle) {
  ParticleSystem* ps = MakeBurst(nullptr, true);
  ps->Play();
  runtime.RunFrames(10);  // the second cycle starts in the 10th frame
  EXPECT_EQ(ps->ParticleCount(), 5);
  EXPECT_TRUE(ps->IsEmitting());
  runtime.RunFrames(5);
  EXPECT_EQ(ps->ParticleCount(), 0);
  runtime.RunFrames(5);
  EXPECT_EQ(ps->ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, RateEmitsWholeParticlesOverTime) {
  ParticleSystem* ps = MakeBurst(nullptr, true);
  // Without the burst, the rate is the sole source of particles.
  ps->SetBursts({});
  ps->SetRateOverTime(25);  // 2.5 per frame
  // Far longer than the 0.8 s simulated here, so no death disturbs the counts.
  ps->SetStartLifetime(10);
  ps->Play();
  // Four frames at 2.5 give exactly 10 only if the half particle left over from one frame is
  // carried into the next; dropping it would give 8.
  runtime.RunFrames(4);
  EXPECT_EQ(ps->ParticleCount(), 10);
  // The cap is lowered while the system runs. Another four frames would bring the total to 20
  // without it.
  ps->SetMaxParticles(12);
  runtime.RunFrames(4);
  EXPECT_EQ(ps->ParticleCount(), 12) << "the cap holds";
}

TEST_F(ParticleSystemTest, WithChildrenReachesDescendants) {
  ParticleSystem* parent = MakeBurst();
  ParticleSystem* child = MakeBurst(parent->GetGameObject());
  parent->Play(false);
  EXPECT_FALSE(child->IsPlaying());
  // The parent is already playing, yet the call must still reach the child.
  parent->Play();
  EXPECT_TRUE(child->IsPlaying());
  runtime.Step();
  // Only the parent stops emitting. Six frames later its burst has died and it is no longer alive.
  // The child, 0.7 s into its 1 s duration, has lost its particles as well, so emission alone
  // keeps it alive.
  parent->Stop(false);
  runtime.RunFrames(6);
  EXPECT_FALSE(parent->IsAlive(false));
  EXPECT_TRUE(parent->IsAlive(true)) << "the child still emits";
  parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndDeactivation) {
  auto* go = GameObject::Create("fx");
  auto* ps = go->AddComponent<ParticleSystem>();
  // Checked before any frame runs: adding the component to an active object enables it
  // immediately, and enabling starts it.
  EXPECT_TRUE(ps->IsPlaying()) << "play-on-awake is the default";
  runtime.RunFrames(2);
  EXPECT_GT(ps->ParticleCount(), 0);
  // Deactivating the object disables the component, which must clear the particles as well as stop
  // emission.
  go->SetActive(false);
  EXPECT_TRUE(ps->IsStopped());
  EXPECT_EQ(ps->ParticleCount(), 0);
}

// After five frames the particle is 0.4 s into a 1 s life: at 2 m/s it has gone 0.8 m, and alpha
// and size, both falling linearly from 1 to 0, stand at 0.6.
TEST_F(ParticleSystemTest, ParticlesMoveAgeAndTakeOverLifetimeValues) {
  ParticleSystem* ps = MakeBurst();
  ps->SetStartSpeed(2);
  ps->SetShapeAngle(0);  // straight along forward (+Z)
  ps->SetStartLifetime(1);
  ps->SetStartColor(Color::Red());
  // Keys here are value first, then time. The white colour keys multiply the red start colour by
  // one, so red must stay exactly 1 while alpha fades.
  ps->SetColorOverLifetime(Gradient({{Color::White(), 0}, {Color::White(), 1}}, {{1, 0}, {0, 1}}));
  ps->SetSizeOverLifetime(AnimationCurve::Linear(0, 1, 1, 0));
  ps->Play();
  runtime.RunFrames(5);
  const Particle& p = ps->Particles().at(0);
  EXPECT_NEAR(p.position.z, 0.8f, 1e-4);  // emitted in the first frame, moved in the next four
  EXPECT_NEAR(p.age, 0.4f, 1e-5);
  EXPECT_NEAR(p.color.a, 0.6f, 1e-4);
  EXPECT_EQ(p.color.r, 1.0f);
  EXPECT_NEAR(p.size, 0.6f, 1e-4);
}

TEST_F(ParticleSystemTest, TimeScaleStopsAndUnscaledKeepsSimulating) {
  ParticleSystem* scaled = MakeBurst();
  ParticleSystem* unscaled = MakeBurst();
  unscaled->SetUseUnscaledTime(true);
  scaled->Play();
  unscaled->Play();
  // Set before the first frame, so the scaled system must stay at exactly 0, while the unscaled
  // one gathers three frames of 0.1 s.
  Time::SetTimeScale(0);
  runtime.RunFrames(3);
  EXPECT_EQ(scaled->Time(), 0.0f);
  EXPECT_NEAR(unscaled->Time(), 0.3f, 1e-5);
}

TEST_F(ParticleSystemTest, TrailKeepsRecentPointsAndNarrowsToTheTail) {
  auto* go = GameObject::Create("runner");
  auto* trail = go->AddComponent<TrailRenderer>();
  // This falls between multiples of the 0.1 s frame, so no point's age lands right on the limit,
  // where rounding would decide whether it survives.
  trail->SetTime(0.35f);
  trail->SetMinVertexDistance(0.5f);
  trail->SetStartWidth(1);
  trail->SetEndWidth(0);
  for (int i = 0; i < 6; ++i) {
    go->GetTransform()->SetPosition({i * 0.3f, 0, 0});  // 0.3 m a frame: every other frame adds a point
    runtime.Step();
  }
  // Points at 0, 0.6 and 1.2 m were made in frames 1, 3 and 5; the first is 0.5 s old and gone.
  ASSERT_EQ(trail->PositionCount(), 2);
  EXPECT_NEAR(trail->Points()[0].position.x, 0.6f, 1e-5);
  // The point at 1.2 m is 0.1 s old, giving a width of about 0.71; the one at 0.6 m is 0.3 s old,
  // giving about 0.14.
  EXPECT_NEAR(trail->WidthAt(1), 1.0f - 0.1f / 0.35f, 1e-5) << "width falls with a point's age";
  EXPECT_LT(trail->WidthAt(0), trail->WidthAt(1));
  // With no new points, the remaining two are 0.5 s and 0.7 s old after four frames, both past the
  // 0.35 s limit.
  trail->SetEmitting(false);
  runtime.RunFrames(4);
  EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(ParticleSystemTest, LocalSpaceCarriesParticlesWithTheObjectAndWorldSpaceLeavesThem) {
  struct Row {
    ParticleSystemSimulationSpace space;
    Vector3 expected;  // of a particle flying forward at 1 m/s, after the object moves and turns
  };
  // After 0.1 s the particle is 0.1 m ahead (+Z). The object then moves to x = 2 and turns
  // 90 degrees about Y: a local particle is now 0.1 m along +X from it, flying along +X.
  const Row rows[] = {{ParticleSystemSimulationSpace::Local, {2.2f, 0, 0}},
                      {ParticleSystemSimulationSpace::World, {0, 0, 0.2f}}};
  for (const Row& row : rows) {
    ParticleSystem* ps = MakeBurst();
    ps->SetSimulationSpace(row.space);
    ps->SetShapeAngle(0);
    ps->SetStartSpeed(1);
    ps->SetStartLifetime(10);
    // Emit works on a system that was never played, so the configured burst stays out of the way
    // and this is the only particle.
    ps->Emit(1);
    // This step takes the particle to z = 0.1 and leaves the object's pose from before the move,
    // against which Local space measures the change.
    runtime.Step();
    ps->GetTransform()->SetPosition({2, 0, 0});
    ps->GetTransform()->SetRotation(glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)));
    // In Local space the particle is carried to x = 2.1 and then flies 0.1 m along its turned
    // velocity to 2.2. In World space it simply continues from z = 0.1 to 0.2.
    runtime.Step();
    ASSERT_EQ(ps->ParticleCount(), 1);
    const Vector3 at = ps->Particles()[0].position;
    EXPECT_NEAR(glm::length(at - row.expected), 0, 1e-4f)
        << EnumNames<ParticleSystemSimulationSpace>::Name(row.space) << ": " << at.x << ", " << at.y << ", " << at.z;
    GameObject::DestroyImmediate(ps->GetGameObject());
  }
}

TEST(ParticleSceneFile, ScenesPlaceParticleSystemsAndTrailsWithTheirSettings) {
  Testing::TestWorld world;
  // Sparks uses the accepted spellings: a range as a pair or as min and max, a single number, and
  // colours as hex text or arrays. Glow mixes usable values with a negative duration, text for a
  // number and an unknown enum name.
  world.WriteData("scenes/Effects.json", R"({"objects": [
    {"name": "Sparks", "components": [{"type": "ParticleSystem", "duration": 2, "loop": false, "playOnAwake": false,
      "startLifetime": [0.5, 1.5], "startSpeed": 3, "startSize": {"min": 0.1, "max": 0.2},
      "startColor": ["#FF0000", [0, 0, 1]], "maxParticles": 50, "gravityModifier": 0.5, "simulationSpeed": 2,
      "useUnscaledTime": true, "simulationSpace": "Local", "rateOverTime": 0, "shapeAngle": 10,
      "bursts": [{"time": 0, "count": 7}, {"time": 1, "count": 3}]}]},
    {"name": "Glow", "components": [{"type": "ParticleSystem", "startColor": [1, 1, 0, 0.5], "duration": -1,
      "maxParticles": "many", "simulationSpace": "Nowhere"}]},
    {"name": "Streak", "components": [{"type": "TrailRenderer", "time": 0.75, "minVertexDistance": 0.05,
      "startWidth": 0.4, "endWidth": 0.1, "widthMultiplier": 2, "startColor": [1, 1, 1], "endColor": [1, 1, 1, 0],
      "emitting": false}]}]})");
  // Created before the load so that it catches the messages logged during it.
  Testing::LogCapture log;
  ASSERT_NE(SceneManager::LoadSceneNow("Effects"), nullptr);

  const auto* sparks = GameObject::Find("Sparks")->GetComponent<ParticleSystem>();
  ASSERT_NE(sparks, nullptr);
  EXPECT_FLOAT_EQ(sparks->Duration(), 2);
  EXPECT_FALSE(sparks->Loop());
  EXPECT_FALSE(sparks->PlayOnAwake());
  EXPECT_TRUE(sparks->IsStopped()) << "not played on awake";
  EXPECT_FLOAT_EQ(sparks->StartLifetime().min, 0.5f);
  EXPECT_FLOAT_EQ(sparks->StartLifetime().max, 1.5f);
  // A single number fills both ends of the range, so each pick gives the same value.
  EXPECT_FLOAT_EQ(sparks->StartSpeed().min, 3);
  EXPECT_FLOAT_EQ(sparks->StartSpeed().max, 3);
  EXPECT_FLOAT_EQ(sparks->StartSize().max, 0.2f);
  EXPECT_EQ(sparks->StartColor().mode, MinMaxGradient::Mode::TwoColors);
  EXPECT_EQ(sparks->StartColor().colorMin, Color::Red());
  EXPECT_EQ(sparks->StartColor().colorMax, Color::Blue());
  EXPECT_EQ(sparks->MaxParticles(), 50);
  EXPECT_FLOAT_EQ(sparks->GravityModifier(), 0.5f);
  EXPECT_FLOAT_EQ(sparks->SimulationSpeed(), 2);
  EXPECT_TRUE(sparks->UseUnscaledTime());
  EXPECT_EQ(sparks->SimulationSpace(), ParticleSystemSimulationSpace::Local);
  EXPECT_FLOAT_EQ(sparks->RateOverTime(), 0);
  EXPECT_FLOAT_EQ(sparks->ShapeAngle(), 10);
  ASSERT_EQ(sparks->Bursts().size(), 2u);
  EXPECT_EQ(sparks->Bursts()[1].count, 3);
  EXPECT_FLOAT_EQ(sparks->Bursts()[1].time, 1);

  // Bad values are reported and leave the defaults; setters still clamp what files give.
  const auto* glow = GameObject::Find("Glow")->GetComponent<ParticleSystem>();
  EXPECT_EQ(glow->StartColor().mode, MinMaxGradient::Mode::Color);
  EXPECT_EQ(glow->StartColor().Color(), (Color{1, 1, 0, 0.5f}));
  // The file's -1 is a valid number, so it reaches SetDuration, which raises it to the 0.05 s
  // minimum instead of leaving the default of 5.
  EXPECT_FLOAT_EQ(glow->Duration(), 0.05f);
  EXPECT_EQ(glow->MaxParticles(), 1000);
  EXPECT_EQ(glow->SimulationSpace(), ParticleSystemSimulationSpace::World);
  EXPECT_TRUE(log.Contains("expected a number"));
  EXPECT_TRUE(log.Contains("Nowhere"));
  EXPECT_TRUE(glow->IsPlaying()) << "plays on awake by default";

  const auto* streak = GameObject::Find("Streak")->GetComponent<TrailRenderer>();
  ASSERT_NE(streak, nullptr);
  EXPECT_FLOAT_EQ(streak->Time(), 0.75f);
  EXPECT_FLOAT_EQ(streak->MinVertexDistance(), 0.05f);
  EXPECT_FLOAT_EQ(streak->WidthAt(0), 0.8f) << "start width times the multiplier";
  EXPECT_EQ(streak->StartColor(), Color::White());
  EXPECT_EQ(streak->EndColor(), (Color{1, 1, 1, 0}));
  EXPECT_FALSE(streak->Emitting());

  // The loaded effect runs: its burst of seven at the start of the cycle.
  GameObject::Find("Sparks")->GetComponent<ParticleSystem>()->Play();
  world.runtime().Step();
  // The second burst is due 1 s into the cycle, so its three particles are not yet in the count.
  EXPECT_EQ(sparks->ParticleCount(), 7);
}

TEST(ParticleSceneFile, CurvesAndGradientsFromTheFileShapeParticlesAndTrailsOverTheirLives) {
  RuntimeOptions options;
  // Four frames of 0.25 s show the particles at ages 0, 0.25, 0.5 and 0.75 s, all within their 1 s
  // life.
  options.frameDelta = 0.25f;
  options.seed = 3;
  Testing::TestWorld world(options);
  // Keys in the file are time first, then value, the reverse of the order used when a Gradient is
  // built in code.
  world.WriteData("scenes/Fade.json", R"({"objects": [
    {"name": "Puff", "components": [{"type": "ParticleSystem", "duration": 1, "loop": false, "rateOverTime": 0,
      "bursts": [{"time": 0, "count": 4}], "startLifetime": 1, "startSpeed": 0, "startSize": 2,
      "startColor": {"gradient": {"colorKeys": [[0, "#FF0000"], [1, "#0000FF"]]}},
      "colorOverLifetime": {"colorKeys": [[0, "#FFFFFF"], [1, [0.5, 0.5, 0.5]]], "alphaKeys": [[0, 1], [1, 0]]},
      "sizeOverLifetime": [[0, 1], [1, 0.5]]}]},
    {"name": "Broken", "components": [{"type": "ParticleSystem", "colorOverLifetime": {"colorKeys": 3},
      "sizeOverLifetime": "big"}]},
    {"name": "Streak", "components": [{"type": "TrailRenderer", "widthCurve": [[0, 1], [1, 0]],
      "colorGradient": {"colorKeys": [[0, "#00FFFF"], [1, "#FF00FF"]], "alphaKeys": [[0, 1], [1, 0]]}}]}]})");
  Testing::LogCapture log;
  ASSERT_NE(SceneManager::LoadSceneNow("Fade"), nullptr);
  const auto* puff = GameObject::Find("Puff")->GetComponent<ParticleSystem>();

  std::vector<float> agesSeen;
  for (int frame = 0; frame < 4; ++frame) {
    world.runtime().Step();
    ASSERT_EQ(puff->ParticleCount(), 4) << "frame " << frame;
    for (const Particle& p : puff->Particles()) {
      // Started somewhere between red and blue; fading to half grey and transparent.
      EXPECT_NEAR(p.startColor.r + p.startColor.b, 1, 1e-4f);
      EXPECT_EQ(p.startColor.g, 0);
      const float life = p.age / p.lifetime;
      // At age 0.5 s alpha is 0.5, the colour channels are at 0.75 of their start values, and the
      // size is 2 * 0.75 = 1.5.
      EXPECT_NEAR(p.color.a, 1 - life, 1e-4f) << "age " << p.age;
      EXPECT_NEAR(p.color.r, p.startColor.r * (1 - 0.5f * life), 1e-4f) << "age " << p.age;
      EXPECT_NEAR(p.color.b, p.startColor.b * (1 - 0.5f * life), 1e-4f) << "age " << p.age;
      EXPECT_NEAR(p.size, 2 * (1 - 0.5f * life), 1e-4f) << "age " << p.age;
    }
    agesSeen.push_back(puff->Particles().front().age);
  }
  EXPECT_EQ(agesSeen.size(), 4u);
  // Guards the loop above: if the particles had stayed young, its checks would pass without
  // testing much of the fade.
  EXPECT_GT(agesSeen.back(), 0.5f) << "checked late in life, nearly transparent";
  EXPECT_NE(puff->Particles().front().startColor, puff->Particles().back().startColor)
      << "random points of the gradient";

  // Rejected curves leave the start values alone.
  const auto* broken = GameObject::Find("Broken")->GetComponent<ParticleSystem>();
  EXPECT_FALSE(broken->ColorOverLifetime().has_value());
  EXPECT_FALSE(broken->SizeOverLifetime().has_value());
  EXPECT_TRUE(log.Contains("bad gradient: colorKeys must be an array"));
  EXPECT_TRUE(log.Contains("bad curve: expected a number"));

  const auto* streak = GameObject::Find("Streak")->GetComponent<TrailRenderer>();
  ASSERT_TRUE(streak->WidthCurve().has_value());
  EXPECT_FLOAT_EQ(streak->WidthCurve()->Evaluate(0.25f), 0.75f);
  // The ends of the gradient supply these: cyan with alpha 1 at time 0, magenta with alpha 0 at
  // time 1.
  EXPECT_EQ(streak->StartColor(), (Color{0, 1, 1, 1}));
  EXPECT_EQ(streak->EndColor(), (Color{1, 0, 1, 0}));

  // The settings as written apply to a fresh object the same way, unset curves included.
  const TypeInfo* type = TypeRegistry::Find("ParticleSystem");
  // Puff has both over-lifetime settings and Broken has neither, so the round trip through Write
  // and Apply covers set and unset values.
  for (const ParticleSystem* source : {puff, broken}) {
    auto* copy = GameObject::Create("copy")->AddComponent<ParticleSystem>();
    // Given a gradient up front, the copy matches Broken only if applying an unset value actually
    // removes what was there.
    copy->SetColorOverLifetime(Gradient());
    LoadContext ctx("copy");
    // Drops the errors logged for Broken during the load, so that any line found below comes from
    // Apply.
    log.Clear();
    type->Apply(*copy, type->Write(*source), ctx);
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_EQ(copy->StartColor().mode, source->StartColor().mode);
    ASSERT_EQ(copy->ColorOverLifetime().has_value(), source->ColorOverLifetime().has_value());
    ASSERT_EQ(copy->SizeOverLifetime().has_value(), source->SizeOverLifetime().has_value());
    // Broken has neither setting, and dereferencing an empty optional below would be undefined
    // behaviour.
    if (!source->ColorOverLifetime()) continue;
    EXPECT_EQ(copy->ColorOverLifetime()->Evaluate(0.5f), source->ColorOverLifetime()->Evaluate(0.5f));
    EXPECT_EQ(copy->SizeOverLifetime()->Evaluate(0.5f), source->SizeOverLifetime()->Evaluate(0.5f));
  }
}

}  // namespace
