/*
 * Checks the curtain through its public calls in a test world that is stepped frame by frame. The
 * fixture registers a receiver that writes events to `heard`, and the tests compare alpha, fill
 * amount, events and callbacks after a known number of frames. Expected values count one step more
 * than the frames, since a fade takes its first step inside the starting call. The last test needs
 * a world without the template, so it builds its own instead of using the fixture.
 */
#include "framework/core/ServiceFade.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "framework/core/SceneTransitionFixture.h"

using namespace ORBEX;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Writes its name and the event to a shared list, so tests can check the order across receivers.
// It records before it throws, so the failing call is seen too.
struct RecordingReceiver : IFadeCallbackReceiver {
  std::vector<std::string>* heard;
  std::string name;
  bool throwOnDark = false;
  RecordingReceiver(std::vector<std::string>* h, std::string n) : heard(h), name(std::move(n)) {}
  void OnScreenBeganToGetDark() override {
    heard->push_back(name + ":dark");
    if (throwOnDark) throw std::runtime_error("receiver broke");
  }
  void OnScreenBecameFullyVisible() override { heard->push_back(name + ":visible"); }
};

// A receiver that is a scene component, so it can be destroyed without unregistering.
class ReceiverComponent : public Engine::Behaviour, public IFadeCallbackReceiver {
 public:
  // Set by the test before registration, since both handlers write through it.
  std::vector<std::string>* heard = nullptr;
  std::string label;
  void OnScreenBeganToGetDark() override { heard->push_back(label + ":dark"); }
  void OnScreenBecameFullyVisible() override { heard->push_back(label + ":visible"); }

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
};

class ServiceFadeTest : public ORBEX::Testing::SceneTransitionFixture {
 protected:
  std::vector<std::string> heard;
  RecordingReceiver receiver{&heard, "r"};

  void SetUp() override {
    SceneTransitionFixture::SetUp();
    world.runtime().Step();  // so the frame time is a real frame's, as during play
    ServiceFade::AddReceiver(&receiver);
  }
  void TearDown() override { ServiceFade::RemoveReceiver(&receiver); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.runtime().Step();
  }
  static Engine::Color BackgroundColor() {
    return ServiceFade::Instance()->GetComponent<Engine::UI::Graphic>()->GetColor();
  }
};

}  // namespace

TEST_F(ServiceFadeTest, AnAlphaFadeMovesAtOneSpeedInRealTimeAndCallsBackOnce) {
  Engine::Time::SetTimeScale(0);  // fades run while the game is paused
  int callbacks = 0;
  EXPECT_TRUE(ServiceFade::FadeScreen(1, 0.5f, [&] { ++callbacks; }));
  EXPECT_TRUE(ServiceFade::IsCurtainShown());
  EXPECT_EQ(heard, (std::vector<std::string>{"r:dark"}));
  // The first step runs within the call; then one step per frame of 1/60 s at 2 alpha per second.
  for (int frame = 1; frame <= 29; ++frame) {
    Frames(1);
    EXPECT_NEAR(ServiceFade::CurrentAlpha(), (frame + 1) * kFrame * 2, 1e-4f) << "frame " << frame;
  }
  // Thirty steps of 1/30 have brought the alpha to about 1, but the coroutine tests it only on its
  // next frame, so the callback is still due.
  EXPECT_EQ(callbacks, 0);
  Frames(2);
  EXPECT_FLOAT_EQ(ServiceFade::CurrentAlpha(), 1);
  EXPECT_EQ(callbacks, 1);

  ServiceFade::FadeScreen(0, 0.25f, [&] { ++callbacks; });
  Frames(14);
  // From 1 to 0 in 0.25 s is 4 per second, so 15 steps of 1/15 reach about 0 while the curtain is
  // not yet hidden.
  EXPECT_NEAR(ServiceFade::CurrentAlpha(), 1 - 15 * kFrame * 4, 1e-4f);
  EXPECT_TRUE(ServiceFade::IsCurtainShown());
  Frames(2);
  EXPECT_FLOAT_EQ(ServiceFade::CurrentAlpha(), 0);
  EXPECT_FALSE(ServiceFade::IsCurtainShown());
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"r:dark", "r:visible"}));
  Engine::Time::SetTimeScale(1);
}

