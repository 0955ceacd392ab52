/*
 * Drives loadables through real scene transitions in a simulated world and checks when their work
 * starts, what waits for it and how it ends. GatedLoadable holds its work open until a test
 * releases it and records the moment of its start; BrokenLoadable fails at a chosen point. The
 * fixture supplies the scenes, notes when the screen is obscured and runs whole transitions, so
 * most tests set up a loadable, switch scenes and compare the records. Two further groups check
 * the byte text and the address rules without any world.
 */
#include "framework/core/LoadableObject.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Time.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/SceneTransitionFixture.h"

using namespace ORBEX;
using namespace ORBEX::SceneManagement;
using ORBEX::Testing::SceneTransitionFixture;

namespace {

// A loadable whose work goes on until `release` is set, recording how often and where it
// was started.
class GatedLoadable : public LoadableObject {
 public:
  explicit GatedLoadable(std::string id = "gated") : LoadableObject(std::move(id)) {}
  float progress() const override { return share; }
  void SetContentLength(std::int64_t bytes) { _content_length = bytes; }

  // True by default, so the work ends on its first step unless a test holds it.
  bool release = true;
  float share = 0;
  int starts = 0;
  std::string sceneAtStart;
  bool obscuredAtStart = false;
  // Points at the fixture's flag; when null, obscuredAtStart stays false.
  const bool* obscured = nullptr;

 protected:
  // The loader calls this in its first step, so the values recorded here describe the moment the
  // load really starts, not when it was queued.
  EnumeratorPtr GetInstruction() override {
    ++starts;
    sceneAtStart = SceneLoaderBase::GetCurrentSceneName();
    obscuredAtStart = obscured && *obscured;
    return std::make_shared<FunctionEnumerator>([this](YieldValue&) { return !release; });
  }
};

// A loadable whose work breaks in one of the ways a load can break.
class BrokenLoadable : public LoadableObject {
 public:
  // The three points of failure: inside the loader's own first step, inside a step of the nested
  // work, and after a successful step, when the wait it yielded is to be created.
  enum class Break { InstructionNotMade, StepThrowsNonException, WaitNotMade };
  explicit BrokenLoadable(Break how) : LoadableObject("broken"), _how(how) {}
  float progress() const override { return 0; }

 protected:
  EnumeratorPtr GetInstruction() override {
    if (_how == Break::InstructionNotMade) throw std::runtime_error("no instruction");
    return std::make_shared<FunctionEnumerator>([how = _how](YieldValue& current) {
      // An int is thrown because a handler for std::exception alone would not catch it.
      if (how == Break::StepThrowsNonException) throw 7;
      current.wait = []() -> Engine::Routine { throw std::runtime_error("no wait"); };
      return true;
    });
  }

 private:
  Break _how;
};

struct BreakCase {
  BrokenLoadable::Break how;
  const char* name;
  // A part of the expected log text, not the whole message.
  const char* logged;
};
// Must match the text that the default loader's destructor logs, with the identifier "broken"
// filled in.
constexpr const char* kMarkedFailed = "Loadable broken ended without finishing; it is marked as failed.";
// A throwing step is caught by the runner, whatever it throws: that level is dropped and the
// load goes on to its end. A loader that goes away leaves the load failed.
constexpr BreakCase kBreaks[] = {{BrokenLoadable::Break::InstructionNotMade, "instruction not made", kMarkedFailed},
                                 {BrokenLoadable::Break::StepThrowsNonException, "step throws a non-exception",
                                  "Loadable int - "},
                                 {BrokenLoadable::Break::WaitNotMade, "wait not made", kMarkedFailed}};

class LoadableObjectTest : public SceneTransitionFixture {
 protected:
  // Set when a transition has covered the screen and cleared by Transition, so it speaks of the
  // latest transition made through that helper.
  bool obscured = false;

  void SetUp() override {
    SceneTransitionFixture::SetUp();
    // InitScene serves as the start scene and GameScene as a target that some loadables need; both
    // are empty, so only the loadables have work to do.
    world.WriteData("scenes/InitScene.json", R"({"objects": []})");
    world.WriteData("scenes/GameScene.json", R"({"objects": []})");
    SceneLoaderBase::OnScreenObscured() += Engine::Delegate<void()>([this] { obscured = true; });
  }
  // Passing false gives a load that stays open until the test sets release.
  std::shared_ptr<GatedLoadable> MakeLoadable(bool release = true) {
    auto loadable = std::make_shared<GatedLoadable>();
    loadable->release = release;
    loadable->obscured = &obscured;
    return loadable;
  }
  // Runs a complete switch and fails if it has not ended within the limit of 5. The fatal
  // assertions leave only this helper, so the calling test still goes on to its own checks.
  void Transition(const std::string& target) {
    obscured = false;
    ASSERT_TRUE(SceneLoaderBase::SwitchToScene(target, 0.1f));
    ASSERT_TRUE(world.runtime().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5));
    ASSERT_EQ(SceneLoaderBase::GetCurrentSceneName(), target);
  }
  // Compares shared pointers, so it looks for this very object and not for one with an equal
  // identifier.
  static bool IsQueued(const LoadablePtr& loadable) {
    const auto& list = SceneLoaderBase::Loadables();
    return std::find(list.begin(), list.end(), loadable) != list.end();
  }
};

}  // namespace

