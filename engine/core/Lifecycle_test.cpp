/*
 * Steps a real Runtime and checks which component callbacks fire and in what order. Probe
 * components append "tag.Callback" strings to one shared journal, and most tests compare it with
 * an expected sequence after acting on objects or stepping a frame. The journal is cleared between
 * phases, so an expectation covers just the calls since the last clear. Counting classes built on
 * Quiet check, at compile time and over real frames, which per-frame calls a type receives.
 */
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

// One list for all probes, so the interleaving of calls between components can be compared, not
// just the order within one.
std::vector<std::string> journal;

class Probe : public Behaviour {
 public:
  // The default shows in the journal when Awake runs inside AddComponent, before MakeProbe can
  // assign the real tag.
  std::string tag = "p";
  // Each hook runs after its callback's own journal entry, so whatever the hook triggers is listed
  // behind it: a hook in a's Update that disables b gives "a.Update", "b.OnDisable". An empty hook
  // is skipped.
  std::function<void(Probe*)> onUpdate;
  std::function<void(Probe*)> onAwake;
  std::function<void(Probe*)> onStart;
  std::function<void(Probe*)> onDisable;

 protected:
  void Awake() override {
    journal.push_back(tag + ".Awake");
    if (onAwake) onAwake(this);
  }
  void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
  void Start() override {
    journal.push_back(tag + ".Start");
    if (onStart) onStart(this);
  }
  void Update() override {
    journal.push_back(tag + ".Update");
    if (onUpdate) onUpdate(this);
  }
  void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
  void FixedUpdate() override { journal.push_back(tag + ".FixedUpdate"); }
  void OnDisable() override {
    journal.push_back(tag + ".OnDisable");
    if (onDisable) onDisable(this);
  }
  void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};

// A base that opts out of the per-frame calls, as many engine and framework classes do, and
// game classes on top of it that write their own.
class Quiet : public Behaviour {
 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
};
// Inherits the opt-out of Quiet, yet must still be called, because its overrides sit below the
// class that opted out.
class Busy : public Quiet {
 public:
  int updates = 0, lateUpdates = 0, fixedUpdates = 0;

 protected:
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
  void FixedUpdate() override { ++fixedUpdates; }
};
// Same as Busy with a private override: the access level must not hide it from the detection.
class BusyInPrivate : public Quiet {
 public:
  int updates = 0;

 private:
  void Update() override { ++updates; }
};
// Writes nothing itself; the calls it gets come from the overrides it inherits.
class BusyBelowBusy : public Busy {};
// A class that overrides a call and opts out of it itself keeps its choice.
class SelfQuiet : public Behaviour {
 protected:
  unsigned Callbacks() const override { return kLateUpdate; }
  void Update() override {}
  void LateUpdate() override {}
};

static_assert(OverriddenCallbacks<Quiet>() == kNoCallbacks);
static_assert(OverriddenCallbacks<Transform>() == kNoCallbacks);
static_assert(OverriddenCallbacks<Busy>() == kAllCallbacks);
static_assert(OverriddenCallbacks<BusyBelowBusy>() == kAllCallbacks);
// Just the one call it writes is reported, not the full set that Busy gets.
static_assert(OverriddenCallbacks<BusyInPrivate>() == kUpdate);
// Nothing is added for SelfQuiet although it overrides two calls, since the overrides and the
// opt-out are in the same class.
static_assert(OverriddenCallbacks<SelfQuiet>() == kNoCallbacks);

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  // A new runtime for each test. Frame and fixed delta are equal, so at normal time scale a Step
  // holds exactly one fixed step; the expected journals depend on that single FixedUpdate per
  // frame.
  Runtime runtime{RuntimeOptions{.frameDelta = 0.02f, .fixedDelta = 0.02f}};
};