TEST_F(ServiceFadeTest, ANewFadeEndsTheRunningOneAndStartsFromItsAlpha) {
  std::vector<std::string> calls;
  ServiceFade::FadeScreen(1, 1.0f, [&] { calls.push_back("first"); });
  Frames(29);  // 30 steps of 1/60 at 1 per second
  const float reached = ServiceFade::CurrentAlpha();
  EXPECT_NEAR(reached, 0.5f, 1e-4f);
  ServiceFade::FadeScreen(0, 0.5f, [&] { calls.push_back("second"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));  // the interrupted one calls back at once
  EXPECT_TRUE(log.Contains("The current dimming operation is interrupted to start a new one."));
  // 0.5 alpha to cover in 0.5 s: one per second, the same 0.5 s the new fade was given.
  Frames(14);
  EXPECT_NEAR(ServiceFade::CurrentAlpha(), reached - 15 * kFrame, 1e-4f);
  // That makes 31 passes in all: 30 steps of 1/60 cover the 0.5, and the last pass finds the
  // target reached.
  Frames(16);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ServiceFadeTest, InstantFadesAndFadesWithNothingToDoCallBackWithinTheCall) {
  struct Case {
    const char* name;
    float target;
    float duration;
    float alpha;
    bool shown;
  };
  // The order matters, as the cases share one curtain: the first leaves alpha at 1, which gives
  // the second a distance and a speed of 0, so its coroutine ends within Start. A negative
  // duration is handled like zero.
  for (const Case& c : {Case{"zero duration to dark", 1, 0, 1, true}, Case{"already dark", 1, 0.5f, 1, true},
                        Case{"negative duration to clear", 0, -1, 0, false}}) {
    SCOPED_TRACE(c.name);
    bool called = false;
    Engine::RoutineHandle handle = ServiceFade::FadeScreen(c.target, c.duration, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(handle);
    EXPECT_FLOAT_EQ(ServiceFade::CurrentAlpha(), c.alpha);
    EXPECT_EQ(ServiceFade::IsCurtainShown(), c.shown);
  }
}

TEST_F(ServiceFadeTest, TargetsAreClampedAndAClearedCurtainHides) {
  // Clamped to 1, the fade moves at 10 per second, or 1/6 per frame, so six steps are enough and
  // 10 frames leave room.
  ServiceFade::FadeScreen(1.5f, 0.1f, {});
  Frames(10);
  EXPECT_FLOAT_EQ(ServiceFade::CurrentAlpha(), 1);
  ServiceFade::FadeScreen(-1, 0.1f, {});
  Frames(10);
  EXPECT_FLOAT_EQ(ServiceFade::CurrentAlpha(), 0);
  EXPECT_FALSE(ServiceFade::IsCurtainShown());
}

TEST_F(ServiceFadeTest, OnlyAnAllZeroColourMeansTheTemplatesColour) {
  struct Case {
    Engine::Color given;
    Engine::Color used;
  };
  const Engine::Color templateColor{0, 0, 0, 1};
  for (const Case& c : {Case{{0, 0, 0, 0}, templateColor}, Case{{1, 0, 0, 0}, {1, 0, 0, 0}},
                        Case{{0.2f, 0.4f, 0.6f, 1}, {0.2f, 0.4f, 0.6f, 1}}}) {
    ServiceFade::FadeScreen(1, 0, {}, c.given);
    EXPECT_EQ(BackgroundColor(), c.used);
  }
}

TEST_F(ServiceFadeTest, AWipeFillsByAtMostAFiftiethPerFrameThenHoldsHalfItsDuration) {
  bool called = false;
  ServiceFade::FadeScreenFillAmount(
      1, 0.1f, [&] { called = true; }, true);
  EXPECT_TRUE(ServiceFade::IsCurtainShown());
  float last = ServiceFade::CurrentFillAmount();
  int framesToFill = 0;
  // The limit of 100 frames keeps a wipe that never fills from hanging the test.
  while (ServiceFade::CurrentFillAmount() < 1 && framesToFill < 100) {
    Frames(1);
    EXPECT_LE(ServiceFade::CurrentFillAmount() - last, 0.02f + 1e-5f);
    last = ServiceFade::CurrentFillAmount();
    ++framesToFill;
  }
  // Fifty steps of 0.02 fill the image, and the first was taken inside the call.
  EXPECT_GE(framesToFill, 49);  // however short the duration
  EXPECT_FALSE(called);         // holding: half of 0.1 s
  // The hold of 0.05 s is three frames of 1/60 s; five allow for the frame that notices the full
  // image and for rounding.
  Frames(5);
  EXPECT_TRUE(called);

  // A wipe to clear over 2 s empties in half of it and calls back at once.
  called = false;
  ServiceFade::FadeScreenFillAmount(
      0, 2.0f, [&] { called = true; }, true);
  Frames(55);
  // A distance of 1 in 1 s is 1/60 per frame, under the cap of 0.02, so 56 steps leave 4/60.
  EXPECT_NEAR(ServiceFade::CurrentFillAmount(), 1 - 56 * kFrame, 1e-4f);
  Frames(6);
  EXPECT_FLOAT_EQ(ServiceFade::CurrentFillAmount(), 0);
  EXPECT_TRUE(called);
  EXPECT_FALSE(ServiceFade::IsCurtainShown());
  EXPECT_EQ(heard, (std::vector<std::string>{"r:dark", "r:visible"}));
}

TEST_F(ServiceFadeTest, ANewFadeStopsARunningWipeWithoutItsEndEffects) {
  bool wipeCalled = false;
  ServiceFade::FadeScreenFillAmount(
      0, 1.0f, [&] { wipeCalled = true; }, false);  // a stale wipe to clear
  Frames(5);
  bool fadeCalled = false;
  ServiceFade::FadeScreen(1, 0.5f, [&] { fadeCalled = true; });
  // Long enough for both: a capped wipe from full needs 50 steps, so one left running would have
  // ended and hidden the curtain by now.
  Frames(60);
  EXPECT_FALSE(wipeCalled);
  EXPECT_TRUE(fadeCalled);
  EXPECT_TRUE(ServiceFade::IsCurtainShown());  // the old wipe did not hide the curtain mid-fade
  EXPECT_FLOAT_EQ(ServiceFade::CurrentAlpha(), 1);
}

TEST_F(ServiceFadeTest, AnInstantWipeToClearHidesTheCurtain) {
  // With no duration there is neither a job nor a hold, so both wipes are complete when their
  // calls return.
  ServiceFade::FadeScreenFillAmount(1, 0, {}, false);
  EXPECT_TRUE(ServiceFade::IsCurtainShown());
  ServiceFade::FadeScreenFillAmount(0, 0, {}, false);
  EXPECT_FLOAT_EQ(ServiceFade::CurrentFillAmount(), 0);
  EXPECT_FALSE(ServiceFade::IsCurtainShown());
}

TEST_F(ServiceFadeTest, AThrowingReceiverIsLoggedKeptAndDoesNotSilenceTheOthers) {
  RecordingReceiver thrower{&heard, "t"};
  thrower.throwOnDark = true;
  RecordingReceiver after{&heard, "a"};
  ServiceFade::RemoveReceiver(&receiver);
  ServiceFade::AddReceiver(&thrower);
  ServiceFade::AddReceiver(&after);
  ServiceFade::AddReceiver(&after);  // an equal receiver is registered once
  ServiceFade::FadeScreen(1, 0, {});
  ServiceFade::FadeScreen(0, 0, {});
  // The thrower is registered first, so "a:dark" shows that the next receiver is still called, and
  // "t:visible" shows that the thrower stays registered.
  EXPECT_EQ(heard, (std::vector<std::string>{"t:dark", "a:dark", "t:visible", "a:visible"}));
  EXPECT_TRUE(log.Contains("receiver broke"));
  // Taken off by hand, as these receivers live on the stack and end with the test.
  ServiceFade::RemoveReceiver(&thrower);
  ServiceFade::RemoveReceiver(&after);
}

TEST_F(ServiceFadeTest, ADestroyedReceiverIsDroppedAndNeverCalledEvenWhenItsMemoryHoldsAnotherObject) {
  Engine::GameObject* host = Engine::GameObject::Create("Receivers");
  auto* gone = host->AddComponent<ReceiverComponent>();
  gone->heard = &heard;
  gone->label = "gone";
  ServiceFade::AddReceiver(gone);
  // Destroyed while still registered, so only the weak reference can tell the list that it is
  // gone.
  Engine::Object::DestroyImmediate(gone);
  // Of the same size, so the component pool hands it the freed slot (sanitizer builds use the
  // heap instead, and would catch a call through the stale pointer there).
  auto* unregistered = host->AddComponent<ReceiverComponent>();
  unregistered->heard = &heard;
  unregistered->label = "unregistered";

  ServiceFade::FadeScreen(1, 0, {});
  ServiceFade::FadeScreen(0, 0, {});
  EXPECT_EQ(heard, (std::vector<std::string>{"r:dark", "r:visible"}));
  EXPECT_EQ(ServiceFade::Receivers(), (std::vector<IFadeCallbackReceiver*>{&receiver}));
  EXPECT_EQ(ServiceFade::FindReceiver<ReceiverComponent>(), nullptr);
  ServiceFade::AddReceiver(unregistered);  // a new registration in the same memory counts
  ServiceFade::FadeScreen(1, 0, {});
  // Registered last, so it is the last to hear the event.
  EXPECT_EQ(heard.back(), "unregistered:dark");
  ServiceFade::RemoveReceiver(unregistered);
}

TEST(ServiceFadeWithoutTemplate, OnlyTheEventsAndTheCallbackHappen) {
  // The receiver list lives in the current runtime, so the world has to exist before AddReceiver
  // is called.
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::vector<std::string> heard;
  RecordingReceiver receiver{&heard, "r"};
  ServiceFade::AddReceiver(&receiver);
  struct Case {
    float target;
    std::vector<std::string> events;
  };
  // A target of 0.5 is neither dark nor clear, so its callback runs without an event.
  for (const Case& c : {Case{1, {"r:dark"}}, Case{0, {"r:visible"}}, Case{0.5f, {}}}) {
    heard.clear();
    bool called = false;
    // The empty handle and the callback within the call show that the duration of 1 s is not
    // waited for.
    EXPECT_FALSE(ServiceFade::FadeScreen(c.target, 1, [&] { called = true; }));
    EXPECT_TRUE(called);
    EXPECT_EQ(heard, c.events) << c.target;
  }
  EXPECT_FALSE(ServiceFade::IsCurtainShown());
  ServiceFade::RemoveReceiver(&receiver);
}