TEST_F(LoadableObjectTest, OnTheStartSceneLoadOnZeroSceneOnlyQueuesAndRunsBehindTheFirstCurtain) {
  Engine::SceneManager::LoadSceneNow("InitScene");
  auto loadable = MakeLoadable();
  loadable->LoadOnZeroScene();
  // A few frames pass to show that nothing starts by itself while the loadable is merely queued.
  world.runtime().RunFrames(3);
  EXPECT_EQ(loadable->starts, 0);
  EXPECT_TRUE(IsQueued(loadable));

  Transition("MenuB");
  EXPECT_EQ(loadable->starts, 1);
  // The old scene is still current when the work starts, so the load runs before the switch and
  // not after it.
  EXPECT_EQ(loadable->sceneAtStart, "InitScene");
  EXPECT_TRUE(loadable->obscuredAtStart);
  EXPECT_TRUE(loadable->isDone());
  EXPECT_EQ(loadable->loadMode(), LoadableObject::modeLoadForNextScene);
}

TEST_F(LoadableObjectTest, ElsewhereLoadOnZeroSceneStartsAtOnceAndTheNextTransitionWaitsForIt) {
  auto loadable = MakeLoadable(false);
  loadable->LoadOnZeroScene();
  // No frame has run yet: LoadAsync takes the loader's first step within the call itself.
  EXPECT_EQ(loadable->starts, 1);
  EXPECT_EQ(loadable->loadMode(), LoadableObject::modeLoadAsync);
  EXPECT_TRUE(IsQueued(loadable));

  // The Transition helper would not do here, as it waits for an end that the held load prevents.
  SceneLoaderBase::SwitchToScene("MenuB", 0.1f);
  world.runtime().RunFor(2);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());  // held behind the curtain
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MenuA");
  EXPECT_FALSE(loadable->isDone());

  loadable->release = true;
  ASSERT_TRUE(world.runtime().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5));
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MenuB");
  EXPECT_TRUE(loadable->isDone());
  EXPECT_EQ(loadable->starts, 1);  // the transition waited for the running load, not a second one
}

TEST_F(LoadableObjectTest, NeededForOneSceneItIsQueuedOnlyByTransitionsIntoIt) {
  auto loadable = MakeLoadable();
  loadable->SetNecessaryFor({"GameScene"});
  // Being an offer and being queued are separate states: it now watches transitions, but none has
  // put it in the queue yet.
  EXPECT_EQ(SceneLoaderBase::FindOffer<GatedLoadable>(), loadable);
  EXPECT_FALSE(IsQueued(loadable));

  Transition("MainMenu");
  EXPECT_EQ(loadable->starts, 0);

  Transition("GameScene");
  EXPECT_EQ(loadable->starts, 1);
  EXPECT_TRUE(loadable->obscuredAtStart);
  EXPECT_TRUE(loadable->isDone());
  // A done loadable is no valid offer, though it stays registered until the next check of the
  // offers.
  EXPECT_FALSE(loadable->IsValid());

  Transition("MainMenu");  // the offers check drops the done loadable
  EXPECT_EQ(SceneLoaderBase::FindOffer<GatedLoadable>(), nullptr);
  EXPECT_EQ(loadable->starts, 1);
}

TEST_F(LoadableObjectTest, NeededForTheRunningTransitionsTargetItJoinsThatTransition) {
  auto loadable = MakeLoadable();
  SceneLoaderBase::SwitchToScene("GameScene", 0.1f);
  // The transition exists as soon as SwitchToScene returns, so its target is found here without
  // running a frame and the loadable is queued instead of offered.
  loadable->SetNecessaryFor({"GameScene", "MainMenu"});
  EXPECT_TRUE(IsQueued(loadable));
  EXPECT_EQ(SceneLoaderBase::FindOffer<GatedLoadable>(), nullptr);  // not needed as an offer
  ASSERT_TRUE(world.runtime().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5));
  EXPECT_EQ(loadable->starts, 1);
  EXPECT_EQ(loadable->sceneAtStart, "MenuA");
}

