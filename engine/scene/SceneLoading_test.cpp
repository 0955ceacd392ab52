/*
 * Builds scenes and templates from JSON written into a test world and checks the objects, fields
 * and references that come out. The component and asset classes below register their fields during
 * static initialization, which is how the names in the JSON reach C++ members. The fixture writes
 * a build list, two scenes and a door template before each test; tests add their own files, load
 * them at once, on the next frame or asynchronously, and step the runtime where the work is
 * deferred. Bad input is checked from two sides: the warning has to name the place, and the good
 * entries around it still have to load.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

enum class Mood { Calm, Angry };
// Scene files give a mood by these names, so "Angry" in Hall.json becomes Mood::Angry.
const bool moodNames = EnumNames<Mood>::Register({{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}});

class Lock : public DataAsset {
 public:
  int pins = 0;
  static const bool registered;
};

// Registered before its base on purpose: base fields must apply whatever the order.
class Hatch;

// Has one field of each kind the loader must handle: number, enum, list, asset, and references to
// a component, a game object and a transform.
class Door : public Behaviour {
 public:
  std::shared_ptr<Lock> lock;
  // The default of 1 differs from the template's 2 and from the values in the scenes, so a check
  // on the speed also tells where it came from.
  float _speed = 1;
  Mood mood = Mood::Calm;
  std::vector<int> codes;
  Ref<Door> partner;
  Ref<GameObject> hinge;
  Ref<Transform> handle;
  // Not registered as a field, so the JSON can't set it; it records what partner was at the moment
  // Awake ran.
  std::string seenInAwake;
  static const bool registered;

 protected:
  void Awake() override {
    // References are set before any Awake runs.
    seenInAwake = partner ? partner->Name() : "none";
  }
};

class Hatch : public Door {
 public:
  int depth = 0;
  static const bool registered;
};
// Statics of one source file are initialized in the order of their definitions, so this names Door
// as a base before Door itself is registered. Moving it below Door's registration would take away
// the case the tests need.
const bool Hatch::registered = TypeBuilder<Hatch>("Hatch").Base<Door>().Field("depth", &Hatch::depth).Done();
const bool Door::registered = TypeBuilder<Door>("Door")
                                  .Base<Behaviour>()
                                  .Field("_speed", &Door::_speed)
                                  .Field("mood", &Door::mood)
                                  .Field("codes", &Door::codes)
                                  .Field("partner", &Door::partner)
                                  .Field("hinge", &Door::hinge)
                                  .Field("handle", &Door::handle)
                                  .Field("lock", &Door::lock)
                                  .Done();
const bool Lock::registered = TypeBuilder<Lock>("Lock").Field("pins", &Lock::pins).Done();

// A registered game class below a base that opts out of the per-frame calls.
class Still : public Behaviour {
 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
};
// Overrides Update but inherits the Callbacks answer of Still, which asks for none. Its
// registration below names Behaviour as the base, because Still itself is not registered.
class Ticker : public Still {
 public:
  int ticks = 0;
  static const bool registered;

 protected:
  void Update() override { ++ticks; }
};
const bool Ticker::registered = TypeBuilder<Ticker>("Ticker").Base<Behaviour>().Done();

// The hinge is named by its path from the template's root, and the reference must lead to the
// child of whichever instance is made.
constexpr const char* kDoorTemplate = R"({"objects": [
  {"name": "Door", "components": [{"type": "Door", "_speed": 2, "hinge": "Door/Hinge"}],
   "children": [{"name": "Hinge", "position": [0, 1, 0]}]}
]})";

// Each test gets a fresh world and therefore its own data folder and runtime, so a test may
// overwrite these files freely.
class SceneLoadingTest : public ::testing::Test {
 protected:
  TestWorld world;
  void SetUp() override {
    // The position in this list is the build index: Boot is 0 and Hall is 1.
    world.WriteData("build-list.json", R"({"scenes": ["Boot", "Hall"]})");
    world.WriteData("resources/Prefabs/Door.json", kDoorTemplate);
    world.WriteData("scenes/Boot.json", R"({"objects": []})");
    // Left and Right refer to each other, so at least one reference points to an object that
    // doesn't exist yet when it is read. In the overrides of Gate, the empty key means the root of
    // the instance and "Door" the component on it.
    world.WriteData("scenes/Hall.json", R"({"objects": [
      {"name": "Left", "position": [1, 2, 3], "rotation": [0, 90, 0], "layer": "UI", "tag": "Finish",
       "components": [{"type": "Door", "_speed": 5, "mood": "Angry", "codes": [1, 2], "partner": "Right"}],
       "children": [{"name": "Knob", "active": false}]},
      {"name": "Right", "components": [{"type": "Door", "partner": "Left", "handle": "Left/Knob"}]},
      {"template": "Prefabs/Door", "name": "Gate", "position": [9, 0, 0],
       "overrides": {"": {"Door": {"_speed": 7, "partner": "Left"}}}}
    ]})");
  }
};

}  // namespace

TEST_F(SceneLoadingTest, BuildsObjectsFieldsReferencesAndTemplateInstances) {
  Scene* scene = SceneManager::LoadSceneNow("Hall");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene(), scene);
  // Left, Right and Gate; Knob and the template's Hinge are children and don't count.
  ASSERT_EQ(scene->RootCount(), 3);

  GameObject* left = GameObject::Find("Left");
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->GetTransform()->Position(), Vector3(1, 2, 3));
  EXPECT_NEAR(left->GetTransform()->EulerAngles().y, 90.0f, 1e-3f);
  // The scene gives the layer by its name, "UI", which is layer 5.
  EXPECT_EQ(left->Layer(), 5);
  EXPECT_EQ(left->Tag(), "Finish");
  Door* leftDoor = left->GetComponent<Door>();
  ASSERT_NE(leftDoor, nullptr);
  EXPECT_EQ(leftDoor->_speed, 5);
  EXPECT_EQ(leftDoor->mood, Mood::Angry);
  EXPECT_EQ(leftDoor->codes, (std::vector<int>{1, 2}));
  EXPECT_EQ(leftDoor->seenInAwake, "Right");  // a reference to an object later in the file

  Door* rightDoor = GameObject::Find("Right")->GetComponent<Door>();
  EXPECT_EQ(rightDoor->partner.Get(), leftDoor);
  ASSERT_TRUE(rightDoor->handle);
  EXPECT_EQ(rightDoor->handle->Name(), "Knob");
  // The reference found Knob although the object is inactive.
  EXPECT_FALSE(rightDoor->handle->GetGameObject()->ActiveSelf());

  GameObject* gate = GameObject::Find("Gate");
  ASSERT_NE(gate, nullptr);
  Door* gateDoor = gate->GetComponent<Door>();
  EXPECT_EQ(gateDoor->_speed, 7);                // override wins over the template's 2
  EXPECT_EQ(gateDoor->partner.Get(), leftDoor);  // override references resolve in the scene
  ASSERT_TRUE(gateDoor->hinge);                  // the template's own reference
  // The instance stands at (9, 0, 0) and the hinge sits at (0, 1, 0) below it, which adds up to
  // (9, 1, 0).
  EXPECT_EQ(gateDoor->hinge->GetTransform()->Position(), Vector3(9, 1, 0));
}

TEST_F(SceneLoadingTest, UnknownTypesAndFieldsAreReportedAndTheRestLoads) {
  // Object A has an unknown component before a good one, and an unknown field after a good one, so
  // the loader has to go on past both. B is sound except for its reference.
  world.WriteData("scenes/Odd.json", R"({"objects": [
    {"name": "A", "components": [{"type": "NoSuchThing"}, {"type": "Door", "_speed": 3, "colour": 1}]},
    {"name": "B", "components": [{"type": "Door", "partner": "Missing"}]}
  ]})");
  LogCapture log;
  ASSERT_NE(SceneManager::LoadSceneNow("Odd"), nullptr);
  EXPECT_TRUE(log.Contains("scene Odd (object 'A'): unknown component type 'NoSuchThing'"));
  EXPECT_TRUE(log.Contains("unknown field 'colour' of Door"));
  EXPECT_TRUE(log.Contains("reference to a missing object 'Missing'"));
  EXPECT_EQ(GameObject::Find("A")->GetComponent<Door>()->_speed, 3);
  // The component is still made; only the reference that names nothing stays empty.
  EXPECT_FALSE(GameObject::Find("B")->GetComponent<Door>()->partner);
}

// A bad name is refused when the load is requested, while a broken file is found out only when it
// is read.
TEST_F(SceneLoadingTest, BadSceneNamesAndFilesFailWithAnError) {
  struct Row {
    const char* name;
    const char* content;  // null: no file
    const char* expected;
  };
  const Row rows[] = {
      {"Nowhere", nullptr, "Scene 'Nowhere' couldn't be loaded"},
      {"../secrets", nullptr, "not a valid scene name"},
      {"Broken", "{ not json", "is not valid JSON"},
  };
  for (const Row& row : rows) {
    if (row.content) world.WriteData(std::string("scenes/") + row.name + ".json", row.content);
    LogCapture log;
    EXPECT_EQ(SceneManager::LoadSceneNow(row.name), nullptr) << row.name;
    EXPECT_TRUE(log.Contains(row.expected)) << row.name;
    // Broken.json exists, so an asynchronous load of it would start and fail later, as the next
    // test shows. That row asks for "Nowhere" instead, because here the request itself must be
    // turned down with null.
    EXPECT_EQ(SceneManager::LoadSceneAsync(row.content ? "Nowhere" : row.name), nullptr);
  }
}

// Runs seven bad contents through three ways of loading. Whichever way is used, the failure is
// reported once, through the event and the log, and Boot stays the active scene.
TEST_F(SceneLoadingTest, ACorruptSceneFailsEveryKindOfLoadAndLeavesNoStandIn) {
  using namespace std::string_literals;
  // The content is a std::string because some rows hold NUL bytes, at which a C string would end.
  // In the fourth row {"objects": []} takes 15 bytes, 0 to 14, so the NUL after it is at byte 15.
  // The number 1e999 is valid in form but too large for a double.
  struct Row {
    std::string content;
    const char* expected;  // part of the error
  };
  // clang-format off
  const Row contents[] = {
      {"{ not json"s,                         "is not valid JSON (at byte"},
      {""s,                                   "is not valid JSON"},
      {"\x00\x01\xff{\"objects\": []}"s,       "is not valid JSON (a NUL byte at byte 0)"},
      {"{\"objects\": []}\x00garbage"s,        "is not valid JSON (a NUL byte at byte 15)"},
      {"{\"objects\": [], \"x\": 1e999}"s,        "is not valid JSON ([json.exception.out_of_range"},
      {"[1, 2]"s,                             "is not a scene"},
      {R"({"objects": 5})"s,                  "is not a scene"},
  };
  // clang-format on
  enum class Kind { NextFrame, Async, Now };
  for (const Row& row : contents)
    for (Kind kind : {Kind::NextFrame, Kind::Async, Kind::Now}) {
      const std::string label = std::to_string(static_cast<int>(kind)) + ": " + row.content;
      world.WriteData("scenes/Hall.json", row.content);
      // Loaded again in each round, and before the log capture and the handler exist, so that only
      // the load of Hall is recorded.
      SceneManager::LoadSceneNow("Boot");
      LogCapture log;
      std::vector<std::string> failures;
      auto handler = SceneManager::SceneLoadFailed().Add(
          [&](const std::string& name, const std::string& error) { failures.push_back(name + ": " + error); });
      std::shared_ptr<AsyncOperation> op;
      // The two deferred kinds accept the request, because the name is known and the file hasn't
      // been judged yet. Only the immediate load can give its failure as the return value.
      switch (kind) {
        case Kind::NextFrame: ASSERT_TRUE(SceneManager::LoadScene("Hall")) << label; break;
        case Kind::Async: ASSERT_NE(op = SceneManager::LoadSceneAsync("Hall"), nullptr) << label; break;
        case Kind::Now: EXPECT_EQ(SceneManager::LoadSceneNow("Hall"), nullptr) << label; break;
      }
      // Gives the deferred loads time to fail. Stepping after the immediate load as well shows
      // that its failure isn't reported a second time.
      for (int i = 0; i < 4; ++i) world.runtime().Step();
      // The handler refers to this round's failures, while the event lives on into the next round.
      SceneManager::SceneLoadFailed().Remove(handler);
      const std::string file = (world.DataDir() / "scenes" / "Hall.json").string();
      ASSERT_EQ(failures.size(), 1u) << label;
      EXPECT_NE(failures[0].find("Hall: the scene file " + file), std::string::npos) << failures[0];
      EXPECT_NE(failures[0].find(row.expected), std::string::npos) << failures[0];
      EXPECT_TRUE(log.Contains("Scene 'Hall' couldn't be loaded: the scene file " + file)) << label;
      EXPECT_EQ(SceneManager::GetSceneByName("Hall"), nullptr) << "no stand-in scene: " << label;
      EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Boot") << label;
      // Only the asynchronous kind has an operation. It must end as both done and failed, so that
      // code waiting for IsDone doesn't wait forever.
      if (op) {
        EXPECT_TRUE(op->IsDone()) << label;
        EXPECT_TRUE(op->Failed()) << label;
        EXPECT_NE(op->Error().find(file), std::string::npos) << label;
      }
    }
}

// The load goes through a read phase, holds at 0.9 while activation is barred, and swaps the
// scenes only in the step after activation is allowed.
TEST_F(SceneLoadingTest, AsyncLoadReportsProgressHoldsForActivationAndRaisesEventsInOrder) {
  SceneManager::LoadSceneNow("Boot");
  std::vector<std::string> events;
  SceneManager::SceneUnloaded().Add([&](Scene* s) { events.push_back("unloaded " + s->Name()); });
  SceneManager::ActiveSceneChanged().Add(
      [&](Scene* from, Scene* to) { events.push_back("active " + from->Name() + ">" + to->Name()); });
  SceneManager::SceneLoaded().Add([&](Scene* s, LoadSceneMode) { events.push_back("loaded " + s->Name()); });

  auto op = SceneManager::LoadSceneAsync("Hall");
  ASSERT_NE(op, nullptr);
  // Has to be set before the first step; once the scene is activated there is nothing left to hold
  // back.
  op->SetAllowSceneActivation(false);
  std::vector<float> progress;
  for (int i = 0; i < 4; ++i) {
    world.runtime().Step();
    progress.push_back(op->Progress());
  }
  // The first step brings 0.5 and the second 0.9; the third and fourth change nothing, because the
  // operation is waiting for permission.
  EXPECT_EQ(progress, (std::vector<float>{0.5f, 0.9f, 0.9f, 0.9f}));
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Boot");
  bool completed = false;
  op->Completed().Add([&](AsyncOperation*) { completed = true; });
  // Only lifts the bar. The activation itself happens in the next step, which is why nothing is
  // checked before it.
  op->SetAllowSceneActivation(true);
  world.runtime().Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
  // The active-scene handler reads the name of Boot after Boot was reported unloaded, so the old
  // Scene object must still be readable at that point.
  EXPECT_EQ(events, (std::vector<std::string>{"unloaded Boot", "active Boot>Hall", "loaded Hall"}));
  EXPECT_EQ(SceneManager::SceneCount(), 1);
}

// An additive load adds Hall beside Boot without making it active, and unloading it later must
// leave Boot alone.
TEST_F(SceneLoadingTest, AdditiveLoadKeepsTheActiveSceneAndUnloadDestroysItsObjects) {
  SceneManager::LoadSceneNow("Boot");
  Scene* hall = SceneManager::LoadSceneNow("Hall", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Boot");
  EXPECT_EQ(SceneManager::SceneCount(), 2);
  // A Ref turns empty when its object is destroyed, so it can be checked after the unload, where a
  // raw pointer would dangle.
  Ref<GameObject> left(GameObject::Find("Left"));
  ASSERT_TRUE(left);
  auto op = SceneManager::UnloadSceneAsync(hall);
  ASSERT_NE(op, nullptr);
  // The unload is carried out in this step, not in the call that asked for it.
  world.runtime().Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_FALSE(left);
  EXPECT_FALSE(hall->IsLoaded());
  LogCapture log;
  // Boot is the only scene left, and the last loaded scene can't be unloaded: the call returns
  // null and logs why.
  EXPECT_EQ(SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene()), nullptr);
  EXPECT_TRUE(log.Contains("last loaded scene"));
}

TEST_F(SceneLoadingTest, UnloadingTheActiveSceneHandsTheRoleOnAndSaysSo) {
  Scene* boot = SceneManager::LoadSceneNow("Boot");
  Scene* hall = SceneManager::LoadSceneNow("Hall", LoadSceneMode::Additive);
  // The additive load left Boot active, so the role has to be moved to Hall before the unload can
  // take it away again.
  ASSERT_TRUE(SceneManager::SetActiveScene(hall));
  std::vector<std::string> events;
  auto unloaded = SceneManager::SceneUnloaded().Add(
      Delegate<void(Scene*)>([&](Scene* scene) { events.push_back("unloaded " + scene->Name()); }));
  auto changed = SceneManager::ActiveSceneChanged().Add(Delegate<void(Scene*, Scene*)>(
      [&](Scene* from, Scene* to) { events.push_back("active " + from->Name() + " -> " + to->Name()); }));
  SceneManager::UnloadSceneAsync(hall);
  world.runtime().Step();
  SceneManager::SceneUnloaded().Remove(unloaded);
  SceneManager::ActiveSceneChanged().Remove(changed);
  EXPECT_EQ(SceneManager::GetActiveScene(), boot);
  // The unload is announced first and the change of the active scene second, the same order as
  // when a single load replaces a scene.
  EXPECT_EQ(events, (std::vector<std::string>{"unloaded Hall", "active Hall -> Boot"}));
}

// A single load destroys the objects of the old scene except those marked to survive. Loser is the
// unmarked counterpart, which shows that the old scene really was cleared.
TEST_F(SceneLoadingTest, ObjectsThatSurviveLoadsStayThroughASingleLoad) {
  SceneManager::LoadSceneNow("Boot");
  GameObject* keeper = GameObject::Create("Keeper");
  Object::DontDestroyOnLoad(keeper);
  GameObject* loser = GameObject::Create("Loser");
  Ref<GameObject> keeperRef(keeper), loserRef(loser);
  // Only queues the load; the scenes are exchanged in the step that follows.
  ASSERT_TRUE(SceneManager::LoadScene("Hall"));
  world.runtime().Step();
  EXPECT_TRUE(keeperRef);
  EXPECT_FALSE(loserRef);
  EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Hall");
  EXPECT_EQ(SceneManager::BuildIndexOf("Hall"), 1);
  EXPECT_EQ(SceneManager::GetActiveScene()->BuildIndex(), 1);
}

// A clone must not point back into its original. References to something inside the copied object
// move to the matching part of the copy, and references to something outside keep their target.
TEST_F(SceneLoadingTest, TemplateInstancesAndClonesRemapInnerReferences) {
  auto tpl = Resources::Load<GameObjectTemplate>("Prefabs/Door");
  ASSERT_NE(tpl, nullptr);
  EXPECT_EQ(Resources::Load<GameObjectTemplate>("Prefabs/Door"), tpl);  // cached
  GameObject* a = Instantiate(*tpl, Vector3(1, 0, 0), IdentityRotation());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Name(), "Door(Clone)");
  Door* door = a->GetComponent<Door>();
  // Set after Instantiate, so the Awake of this first instance has already run without a partner.
  // The reference to itself is the inner case, and handle below is the outer one.
  door->partner = door;
  GameObject* outside = GameObject::Create("Outside");
  door->handle = outside->GetTransform();

  GameObject* b = Instantiate(*a);
  Door* copy = b->GetComponent<Door>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->_speed, 2);
  EXPECT_EQ(copy->partner.Get(), copy);  // inner reference points at the copy
  // The hinge reference, which came from the template, is remapped a second time, now to the child
  // of the clone.
  EXPECT_EQ(copy->hinge.Get(), b->GetTransform()->Find("Hinge")->GetGameObject());
  EXPECT_EQ(copy->handle.Get(), outside->GetTransform());  // outer reference kept
  // The copy's partner is the copy itself, so the recorded name is its own, with one "(Clone)"
  // added per Instantiate.
  EXPECT_EQ(copy->seenInAwake, "Door(Clone)(Clone)");      // Awake ran after the copy and rename
}

TEST_F(SceneLoadingTest, AssetFieldsGetTheirOwnTypeAndBaseFieldsApplyWhateverTheRegistrationOrder) {
  // The text loader reads .json files too, so the lock field has to ask for a Lock and not take
  // whatever the path gives first.
  world.WriteData("resources/Locks/Brass.json", R"({"type": "Lock", "pins": 5})");
  world.WriteData("scenes/Cellar.json", R"({"objects": [
    {"name": "H", "components": [{"type": "Hatch", "depth": 3, "_speed": 9, "lock": "Locks/Brass"}]}]})");
  ASSERT_NE(SceneManager::LoadSceneNow("Cellar"), nullptr);
  auto* hatch = GameObject::Find("H")->GetComponent<Hatch>();
  ASSERT_NE(hatch, nullptr);
  EXPECT_EQ(hatch->depth, 3);
  // Hatch was registered before Door, so the base's fields must be looked up late enough to
  // include those Door added afterwards.
  EXPECT_EQ(hatch->_speed, 9);      // a field of the base
  ASSERT_NE(hatch->lock, nullptr);  // not the same file read as a text asset
  EXPECT_EQ(hatch->lock->pins, 5);
}

// Template entries can be listed flat, each naming its parent by the path from the root, such as
// "Root/Child". Stray names no parent, which makes it a second root, and a template has only one.
TEST_F(SceneLoadingTest, FlatTemplateEntriesUnderTheRootBelongToItAndOtherRootsAreReported) {
  // Started before the template is loaded, so the warning is caught whether it comes with the load
  // or with an instance.
  LogCapture log;
  world.WriteData("resources/Prefabs/Flat.json", R"({"objects": [
    {"name": "Root"},
    {"name": "Child", "parent": "Root"},
    {"name": "Grandchild", "parent": "Root/Child"},
    {"name": "Stray"}]})");
  world.WriteData("scenes/FlatHall.json", R"({"objects": [{"template": "Prefabs/Flat", "name": "Placed"}]})");
  auto tpl = Resources::Load<GameObjectTemplate>("Prefabs/Flat");
  ASSERT_NE(tpl, nullptr);
  // The same template is instanced here from code and below from a scene file, since both ways
  // have to build the flat hierarchy.
  GameObject* made = Instantiate(*tpl);
  ASSERT_NE(made, nullptr);
  ASSERT_NE(made->GetTransform()->Find("Child/Grandchild"), nullptr);
  ASSERT_NE(SceneManager::LoadSceneNow("FlatHall"), nullptr);
  GameObject* placed = GameObject::Find("Placed");
  ASSERT_NE(placed, nullptr);
  EXPECT_NE(placed->GetTransform()->Find("Child/Grandchild"), nullptr);
  EXPECT_EQ(GameObject::Find("Stray"), nullptr);
  EXPECT_TRUE(log.Contains("several roots; only the first is used"));
}

namespace {

// One malformed object property of a scene or template entry, and the object it names.
struct BadProperty {
  const char* field;
  const char* entry;   // the entry's keys, without braces
  const char* object;  // how the warning names the object
};
// Covers wrong JSON types, vectors that are too short and vectors with one wrong element. The last
// row is well formed, but its parent doesn't exist.
const BadProperty kBadProperties[] = {
    {"position", R"("name": "Bad", "position": "up")", "Bad"},
    {"position", R"("name": "Bad", "position": [1, 2])", "Bad"},
    {"position", R"("name": "Bad", "position": [1, "x", 3])", "Bad"},
    {"rotation", R"("name": "Bad", "rotation": "left")", "Bad"},
    {"rotation", R"("name": "Bad", "rotation": [0, 90])", "Bad"},
    {"rotation", R"("name": "Bad", "rotation": [0, "x", 0])", "Bad"},
    {"scale", R"("name": "Bad", "scale": [2, 2])", "Bad"},
    {"scale", R"("name": "Bad", "scale": {"x": "big"})", "Bad"},
    {"name", R"("name": 5)", "GameObject"},
    {"tag", R"("name": "Bad", "tag": ["Finish"])", "Bad"},
    {"layer", R"("name": "Bad", "layer": "NoSuchLayer")", "Bad"},
    {"layer", R"("name": "Bad", "layer": true)", "Bad"},
    {"active", R"("name": "Bad", "active": "yes")", "Bad"},
    {"parent", R"("name": "Bad", "parent": 7)", "Bad"},
    {"parent", R"("name": "Bad", "parent": "Nowhere")", "Bad"},
};

// The object the bad entry made keeps its defaults for the bad property (and has no others).
void ExpectDefaults(GameObject* go, const std::string& row) {
  // A failed ASSERT leaves only this helper, not the test that called it, so callers have to check
  // for null themselves before they go on using the object.
  ASSERT_NE(go, nullptr) << row;
  Transform* t = go->GetTransform();
  EXPECT_EQ(t->LocalPosition(), Vector3(0, 0, 0)) << row;
  EXPECT_EQ(t->LocalRotation(), IdentityRotation()) << row;
  EXPECT_EQ(t->LocalScale(), Vector3(1, 1, 1)) << row;
  EXPECT_EQ(go->Tag(), "Untagged") << row;
  EXPECT_EQ(go->Layer(), 0) << row;
  EXPECT_TRUE(go->ActiveSelf()) << row;
}

}  // namespace

// Puts each bad entry between good ones. The object must still be made with its component and its
// child, and the entries after it must load with their positions and parents intact.
TEST_F(SceneLoadingTest, AMalformedObjectPropertyIsReportedWhereItIsAndTheRestOfTheSceneLoads) {
  int index = 0;
  for (const BadProperty& row : kBadProperties) {
    // A scene name of its own per row lets the expected warning show which row it belongs to, for
    // example "scene Props0 (object 'Bad', field 'position')".
    const std::string scene = "Props" + std::to_string(index++);
    const std::string label = scene + ": " + row.entry;
    world.WriteData("scenes/" + scene + ".json", std::string(R"({"objects": [
      {"name": "First"},
      {)") + row.entry + R"(, "components": [{"type": "Door", "_speed": 4}], "children": [{"name": "Inner"}]},
      {"name": "Later", "position": [1, 2, 3], "parent": "First"},
      {"name": "Last"}
    ]})");
    LogCapture log;
    ASSERT_NE(SceneManager::LoadSceneNow(scene), nullptr) << label;
    const std::string where = "scene " + scene + " (object '" + row.object + "', field '" + row.field + "')";
    EXPECT_TRUE(log.Contains(where)) << label << "\nwanted: " << where;
    GameObject* bad = GameObject::Find(row.object);
    ExpectDefaults(bad, label);
    // ExpectDefaults has already reported the missing object; this keeps the lines below from
    // using a null pointer.
    if (!bad) continue;
    ASSERT_NE(bad->GetComponent<Door>(), nullptr) << label;
    EXPECT_EQ(bad->GetComponent<Door>()->_speed, 4) << label;
    EXPECT_NE(bad->GetTransform()->Find("Inner"), nullptr) << label;
    GameObject* later = GameObject::Find("Later");
    ASSERT_NE(later, nullptr) << label;
    // First stands at the origin, so Later's position below it is also its position in the world.
    EXPECT_EQ(later->GetTransform()->Position(), Vector3(1, 2, 3)) << label;
    EXPECT_EQ(later->GetTransform()->Parent(), GameObject::Find("First")->GetTransform()) << label;
    EXPECT_NE(GameObject::Find("Last"), nullptr) << label;
  }
}

// Uses each bad entry twice, once as the root of a template and once as a scene's instance of
// Prefabs/Door, because the warning has to name the file in which the property stands.
TEST_F(SceneLoadingTest, AMalformedObjectPropertyInATemplateOrAnInstanceIsReportedAndTheRestLoads) {
  int index = 0;
  for (const BadProperty& row : kBadProperties) {
    const std::string name = "Bad" + std::to_string(index++);
    const std::string label = name + ": " + row.entry;
    // The template's root carries the bad property; a flat entry and a child follow it.
    world.WriteData("resources/Prefabs/" + name + ".json", std::string(R"({"objects": [
      {)") + row.entry + R"(, "children": [{"name": "Inner"}]},
      {"name": "Flat", "parent": ")" + row.object + R"("}
    ]})");
    // The scene's instance of Prefabs/Door carries it too (its name falls back to the root's).
    std::string instance = row.entry;
    // Replaces the six characters of "name", quotes included, to put the template key in front of
    // it. For the first row this gives "template": "Prefabs/Door", "name": "Bad", "position":
    // "up".
    instance.replace(instance.find("\"name\""), 6, "\"template\": \"Prefabs/Door\", \"name\"");
    world.WriteData("scenes/" + name + ".json", std::string(R"({"objects": [
      {"template": "Prefabs/)") + name + R"(", "name": "Placed"},
      {)" + instance + R"(},
      {"name": "Later"}
    ]})");
    LogCapture log;
    ASSERT_NE(SceneManager::LoadSceneNow(name), nullptr) << label;
    const std::string inTemplate = "template Prefabs/" + name + " (object '" + row.object + "', field '" + row.field +
                                   "')";
    EXPECT_TRUE(log.Contains(inTemplate)) << label << "\nwanted: " << inTemplate;
    GameObject* placed = GameObject::Find("Placed");
    ASSERT_NE(placed, nullptr) << label;
    EXPECT_NE(placed->GetTransform()->Find("Inner"), nullptr) << label;
    EXPECT_NE(placed->GetTransform()->Find("Flat"), nullptr) << label;
    // Where the name itself is bad, an instance takes the name of the template's root, "Door",
    // while the plain template entry above falls back to "GameObject".
    const std::string gate = std::string(row.object) == "GameObject" ? "Door" : row.object;
    const std::string inScene = "scene " + name + " (object '" + gate + "', field '" + row.field + "')";
    EXPECT_TRUE(log.Contains(inScene)) << label << "\nwanted: " << inScene;
    GameObject* instanced = GameObject::Find(gate);
    ExpectDefaults(instanced, label);
    // ExpectDefaults returns here even after a failed check, so a missing object must not be used.
    if (instanced) {
      EXPECT_NE(instanced->GetComponent<Door>(), nullptr) << label;
    }
    EXPECT_NE(GameObject::Find("Later"), nullptr) << label;
  }
}

// Ticker inherits the answer that no per-frame calls are wanted, yet overrides Update. Both a
// loaded object and a clone of it must still be updated.
TEST_F(SceneLoadingTest, ALoadedOrClonedClassBelowABaseThatOptsOutGetsItsUpdate) {
  world.WriteData("scenes/Ticking.json", R"({"objects": [{"name": "T", "components": [{"type": "Ticker"}]}]})");
  ASSERT_NE(SceneManager::LoadSceneNow("Ticking"), nullptr);
  world.runtime().RunFrames(2);
  GameObject* loaded = GameObject::Find("T");
  ASSERT_NE(loaded, nullptr);
  // One update per frame from a start of 0 gives 2 after two frames.
  EXPECT_EQ(loaded->GetComponent<Ticker>()->ticks, 2);
  GameObject* clone = Instantiate(*loaded);
  ASSERT_NE(clone, nullptr);
  // Read first, so that the check below holds whatever count the clone starts with.
  const int copied = clone->GetComponent<Ticker>()->ticks;
  world.runtime().RunFrames(2);
  EXPECT_EQ(clone->GetComponent<Ticker>()->ticks, copied + 2);
}

TEST_F(SceneLoadingTest, MalformedEntriesAreReportedAndTheRestOfTheFileLoads) {
  // Each file holds one malformed entry before a good one; each of them threw out of the load,
  // recursed without end or read an undefined value.
  struct Row {
    const char* entry;
    const char* expected;  // part of the warning
  };
  // The 1e30 is a valid number that no int can hold. Prefabs/Loop contains an instance of itself,
  // which would never end if it were followed. The override for "Hinge" is reported as
  // 'Door/Hinge' because the instance has no name of its own and takes the root's.
  const Row rows[] = {
      {R"({"name": 5})", "scene Bad (object 'GameObject', field 'name'): expected a text"},
      {R"({"name": "P", "position": ["x", 1, 2]})", "(object 'P', field 'position'): expected a number"},
      {R"({"name": "R", "rotation": [0, "y", 0]})", "(object 'R', field 'rotation'): bad value"},
      {R"({"name": "C", "components": [{"type": "Door", "codes": [1e30]}]})",
       "(object 'C', field 'Door.codes'): number out of range"},
      {R"({"template": "Prefabs/Loop"})",
       "template Prefabs/Loop (object 'L'): the template 'Prefabs/Loop' instances itself"},
      {R"({"template": "Prefabs/Door", "overrides": {"Hinge": 5}})", "override of 'Door/Hinge' must be an object"},
  };
  world.WriteData("resources/Prefabs/Loop.json",
                  R"({"objects": [{"name": "L", "children": [{"template": "Prefabs/Loop"}]}]})");
  for (const Row& row : rows) {
    // The good entry comes last, so it is reached only if the load goes on after the bad one.
    world.WriteData("scenes/Bad.json", std::string(R"({"objects": [)") + row.entry + R"(, {"name": "Good"}]})");
    LogCapture log;
    ASSERT_NE(SceneManager::LoadSceneNow("Bad"), nullptr) << row.entry;
    EXPECT_TRUE(log.Contains(row.expected)) << row.entry;
    EXPECT_NE(GameObject::Find("Good"), nullptr) << row.entry;
  }
}

TEST_F(SceneLoadingTest, OverridesReachOnlyTheInstancesOwnObjects) {
  // An earlier object of the file at the same path as the instance's child: the override must
  // not rewrite it (with a list of references, that freed what its pending references held).
  world.WriteData("scenes/Twins.json", R"({"objects": [
    {"name": "Gate", "children": [{"name": "Hinge", "components": [{"type": "Door", "codes": [1]}]}]},
    {"template": "Prefabs/Door", "name": "Gate", "overrides": {"Hinge": {"Door": {"codes": [1, 2, 3]}}, "": {"Door": {"codes": [4]}}}}
  ]})");
  LogCapture log;
  Scene* scene = SceneManager::LoadSceneNow("Twins");
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->RootCount(), 2);
  // Taken by position, because a search for "Gate" couldn't tell the two roots apart.
  auto roots = scene->GetRootGameObjects();
  Door* plain = roots[0]->GetTransform()->Find("Hinge")->GetGameObject()->GetComponent<Door>();
  ASSERT_NE(plain, nullptr);
  // Still the value from its own entry; the list [1, 2, 3] was meant for the instance's hinge,
  // which has no Door to receive it.
  EXPECT_EQ(plain->codes, std::vector<int>{1});
  EXPECT_TRUE(log.Contains("override of a missing component 'Door'"));  // the template's hinge has none
  EXPECT_EQ(roots[1]->GetComponent<Door>()->codes, std::vector<int>{4});
}

TEST_F(SceneLoadingTest, ObjectsNestedPastTheDepthLimitAreLeftOutWithAWarning) {
  // 20000 levels of "children" overflowed the stack of the builder.
  std::string nested;
  // Opens 20000 objects, each inside the children list of the one before, and then closes them
  // all, which leaves the innermost with an empty list.
  for (int i = 0; i < 20000; ++i) nested += R"({"name": "N", "children": [)";
  for (int i = 0; i < 20000; ++i) nested += "]}";
  world.WriteData("scenes/Deep.json", R"({"objects": [)" + nested + R"(, {"name": "Good"}]})");
  LogCapture log;
  Scene* scene = SceneManager::LoadSceneNow("Deep");
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(log.Contains("objects nested deeper than 256 levels are left out"));
  EXPECT_NE(GameObject::Find("Good"), nullptr);
  int depth = 0;
  // Counts the steps down the chain, not the objects on it: 256 kept levels are joined by 255
  // steps.
  for (Transform* t = scene->GetRootGameObjects()[0]->GetTransform(); t->ChildCount() > 0; t = t->GetChild(0)) ++depth;
  EXPECT_EQ(depth, 255);
}

// "A#Door" means the Door component on object A. The target exists, but a reference field may hold
// it only if it is of the field's own type or one derived from it.
TEST_F(SceneLoadingTest, AReferenceNamingAComponentOfAnotherTypeStaysEmpty) {
  // "A#Door" in a transform or game object field held the door as if it were one.
  world.WriteData("scenes/Refs.json", R"({"objects": [
    {"name": "A", "components": [{"type": "Door", "handle": "A#Door", "hinge": "A#Door", "partner": "B#Hatch"}]},
    {"name": "B", "components": [{"type": "Hatch"}]}
  ]})");
  LogCapture log;
  ASSERT_NE(SceneManager::LoadSceneNow("Refs"), nullptr);
  Door* door = GameObject::Find("A")->GetComponent<Door>();
  EXPECT_FALSE(door->handle);
  EXPECT_FALSE(door->hinge);
  EXPECT_TRUE(log.Contains("'A#Door' is not a Transform"));
  EXPECT_TRUE(log.Contains("'A#Door' is not a GameObject"));
  EXPECT_EQ(door->partner.Get(), GameObject::Find("B")->GetComponent<Hatch>());  // a derived type is one
}
