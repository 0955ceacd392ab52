/*
 * Checks the provider against a small world written as data files: one scene and one prefab
 * carrying GreetingProbe. The fixture binds a service, builds the project container, resolves it
 * into the provider and then loads the scene. Each test starts a creation, runs frames where the
 * route waits, and reads either the component or the failure text from the task.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/di/ProjectContext.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/AssetProvider.h"

using namespace Game::Scripts::Infrastructure;
using Engine::Testing::TestWorld;

namespace {

struct IGreeting {
  virtual ~IGreeting() = default;
};
struct Greeting : IGreeting {};

// A template component that says whether its service arrived before it awoke.
class GreetingProbe : public Engine::Behaviour {
 public:
  // The container passes the service in here. Awake then records whether it had already come,
  // which shows that injection precedes waking.
  void Construct(std::shared_ptr<IGreeting> greeting) { _greeting = std::move(greeting); }
  bool hadGreetingInAwake = false;
  static const bool registered;

 protected:
  void Awake() override { hadGreetingInAwake = _greeting != nullptr; }

 private:
  std::shared_ptr<IGreeting> _greeting;
};
// The comma expression drops whatever Register returns and yields true, so the flag depends on the
// type registration alone.
const bool GreetingProbe::registered =
    Engine::TypeBuilder<GreetingProbe>("GreetingProbe").Base<Engine::Behaviour>().Done() &&
    (Engine::InjectionRegistry::Register(&GreetingProbe::Construct), true);

// No template carries this component, so looking for it reaches the failure branch after the copy
// has been made.
class Absent : public Engine::Behaviour {};

struct AssetFixture : ::testing::Test {
  TestWorld world;
  Engine::Testing::LogCapture log;
  std::shared_ptr<AssetProvider> assets;
  void SetUp() override {
    world.WriteData("scenes/Level.json", R"({"objects": [{"name": "Ground"}]})");
    world.WriteData("resources/Prefabs/Probe.json",
                    R"({"objects": [{"name": "Probe", "components": [{"type": "GreetingProbe"}]}]})");
    auto& context = Engine::ProjectContext::Get();
    context.Container().Bind<IGreeting, Greeting>();
    context.Build();
    assets = std::make_shared<AssetProvider>(context.Container().Resolve<Engine::DiContainer>());
    // The scene comes last in the setup, and a copy made without a parent needs it as the active
    // scene.
    ASSERT_NE(Engine::SceneManager::LoadSceneNow("Level"), nullptr);
  }
  // Reading the result of a failed task rethrows its exception, and this turns that into text to
  // compare. A task that succeeded gives "no failure", so a missing error fails the comparison
  // visibly.
  template <typename T>
  static std::string FailureOf(const Engine::Task<T>& task) {
    try {
      (void)task.Result();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "no failure";
  }
};

}  // namespace

TEST_F(AssetFixture, AContainerCopyLoadsOverAFrameInTheActiveSceneWithItsServicesBeforeAwake) {
  auto creating = assets->InstantiateContainer<GreetingProbe>("Prefabs/Probe", Engine::Vector3(1, 2, 3), {});
  EXPECT_FALSE(creating.IsCompleted());
  world.runtime().RunFrames(2);
  ASSERT_TRUE(creating.IsCompletedSuccessfully());
  GreetingProbe* probe = creating.Result();
  EXPECT_TRUE(probe->hadGreetingInAwake);
  EXPECT_EQ(probe->GetGameObject()->GetScene(), world.runtime().ActiveScene());
  EXPECT_EQ(probe->GetTransform()->Position(), Engine::Vector3(1, 2, 3));

  // Without a parent the copy goes with the container and outlives the scene.
  auto lasting = assets->InstantiateContainer<GreetingProbe>("Prefabs/Probe", nullptr);
  world.runtime().RunFrames(2);
  ASSERT_TRUE(lasting.IsCompletedSuccessfully());
  ASSERT_NE(Engine::SceneManager::LoadSceneNow("Level"), nullptr);
  // A Ref turns empty once its object is destroyed, so a value here after the second scene load
  // shows that the copy survived.
  EXPECT_NE(Engine::Ref<GreetingProbe>(lasting.Result()).Get(), nullptr);
}

TEST_F(AssetFixture, AMissingTemplateOrComponentFailsTheTaskNamingThePathAndTheCopyStays) {
  auto missing = assets->InstantiateContainer<GreetingProbe>("Prefabs/Nothing", Engine::Vector3(0), {});
  auto lacking = assets->InstantiateContainer<Absent>("Prefabs/Probe", Engine::Vector3(0), {});
  world.runtime().RunFrames(2);
  EXPECT_EQ(FailureOf(missing), "Не удалось загрузить префаб по пути: Prefabs/Nothing");
  EXPECT_EQ(FailureOf(lacking), "Компонент типа Absent не найден на экземпляре префаба: Prefabs/Probe");
  // The lacking task failed only after instantiating, so its clone is still found by name.
  EXPECT_NE(Engine::GameObject::Find("Probe(Clone)"), nullptr);

  auto prefab = Engine::Resources::Load<Engine::GameObjectTemplate>("Prefabs/Probe");
  // No frames are run after this call, because the route with a loaded prefab does not wait.
  auto given = assets->InstantiateContainer<Absent>(*prefab, Engine::Vector3(0), {});
  EXPECT_EQ(FailureOf(given), "Компонент типа Absent не найден на экземпляре переданного префаба");
}

// A scene change while a copy loads frees the parent it was asked under: the task fails and
// builds nothing under the freed parent.
TEST_F(AssetFixture, AParentDestroyedWhileTheCopyLoadsFailsTheTask) {
  Engine::GameObject* holder = Engine::GameObject::Create("Holder");
  auto creating = assets->InstantiateContainer<GreetingProbe>("Prefabs/Probe", holder->GetTransform());
  // The holder dies before any frame runs, while the task is still waiting to load.
  Engine::Object::DestroyImmediate(holder);
  world.runtime().RunFrames(2);
  EXPECT_EQ(FailureOf(creating), "AssetProvider: the parent of Prefabs/Probe was destroyed while it loaded");
  EXPECT_EQ(Engine::GameObject::Find("Probe(Clone)"), nullptr);
}