TEST_F(LoadableObjectTest, ClearNecessaryAllTakesItOutOfLaterTransitions) {
  auto loadable = MakeLoadable();
  // An empty set stands for every scene, so without the next call the transition to GameScene
  // would start the load.
  loadable->SetNecessaryFor({});
  loadable->ClearNecessaryAll();
  EXPECT_EQ(SceneLoaderBase::FindOffer<GatedLoadable>(), nullptr);
  EXPECT_FALSE(loadable->dependent_scenes().has_value());
  Transition("GameScene");
  EXPECT_EQ(loadable->starts, 0);
}

TEST_F(LoadableObjectTest, ADoneLoadableRefusesToBeQueuedAgain) {
  struct Case {
    // A pointer to member lets one loop run the same checks on both methods.
    LoadableObjectPtr (LoadableObject::*call)();
    const char* error;
  };
  const Case cases[] = {
      {&LoadableObject::LoadOnZeroScene, "LoadableObject already loaded, but you try call LoadOnZeroScene()."},
      {&LoadableObject::LoadForNextScene, "LoadableObject already loaded, but you try call LoadForNextScene()."},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so the count of one error below belongs to this call alone.
    log.Clear();
    auto loadable = MakeLoadable();
    // Dispose marks the loadable as done without any work, which is why starts must remain 0.
    loadable->Dispose();
    EXPECT_EQ(((*loadable).*c.call)(), loadable);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1) << c.error;
    EXPECT_TRUE(log.Contains(c.error)) << c.error;
    EXPECT_TRUE(SceneLoaderBase::Loadables().empty()) << c.error;
    EXPECT_EQ(loadable->starts, 0) << c.error;
  }
}

TEST_F(LoadableObjectTest, TheDownloadTextIsShownOnlyForAKnownLength) {
  struct Case {
    std::int64_t content_length;
    const char* bytes;
  };
  const Case cases[] = {{0, ""}, {2048, "0.5/2 Kb"}};
  for (const Case& c : cases) {
    auto loadable = MakeLoadable(false);
    // A quarter of 2048 bytes is 512, which gives "0.5/2 Kb" in the unit of the total.
    loadable->share = 0.25f;
    loadable->SetContentLength(c.content_length);
    EXPECT_EQ(loadable->GetProgressBytesString(), c.bytes);
    // The load is still held, so the transition stays behind its curtain and the message can be
    // read while it waits.
    loadable->LoadForNextScene();
    SceneLoaderBase::SwitchToScene("MenuB", 0.1f);
    world.runtime().RunFor(1);
    // The message is the download text followed by the request to wait.
    const std::string message = SceneLoaderBase::DownloadMessage();
    // The byte text and its space take 9 characters, so a size above 12 proves that more text
    // follows without fixing its wording.
    if (c.content_length == 0) EXPECT_EQ(message, "");
    else EXPECT_TRUE(message.starts_with(std::string(c.bytes) + " ") && message.size() > 12) << message;
    loadable->release = true;
    ASSERT_TRUE(world.runtime().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5));
    EXPECT_EQ(SceneLoaderBase::DownloadMessage(), "");
    // Back to the first scene, so that the next case can switch to MenuB again.
    Engine::SceneManager::LoadSceneNow("MenuA");
  }
}

TEST(LoadableObjectText, BytesToStringUsesTheTotalsUnitAndRoundsHalvesToEven) {
  struct Case {
    std::int64_t current, total;
    const char* text;
  };
  constexpr std::int64_t Kb = 1024, Mb = Kb * Kb, Gb = Mb * Kb;
  const Case cases[] = {
      {0, 1023, "0/1023 b"},
      {0, 0, "0/0 b"},
      {500, 1000, "500/1000 b"},
      {512, 2048, "0.5/2 Kb"},
      {1572864, 3407872, "1.5/3.25 Mb"},
      {1024, 1024, "1/1 Kb"},  // exact powers take the larger unit
      {Mb, Mb, "1/1 Mb"},
      {3 * Gb / 2, 3 * Gb, "1.5/3 Gb"},
      {128, 2048, "0.12/2 Kb"},     // 0.125: the half goes down to the even digit
      {384, 2048, "0.38/2 Kb"},     // 0.375: and up to the even one
      {1000, 2048, "0.98/2 Kb"},    // 0.9765625: plain rounding
      {Gb - 1, Gb - 1, "1/1 Gb"},   // the total as a float is already 1 Gb
      {Gb * Kb, Gb * Kb, "1/1 b"},  // past Gb the unit falls back to bytes
  };
  // The unit follows the total alone. For 1572864 of 3407872 the base-1024 logarithm of the total
  // is about 2.17, so both are divided by 1024 twice, giving 1.5 and 3.25. A total of 1023 stays
  // just below 1 and is shown in bytes.
  for (const Case& c : cases)
    EXPECT_EQ(LoadableObject::BytesToString(c.current, c.total), c.text) << c.current << "/" << c.total;
}

