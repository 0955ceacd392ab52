/*
 * Drives the tween components frame by frame in a test world and compares the transforms, colours
 * and events they produce with values worked out by hand. Most tests build a component through
 * Linear, which leaves playing to the test, or through Place, which fills the fields before the
 * object becomes active. RunTo then advances the simulated time to a sample point, where linear
 * easing makes the expected value a plain proportion. Later tests cover the sequencer, the
 * floating and shop components, and a target field that is not set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/game/Tweens/DoFade.h"
#include "framework/game/Tweens/DoFadeMultiple.h"
#include "framework/game/Tweens/DoMove.h"
#include "framework/game/Tweens/DoPunchScale.h"
#include "framework/game/Tweens/DoRotate.h"
#include "framework/game/Tweens/DoScale.h"
#include "framework/game/Tweens/FloatingTransform.h"
#include "framework/game/Tweens/MoveToTweenAnimation.h"
#include "framework/game/Tweens/ShopEffectManager.h"
#include "framework/game/Tweens/ShopEffectScript.h"
#include "framework/game/Tweens/TweenSequencer.h"

namespace {

using Engine::Vector3;
using Roamfield::Components::Tweens::FloatingTransform;
using Roamfield::Components::Tweens::FloatingType;

// The frame length RunTo counts with; it has to match the step the test world advances per frame,
// or the sample times would drift.
constexpr float kFrame = 1.0f / 60.0f;

class TweenComponents : public ::testing::Test {
 protected:
  Engine::Testing::TestWorld world;
  // Counts only the time advanced through RunTo. After frames run directly on the runtime, a test
  // has to pass RunTo a time relative to now.
  float now = 0;

  // Goes to an absolute time by running the number of frames nearest to the remaining span: from 0
  // to 0.55 s is 33 frames. The time must not lie before now.
  void RunTo(float seconds) {
    int frames = static_cast<int>((seconds - now) / kFrame + 0.5f);
    world.runtime().RunFrames(frames);
    // Adds the frames really run, not the time asked for, so a rounding error is corrected by the
    // next call instead of piling up.
    now += frames * kFrame;
  }
  Engine::Transform* Box(const std::string& name, Vector3 position = {0, 0, 0}) {
    auto* t = Engine::GameObject::Create(name)->GetTransform();
    t->SetLocalPosition(position);
    return t;
  }
  // Fields in place before the creation callbacks run, as when a data file places it.
  template <typename T>
  T* Place(const std::function<void(T&)>& setup, Engine::Transform* parent = nullptr) {
    auto* go = Engine::GameObject::Create("animated");
    if (parent) go->GetTransform()->SetParent(parent, false);
    // The object is inactive while the component is added, which holds the creation callbacks back
    // until SetActive(true), after setup has run.
    go->SetActive(false);
    T* component = go->AddComponent<T>();
    setup(*component);
    go->SetActive(true);
    return component;
  }
  template <typename T>
  T* Linear(float duration) {
    // The object's name is part of the error text that the missing-target test expects.
    auto* c = Engine::GameObject::Create("animation")->AddComponent<T>();
    c->_settings = TweenSettings(duration, 0, Engine::Ease::Linear);
    return c;
  }
};

// Five components take turns on one target. Each row plays for 1 s and reads one number: the scale
// row goes from 1 to 3, so it reads 2 halfway, and the rotation row reads 45 of 90 degrees.
TEST_F(TweenComponents, EachVariantAnimatesItsTargetToItsValue) {
  Engine::Transform* target = Box("target", {1, 0, 0});
  Engine::Transform* destination = Box("destination", {0, 3, 0});
  auto* sprite = target->GetGameObject()->AddComponent<Engine::SpriteRenderer>();
  struct Case {
    const char* name;
    std::function<TweenAnimation*()> make;
    std::function<float()> read;
    float half, end;
  };
  const std::vector<Case> cases = {
      {"DoFade",
       [&] {
         auto* c = Linear<DoFade>(1);
         c->_target = sprite;
         c->_value = 0;
         return c;
       },
       [&] { return sprite->GetColor().a; }, 0.5f, 0},
      {"DoMove local",
       [&] {
         auto* c = Linear<DoMove>(1);
         c->_target = target;
         c->_destination = destination;
         return c;
       },
       [&] { return target->LocalPosition().y; }, 1.5f, 3},
      {"DoScale",
       [&] {
         auto* c = Linear<DoScale>(1);
         c->_target = target;
         c->_value = 3;
         return c;
       },
       [&] { return target->LocalScale().x; }, 2, 3},
      {"DoRotate",
       [&] {
         auto* c = Linear<DoRotate>(1);
         c->_target = target;
         c->_value = {0, 0, 90};
         return c;
       },
       [&] { return target->EulerAngles().z; }, 45, 90},
      {"MoveToTweenAnimation",
       [&] {
         // This row reads world x, which goes from 1 to the destination's 0; the DoMove row reads
         // local y, from 0 to 3.
         auto* c = Linear<MoveToTweenAnimation>(1);
         c->_target = target;
         c->_destination = destination;
         return c;
       },
       [&] { return target->Position().x; }, 0.5f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share the target, so its state goes back to the start values; otherwise a row would
    // begin where the last one ended.
    target->SetLocalPosition({1, 0, 0});
    target->SetLocalScale({1, 1, 1});
    target->SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    sprite->SetColor(Engine::Color::White());
    c.make()->Play();
    RunTo(now + 0.5f);
    EXPECT_NEAR(c.read(), c.half, 0.02f);
    // Together the two runs pass the 1 s duration by three frames, so the end value can be held to
    // a much tighter tolerance.
    RunTo(now + 0.55f);
    EXPECT_NEAR(c.read(), c.end, 1e-3f);
  }
}

// Duration counts the loops but not the delay: 3 loops of 0.5 s give 1.5 s, and the delay is
// reported apart. MoveToTweenAnimation takes the delay from its settings but not the loops.
TEST_F(TweenComponents, SettingsGiveDelayAndLoopsButMoveToMovesOnce) {
  Engine::Transform* target = Box("target");
  Engine::Transform* destination = Box("destination", {0, 1, 0});
  auto* move = Linear<DoMove>(0.5f);
  move->_target = target;
  move->_destination = destination;
  move->_settings.delay = 0.5f;
  move->_settings.loops = 3;
  Engine::Tween looped = move->Play();
  EXPECT_FLOAT_EQ(looped.Duration(), 1.5f);
  EXPECT_FLOAT_EQ(looped.Delay(), 0.5f);

  auto* moveTo = Linear<MoveToTweenAnimation>(0.5f);
  moveTo->_target = target;
  moveTo->_destination = destination;
  moveTo->_settings.loops = 3;
  moveTo->_settings.delay = 0.25f;
  Engine::Tween once = moveTo->Play();
  EXPECT_EQ(once.Loops(), 1);
  EXPECT_FLOAT_EQ(once.Delay(), 0.25f);
}

// Samples the 0.5 s punch early, where the scale must exceed 1.05, and again 0.05 s after its end.
TEST_F(TweenComponents, PunchScaleSpringsBackToItsScale) {
  Engine::Transform* target = Box("target");
  auto* punch = Linear<DoPunchScale>(0.5f);
  punch->_target = target;
  punch->Play();
  RunTo(0.1f);
  EXPECT_GT(target->LocalScale().x, 1.05f);
  RunTo(0.55f);
  EXPECT_NEAR(target->LocalScale().x, 1, 1e-3f);
}

// A linear scale from 1 to 2 stands at 1.5 after 0.5 s. It must hold that through the disabled
// second and gain only 0.25 in the quarter second after enabling, so the paused time is not caught
// up.
TEST_F(TweenComponents, AutoPlayedTweenPausesWhileDisabledAndResumesWhereItStopped) {
  Engine::Transform* target = Box("target");
  auto* scale = Place<DoScale>([&](DoScale& c) {
    c._settings = TweenSettings(1, 0, Engine::Ease::Linear);
    c._playOnAwake = true;
    c._target = target;
    c._value = 2;
  });
  RunTo(0.5f);
  float reached = target->LocalScale().x;
  EXPECT_NEAR(reached, 1.5f, 0.02f);
  scale->SetEnabled(false);
  RunTo(1.5f);
  EXPECT_FLOAT_EQ(target->LocalScale().x, reached);
  scale->SetEnabled(true);
  RunTo(1.75f);
  EXPECT_NEAR(target->LocalScale().x, reached + 0.25f, 0.02f);
  // Keeps a copy of the handle, because the component holding the original is destroyed next and
  // the tween's state is still checked afterwards.
  Engine::Tween internal = scale->InternalTween();
  Engine::Object::Destroy(scale->GetGameObject());
  world.runtime().RunFrames(1);
  EXPECT_FALSE(internal.IsActive());
}

TEST_F(TweenComponents, PlayImmediateEndsAtOnceAndPlayWithCallbackKeepsTheTweensOwn) {
  Engine::Transform* target = Box("target");
  auto* scale = Linear<DoScale>(1);
  scale->_target = target;
  scale->_value = 2;
  scale->PlayImmediate();
  EXPECT_FLOAT_EQ(target->LocalScale().x, 2);

  // The callback given to Play runs after the tween's own completion callback.
  std::vector<std::string> calls;
  // Sets a completion callback of its own inside Play, so that the overload taking a callback has
  // one to preserve.
  struct Chained : DoScale {
    std::vector<std::string>* calls = nullptr;
    Engine::Tween Play() override {
      return DoScale::Play().OnComplete([this] { calls->push_back("own"); });
    }
  };
  auto* chained = Engine::GameObject::Create("chained")->AddComponent<Chained>();
  chained->_settings = TweenSettings(0.2f, 0, Engine::Ease::Linear);
  chained->_target = target;
  chained->calls = &calls;
  // The qualifier is needed because the Play override in Chained hides the base overload that
  // takes a callback.
  chained->TweenAnimation::Play([&] { calls.push_back("added"); });
  chained->TweenAnimation::Play(nullptr);  // a missing callback is skipped
  RunTo(now + 1.1f);
  // The first call gives "own" and "added"; the last "own" comes from the call with the null
  // callback.
  EXPECT_EQ(calls, (std::vector<std::string>{"own", "added", "own"}));
}

// With the bug the settings were applied to every fade as well as to the sequence: the delay
// came twice and the loops multiplied.
TEST_F(TweenComponents, FadeMultipleAppliesItsSettingsOnceToTheWholeGroup) {
  auto* a = Engine::GameObject::Create("a")->AddComponent<Engine::SpriteRenderer>();
  auto* b = Engine::GameObject::Create("b")->AddComponent<Engine::SpriteRenderer>();
  auto* fade = Engine::GameObject::Create("fade")->AddComponent<DoFadeMultiple>();
  fade->_settings = TweenSettings(1, 0.5f, Engine::Ease::Linear);
  // Two loops of 1 s make the 2 s duration expected below; the 0.5 s delay is not part of it.
  fade->_settings.loops = 2;
  fade->_targets = {a, b};
  Engine::Tween tween = fade->Play();
  EXPECT_FLOAT_EQ(tween.Duration(), 2);
  struct Sample {
    float time, alpha;
  };
  // The loops begin at 0.5 s and 1.5 s. At 1.75 s the second is a quarter through, so alpha is
  // 0.75; at 2.25 s it is three quarters through, so alpha is 0.25.
  for (const Sample& s : {Sample{0.5f, 1}, Sample{1.0f, 0.5f}, Sample{1.75f, 0.75f}, Sample{2.25f, 0.25f}}) {
    RunTo(s.time);
    SCOPED_TRACE("at " + std::to_string(s.time));
    EXPECT_NEAR(a->GetColor().a, s.alpha, 0.02f);
    EXPECT_NEAR(b->GetColor().a, s.alpha, 0.02f);
  }
  RunTo(2.6f);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_NEAR(a->GetColor().a, 0, 1e-4f);
}

// On the timeline, a scales from 0 to 0.5 s, the second item's pause lasts until 1 s, and then b
// and c scale together until 1.5 s, because Join starts c along with b.
TEST_F(TweenComponents, SequencerPlaysItsItemsInOrderAndReportsStartAndEnd) {
  Engine::Transform* ta = Box("a");
  Engine::Transform* tb = Box("b");
  Engine::Transform* tc = Box("c");
  auto scaleOf = [&](Engine::Transform* t) {
    auto* c = Linear<DoScale>(0.5f);
    c->_target = t;
    c->_value = 2;
    return c;
  };
  auto* sequencer = Engine::GameObject::Create("sequencer")->AddComponent<TweenSequencer>();
  // The zero duration does not shorten the sequence: its length comes from the items, and applying
  // settings passes on only ease, delay and loops.
  sequencer->_settings = TweenSettings(0, 0, Engine::Ease::Linear);
  sequencer->_items = {{CombineType::Append, scaleOf(ta), 0},
                       {CombineType::Append, scaleOf(tb), 0.5f},
                       {CombineType::Join, scaleOf(tc), 0}};
  std::vector<std::string> events;
  sequencer->OnPlayed().Add([&] { events.push_back("played"); });
  sequencer->OnCompleted().Add([&] { events.push_back("completed"); });
  sequencer->PlayWithoutReturn();
  EXPECT_EQ(events, std::vector<std::string>{"played"});
  struct Sample {
    float time, a, b, c;
  };
  for (const Sample& s : {Sample{0.25f, 1.5f, 1, 1}, Sample{0.75f, 2, 1, 1}, Sample{1.25f, 2, 1.5f, 1.5f}}) {
    RunTo(s.time);
    SCOPED_TRACE("at " + std::to_string(s.time));
    EXPECT_NEAR(ta->LocalScale().x, s.a, 0.02f);
    EXPECT_NEAR(tb->LocalScale().x, s.b, 0.02f);
    EXPECT_NEAR(tc->LocalScale().x, s.c, 0.02f);
  }
  EXPECT_EQ(events.size(), 1u);
  RunTo(1.55f);
  EXPECT_EQ(events, (std::vector<std::string>{"played", "completed"}));
}

// At 1 unit per second the first leg, from 0 to the radius 0.5, takes 0.5 s. Each full swing
// covers 1 unit in 1 s, so the extremes fall at 0.5, 1.5 and 2.5 s.
TEST_F(TweenComponents, FloatingUpDownSwingsUpFirstThenDownAtItsSpeed) {
  auto* floating = Place<FloatingTransform>([](FloatingTransform& f) {
    f._floatingType = FloatingType::UpDown;
    f._radius = 0.5f;
    f._speed = 1;
  });
  Engine::Transform* t = floating->GetTransform();
  EXPECT_FLOAT_EQ(t->LocalPosition().y, 0);  // radius × sin(world x = 0)
  RunTo(0.5f);
  EXPECT_NEAR(t->LocalPosition().y, 0.5f, 0.02f);
  RunTo(1.5f);
  EXPECT_NEAR(t->LocalPosition().y, -0.5f, 0.02f);
  RunTo(2.5f);
  EXPECT_NEAR(t->LocalPosition().y, 0.5f, 0.02f);
  floating->SetEnabled(false);
  EXPECT_FALSE(floating->CurrentTween().IsActive());
}

TEST_F(TweenComponents, FloatingRandomStaysWithinItsRadiusAndLeavesIgnoredAxesAlone) {
  auto* floating = Place<FloatingTransform>([](FloatingTransform& f) {
    f.GetTransform()->SetLocalPosition({0, 0, 7});
    f._radius = 0.5f;
    f._speed = 4;
  });
  Engine::Transform* t = floating->GetTransform();
  float travelled = 0;
  Vector3 last = t->LocalPosition();
  for (int frame = 0; frame < 600; ++frame) {
    world.runtime().RunFrames(1);
    Vector3 p = t->LocalPosition();
    EXPECT_FLOAT_EQ(p.z, 7);
    EXPECT_LE(std::fabs(p.x), 0.5f + 1e-4f);
    EXPECT_LE(std::fabs(p.y), 0.5f + 1e-4f);
    // Sums straight steps between frames; a turn within a frame can only shorten the sum, so the
    // upper limit still holds.
    travelled += glm::distance(p, last);
    last = p;
  }
  // 10 s at 4 units per second, less the frame each new leg waits to start.
  EXPECT_LE(travelled, 4 * 10 + 0.01f);
  EXPECT_GT(travelled, 4 * 10 * 0.8f);
}

// From a start scale of 2 the pulse peaks at 2.4 and then 2.2, rests from 0.8 s, and is back at
// 2.4 at 3.0 s, which fits a cycle of 2.8 s. The spin makes one turn in 4 s with a falling angle,
// 90 degrees per second: after 0.2 s it reads 360 - 18 = 342.
TEST_F(TweenComponents, ShopPulseAndSpinFollowTheirCurves) {
  auto* pulse = Place<ShopEffectScript>([](ShopEffectScript& s) {
    s.GetTransform()->SetLocalScale({2, 2, 2});
    s.isPulse = true;
  });
  auto* spin = Place<ShopEffectScript>([](ShopEffectScript& s) {
    s.isRotate = true;
    s.duration = 4;
  });
  struct Sample {
    float time, scale, angle;
  };
  for (const Sample& s : {Sample{0.2f, 2.4f, 342}, Sample{0.4f, 2, 324}, Sample{0.6f, 2.2f, 306}, Sample{0.8f, 2, 288},
                          Sample{2.8f, 2, 108}, Sample{3.0f, 2.4f, 90}}) {
    RunTo(s.time);
    SCOPED_TRACE("at " + std::to_string(s.time));
    EXPECT_NEAR(pulse->GetTransform()->LocalScale().x, s.scale, 0.01f);
    EXPECT_NEAR(spin->GetTransform()->EulerAngles().z, s.angle, 0.5f);
  }
}

TEST_F(TweenComponents, ShopViewAndHidePopsAtARandomPlaceAndManagerFillsItsObject) {
  world.WriteData("resources/Prefabs/Sparkle.json",
                  R"({"objects": [{"name": "Sparkle", "components": [{"type": "RectTransform"},
                       {"type": "ShopEffectScript", "isViewAndHide": true}]}]})");
  auto* manager = Place<ShopEffectManager>([](ShopEffectManager& m) {
    // The resource name is the path written above without the resources folder and the .json
    // ending.
    m.effectPrefab = Engine::Resources::Load<Engine::GameObjectTemplate>("Prefabs/Sparkle");
    m.countEffects = 3;
  });
  ASSERT_TRUE(manager->effectPrefab);
  world.runtime().RunFrames(1);
  ASSERT_EQ(manager->GetTransform()->ChildCount(), 3);
  // The ranges are half-open, x in [-300, 300) and y in [0, 200), and x must be a whole number.
  for (int i = 0; i < 3; ++i) {
    auto* rect = manager->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
    ASSERT_NE(rect, nullptr);
    Engine::Vector2 at = rect->AnchoredPosition();
    EXPECT_GE(at.x, -300);
    EXPECT_LT(at.x, 300);
    EXPECT_GE(at.y, 0);
    EXPECT_LT(at.y, 200);
    EXPECT_EQ(at.x, std::floor(at.x));
  }
  // The time is relative because the single frame run above is not counted in now.
  RunTo(now + 0.4f);
  float grown = manager->GetTransform()->GetChild(0)->LocalScale().x;
  EXPECT_GT(grown, 0);
  EXPECT_LE(grown, 1.5f);
}

// Without its destination the move logs one error and returns an empty tween. In the sequencer it
// then adds nothing, and the Join after it must still play although no element stands before it.
TEST_F(TweenComponents, AMissingTargetIsLoggedAndTheSequencerGoesOnWithoutIt) {
  Engine::Testing::LogCapture log;
  auto* move = Linear<DoMove>(0.5f);
  move->_target = Box("target");
  EXPECT_FALSE(move->Play());
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"DoMove on 'animation': _destination is not set"});
  Engine::Transform* grown = Box("grown");
  auto* scale = Linear<DoScale>(0.5f);
  scale->_target = grown;
  scale->_value = 2;
  auto* sequencer = Engine::GameObject::Create("sequencer")->AddComponent<TweenSequencer>();
  sequencer->_items = {{CombineType::Append, move, 0}, {CombineType::Join, scale, 0}};
  Engine::Tween tween = sequencer->Play();
  RunTo(0.55f);
  EXPECT_NEAR(grown->LocalScale().x, 2, 1e-3f);
  EXPECT_FALSE(tween.IsActive());
}

}  // namespace