// Creates an object named after the tag when none is given. The tag is set only after AddComponent
// returns, so Awake and OnEnable are logged as "p." unless they are deferred by an inactive object
// or a ConstructionScope.
Probe* MakeProbe(const std::string& tag, GameObject* go = nullptr) {
  if (!go) go = GameObject::Create(tag);
  auto* p = go->AddComponent<Probe>();
  p->tag = tag;
  return p;
}

using Journal = std::vector<std::string>;

}  // namespace

TEST_F(LifecycleTest, FirstFrameRunsStartBeforeFixedUpdateAndUpdate) {
  MakeProbe("a");
  // Awake ran with the tag still default: the component was made by AddComponent.
  EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable"}));
  // Drops the creation entries, so that the next comparison holds only what the frame itself did.
  journal.clear();
  runtime.Step();
  EXPECT_EQ(journal, (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationChangesDriveEnableAndDisable) {
  struct Row {
    const char* what;
    std::function<void(Probe*)> act;
    Journal expected;
  };
  std::vector<Row> rows = {
      {"deactivate object", [](Probe* p) { p->GetGameObject()->SetActive(false); }, {"a.OnDisable"}},
      {"disable behaviour", [](Probe* p) { p->SetEnabled(false); }, {"a.OnDisable"}},
      {"deactivate parent",
       [](Probe* p) {
         // The parent is still active when the probe moves under it. The single expected OnDisable
         // therefore has to come from the deactivation, and the move alone must log nothing.
         auto* parent = GameObject::Create("parent");
         p->GetTransform()->SetParent(parent->GetTransform());
         parent->SetActive(false);
       },
       {"a.OnDisable"}},
      {"destroy", [](Probe* p) { Object::Destroy(p->GetGameObject()); }, {}},
  };
  // All rows share one runtime. Probes of the earlier rows stay disabled or inactive and so add
  // nothing to later journals. The destroy row expects an empty journal because Destroy waits for
  // the end of a frame, and no Step follows the action.
  for (const auto& row : rows) {
    journal.clear();
    Probe* p = MakeProbe("a");
    p->tag = "a";
    // Gets Start and the first updates out of the way before the journal is cleared for the
    // action.
    runtime.Step();
    journal.clear();
    row.act(p);
    EXPECT_EQ(journal, row.expected) << row.what;
  }
}

TEST_F(LifecycleTest, InactiveObjectAwakensOnFirstActivation) {
  auto* go = GameObject::Create("sleeper");
  // Deactivated before the probe is added, which keeps AddComponent from running Awake. By the
  // activation below the tag is set, hence "s." and not "p." in the entries.
  go->SetActive(false);
  MakeProbe("s", go);
  EXPECT_TRUE(journal.empty());
  go->SetActive(true);
  EXPECT_EQ(journal, (Journal{"s.Awake", "s.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrame) {
  Probe* p = MakeProbe("a");
  p->tag = "a";
  Ref<Probe> ref(p);
  runtime.Step();
  journal.clear();
  p->onUpdate = [](Probe* self) { Object::Destroy(self->GetGameObject()); };
  runtime.Step();
  // The request comes during Update, yet LateUpdate still runs; OnDisable and OnDestroy follow
  // once the frame's calls are over. From here on p must not be used, only ref.
  EXPECT_EQ(journal, (Journal{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref.IsStale());
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrameBeforeItsUpdate) {
  Probe* maker = MakeProbe("m");
  maker->tag = "m";
  runtime.Step();
  bool made = false;
  maker->onUpdate = [&](Probe*) {
    // The hook runs again in the second Step; without this guard it would create another probe and
    // change the second journal.
    if (made) return;
    made = true;
    MakeProbe("n")->tag = "n";
  };
  journal.clear();
  runtime.Step();
  // Awake and OnEnable happen inside m's Update, under the default tag. The new probe gets no
  // LateUpdate in this frame because it has not started.
  EXPECT_EQ(journal, (Journal{"m.FixedUpdate", "m.Update", "p.Awake", "p.OnEnable", "m.LateUpdate"}));
  journal.clear();
  runtime.Step();
  // Start of the new probe comes ahead of every FixedUpdate, including the one of the older m.
  EXPECT_EQ(journal, (Journal{"n.Start", "m.FixedUpdate", "n.FixedUpdate", "m.Update", "n.Update", "m.LateUpdate",
                              "n.LateUpdate"}));
}

TEST_F(LifecycleTest, ConstructionScopeDefersAwakeUntilAllComponentsExist) {
  Probe* second = nullptr;
  {
    // Holds back Awake until the closing brace destroys it, which gives the test time to set tags
    // and hooks.
    Runtime::ConstructionScope scope;
    Probe* first = MakeProbe("a");
    first->tag = "a";
    // Captures second by reference, so it reads the value at the time Awake runs. "second exists"
    // proves that b had been made before a awoke.
    first->onAwake = [&](Probe*) { journal.push_back(second ? "second exists" : "second missing"); };
    second = MakeProbe("b");
    second->tag = "b";
    EXPECT_TRUE(journal.empty());
  }
  // Each component gets Awake and OnEnable as a pair before the next one awakes.
  EXPECT_EQ(journal, (Journal{"a.Awake", "second exists", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(LifecycleTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
  Probe* a = MakeProbe("a");
  a->tag = "a";
  Probe* b = MakeProbe("b");
  b->tag = "b";
  a->onUpdate = [](Probe*) { throw std::runtime_error("boom"); };
  std::vector<std::string> logged;
  // Echo is process-wide state, not part of the fixture, so it is switched back on right after the
  // Step.
  Log::SetEcho(false);
  Log::MessageReceived().Add([&](const std::string& text, const std::string&, LogType) { logged.push_back(text); });
  runtime.Step();
  Log::SetEcho(true);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "b.Update"), journal.end());
  // Asserts instead of expecting, since the next line reads logged[0]. One entry is right because
  // a throws only in Update and a single frame runs.
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("boom"), std::string::npos);
}

TEST_F(LifecycleTest, TimeScaleZeroStopsFixedStepsButNotUpdates) {
  Probe* p = MakeProbe("a");
  p->tag = "a";
  // Runs Start and one normal frame first, so the counts below cover only frames with time
  // stopped.
  runtime.Step();
  Time::SetTimeScale(0);
  journal.clear();
  runtime.RunFrames(3);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.FixedUpdate"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Update"), 3);
  EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0.0);
  // A tolerance is needed because the frame delta was given as the float 0.02f, which differs
  // slightly from the double 0.02.
  EXPECT_NEAR(Time::UnscaledDeltaTime(), 0.02, 1e-6);
}

TEST_F(LifecycleTest, AClassBelowABaseThatOptsOutGetsThePerFrameCallsItWrites) {
  GameObject* go = GameObject::Create("busy");
  Busy* busy = go->AddComponent<Busy>();
  BusyBelowBusy* below = go->AddComponent<BusyBelowBusy>();
  BusyInPrivate* secret = go->AddComponent<BusyInPrivate>();
  runtime.RunFrames(3);
  // The cast gives both list elements the type Busy*, without which the braced list has no single
  // type.
  for (Busy* b : {busy, static_cast<Busy*>(below)}) {
    EXPECT_EQ(b->updates, 3);
    EXPECT_EQ(b->lateUpdates, 3);
    EXPECT_EQ(b->fixedUpdates, 3);
  }
  EXPECT_EQ(secret->updates, 3);
}

// The frame's call lists follow enable, disable and destroy at once, even within the frame.
TEST_F(LifecycleTest, AComponentSwitchedOffByAnEarlierOneMissesTheRestOfTheFrame) {
  Probe* first = MakeProbe("a");
  Probe* second = MakeProbe("b");
  runtime.Step();
  first->onUpdate = [second](Probe*) { second->SetEnabled(false); };
  journal.clear();
  runtime.Step();
  // b had its FixedUpdate before a switched it off, so that entry stays while its Update and
  // LateUpdate are gone.
  EXPECT_EQ(journal, (Journal{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.OnDisable", "a.LateUpdate"}));

  first->onUpdate = [second](Probe*) { second->SetEnabled(true); };
  journal.clear();
  runtime.Step();
  // b is still off during the fixed step and so misses FixedUpdate, but joins in time for its own
  // Update. No second Start appears, as it has already started.
  EXPECT_EQ(journal, (Journal{"a.FixedUpdate", "a.Update", "b.OnEnable", "b.Update", "a.LateUpdate", "b.LateUpdate"}));

  // second dangles after DestroyImmediate. The flag lives in the lambda, hence mutable, and keeps
  // the later Step from destroying through the dead pointer.
  first->onUpdate = [second, destroyed = false](Probe*) mutable {
    if (!destroyed) Object::DestroyImmediate(second);
    destroyed = true;
  };
  journal.clear();
  runtime.Step();
  EXPECT_EQ(journal,
            (Journal{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"}));
  journal.clear();
  runtime.Step();
  EXPECT_EQ(journal, (Journal{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

// A callback of a tree being destroyed may move one of its objects under a survivor, or a
// survivor into the tree: the moved object still dies and leaves no pointer in its new parent
// or its scene; the survivor stays, a root of its scene.
TEST_F(LifecycleTest, AnObjectMovedDuringItsTreesDestructionLeavesNoDanglingParent) {
  struct Row {
    const char* what;
    bool childEscapes;  // else the survivor is pulled into the tree
    bool toSurvivor;    // where the escaping child goes: under the survivor or to the roots
  };
  // clang-format off
  const Row rows[] = {
      {"a child moved under a survivor", true,  true},
      {"a child moved to the scene's roots", true, false},
      {"a survivor moved under the dying root", false, false},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    GameObject* survivor = GameObject::Create("survivor");
    Probe* root = MakeProbe("root");
    Probe* child = MakeProbe("child");
    child->GetTransform()->SetParent(root->GetTransform());
    // A null parent moves the child to the scene's roots.
    Transform* haven = row.toSurvivor ? survivor->GetTransform() : nullptr;
    if (row.childEscapes) child->onDisable = [haven](Probe* self) { self->GetTransform()->SetParent(haven); };
    else root->onDisable = [survivor](Probe* self) { survivor->GetTransform()->SetParent(self->GetTransform()); };
    Ref<Probe> childRef(child);
    Scene* scene = survivor->GetScene();
    // Counted after the child went under root, so it includes root and survivor but not the child.
    // A child that escaped to the roots and lived on would make the final count one too high.
    const int rootsBefore = scene->RootCount();
    Object::Destroy(root->GetGameObject());
    runtime.Step();
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(survivor->GetTransform()->Children().empty());
    EXPECT_EQ(survivor->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(scene->RootCount(), rootsBefore - 1);  // the dying root went, the survivor is one
    for (Transform* t : scene->Roots()) EXPECT_TRUE(t->GetGameObject()->Life()->alive);
    // Removes the survivor so that the next row does not start with it.
    Object::Destroy(survivor);
    runtime.Step();
  }
}

// An object made by a callback while its scene unloads joins that scene, and goes with it
// instead of living on, updated, in a scene that is gone.
TEST_F(LifecycleTest, AnObjectMadeWhileItsSceneUnloadsGoesWithIt) {
  Scene* scene = runtime.CreateScene("Doomed");
  // Makes the new scene the one that objects are created in, for the spawner and later for the
  // debris.
  runtime.SetActiveSceneRaw(scene);
  Probe* spawner = MakeProbe("spawner");
  Ref<GameObject> debris;
  // Runs from inside the unload, when the spawner is disabled, so the debris appears while the
  // scene is being emptied.
  spawner->onDisable = [&debris](Probe*) { debris = GameObject::Create("debris"); };
  runtime.UnloadSceneNow(scene);
  EXPECT_TRUE(debris.IsStale());
  EXPECT_EQ(scene->RootCount(), 0);
}