TEST(LoadableObjectText, OnlyWellFormedAbsoluteHttpsAddressesAreUrls) {
  struct Case {
    const char* identifier;
    bool url;
  };
  const Case cases[] = {
      {"https://cdn.example.com/bundles/sounds.bundle", true},
      {"HTTPS://Example.com", true},
      {"https://user@example.com:8443/a?b=c#d", true},
      {"https://[::1]:443/x", true},
      {"http://example.com/a", false},
      {"file:///data/bundles/sounds.bundle", false},
      {"/data/bundles/sounds.bundle", false},
      {"Bundles/sounds", false},
      {"", false},
      {"https://", false},
      {"https:/example.com", false},
      {"https://exa mple.com/", false},
      {"https://example.com:99999/", false},
      {"https://example.com:port/", false},
  };
  for (const Case& c : cases) {
    // A null instruction and an object on the stack will do here, because IsValidURL reads only
    // the identifier; any call that needs Self() would require std::make_shared.
    LoadableObject::LoadableEnumerator loadable(nullptr, c.identifier);
    EXPECT_EQ(loadable.IsValidURL(), c.url) << c.identifier;
  }
}

TEST_F(LoadableObjectTest, AWrappedEnumeratorShowsASawtoothProgressUntilItsWorkEnds) {
  int steps = 0;
  // The function asks to go on 299 times and ends on its 300th call.
  auto work = std::make_shared<FunctionEnumerator>([&](YieldValue&) { return ++steps < 300; });
  auto loadable = std::make_shared<LoadableObject::LoadableEnumerator>(work, "wrapped");
  loadable->LoadAsync();
  std::vector<double> wraps;  // the game times at which the progress fell back
  float last = loadable->progress();
  world.runtime().RunUntil(
      [&] {
        const float now = loadable->progress();
        EXPECT_GE(now, 0.0f);
        EXPECT_LE(now, 1.0f);
        // The progress can only fall where the sawtooth starts again, so each drop marks the end
        // of one cycle.
        if (now < last) wraps.push_back(Engine::Time::GameTime());
        last = now;
        return loadable->isDone();
      },
      10);
  EXPECT_TRUE(loadable->isDone());
  EXPECT_EQ(steps, 300);  // 5 s of frames
  // At 0.3 cycles a second the first drop comes at 10/3 s and the second would come at 20/3 s,
  // after the 5 s of work have ended. The tolerance is one frame at 60 frames a second.
  ASSERT_EQ(wraps.size(), 1u);
  EXPECT_NEAR(wraps[0], 10.0 / 3, 1.0 / 60);
  EXPECT_EQ(loadable->identifier(), "wrapped");
}

TEST_F(LoadableObjectTest, AnEarlyLoadWhoseWorkBreaksEndsAndIsLogged) {
  for (const BreakCase& c : kBreaks) {
    SCOPED_TRACE(c.name);
    log.Clear();
    auto loadable = std::make_shared<BrokenLoadable>(c.how);
    loadable->LoadAsync();
    world.runtime().RunFrames(3);
    // All three cases end as done, but by different ways: after a throwing step the loader reaches
    // its normal end, while in the other two its destructor marks the load as failed.
    EXPECT_TRUE(loadable->isDone());
    EXPECT_TRUE(log.Contains(c.logged));
  }
}

TEST_F(LoadableObjectTest, AnEarlyLoadThatBreaksDoesNotHoldTheTransitionsCurtain) {
  for (const BreakCase& c : kBreaks) {
    SCOPED_TRACE(c.name);
    auto loadable = std::make_shared<BrokenLoadable>(c.how);
    loadable->LoadOnZeroScene();  // outside the start scene: started at once and queued
    // When no instruction could be made, the load is already done but still counts as started, so
    // the transition gets a wait that ends at once. A load left open would keep the curtain closed
    // and fail the time limit in Transition.
    Transition("MenuB");
    EXPECT_TRUE(loadable->isDone());
    Transition("MenuA");  // the loader takes the next request
  }
}
