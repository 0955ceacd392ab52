/*
 * Tests Construct injection on live game objects: components are registered once during static
 * initialisation, and the fixture binds the one service they need. Construct and Awake write to a
 * shared journal, which shows their relative order, base before derived and parent before child.
 * Failures are read from the error log, since injection does not throw them to the caller.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InjectionRegistry.h"

using namespace Engine;

namespace {

std::vector<std::string> journal;

class IStateMachine {
 public:
  virtual ~IStateMachine() = default;
  virtual std::string Name() const = 0;
};
class StateMachine : public IStateMachine {
 public:
  std::string Name() const override { return "machine"; }
};
// Never bound in these tests, so resolving it fails.
class Missing {};

class Base : public Behaviour {
 public:
  // Takes a reference where Construct takes a shared_ptr, so both parameter forms are exercised.
  void ConstructBase(IStateMachine& machine) { journal.push_back(Name() + ".ConstructBase:" + machine.Name()); }
};
class Bootstrapper : public Base {
 public:
  void Construct(std::shared_ptr<IStateMachine> machine) {
    journal.push_back(Name() + ".Construct:" + machine->Name());
    _machine = machine;
  }
  std::shared_ptr<IStateMachine> _machine;

 protected:
  // Records whether Construct had already run: "injected" if the machine was set, "empty" if not.
  void Awake() override { journal.push_back(Name() + ".Awake:" + (_machine ? "injected" : "empty")); }
};
class NeedsMissing : public Behaviour {
 public:
  // The argument is resolved before the call, so the exception prevents this line from being
  // journalled.
  void Construct(Missing*) { journal.push_back("never"); }
};
class Plain : public Behaviour {};

// The order is the order of injection, hence Base first. Register returns true for a repeat as
// well, so the && chain continues to NeedsMissing.
const bool registered = InjectionRegistry::Register(&Base::ConstructBase) &&
                        InjectionRegistry::Register(&Bootstrapper::Construct) &&
                        InjectionRegistry::Register(&Bootstrapper::Construct) &&  // twice: ignored
                        InjectionRegistry::Register(&NeedsMissing::Construct);

class InjectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(registered);
    journal.clear();
    Log::SetEcho(false);
    Log::MessageReceived().Add([this](const std::string& text, const std::string&, LogType type) {
      if (type == LogType::Error) errors.push_back(text);
    });
    container.Bind<IStateMachine, StateMachine>();
  }
  void TearDown() override { Log::SetEcho(true); }
  Runtime runtime;
  DiContainer container;
  std::vector<std::string> errors;
};

// The callback builds the hierarchy, and the Awake lines must come after the Construct lines of
// both objects.
TEST_F(InjectionTest, InstantiatedObjectsAreInjectedBeforeAwake) {
  GameObject* made = container.InstantiateInjected([] {
    auto* root = GameObject::Create("root");
    root->AddComponent<Bootstrapper>();
    auto* child = GameObject::Create("child");
    child->GetTransform()->SetParent(root->GetTransform());
    child->AddComponent<Bootstrapper>();
    return root;
  });
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"root.ConstructBase:machine", "root.Construct:machine",    // base method first
                                      "child.ConstructBase:machine", "child.Construct:machine",  // parent before child
                                      "root.Awake:injected", "child.Awake:injected"}));
}

TEST_F(InjectionTest, InjectingAnExistingHierarchyReachesInactiveObjects) {
  auto* root = GameObject::Create("root");
  auto* hidden = GameObject::Create("hidden");
  hidden->GetTransform()->SetParent(root->GetTransform());
  hidden->SetActive(false);
  auto* bootstrapper = hidden->AddComponent<Bootstrapper>();
  // No registered method fits Plain, so it must add no journal line.
  root->AddComponent<Plain>();
  // Drops anything journalled during set-up, leaving only the effect of InjectScene.
  journal.clear();

  container.InjectScene(root->GetScene());
  EXPECT_EQ(bootstrapper->_machine, container.Resolve<IStateMachine>());
  EXPECT_EQ(journal, (std::vector<std::string>{"hidden.ConstructBase:machine", "hidden.Construct:machine"}));
}

TEST_F(InjectionTest, AnUnresolvableConstructIsLoggedWithoutStoppingTheRest) {
  auto* object = GameObject::Create("spawner");
  object->AddComponent<NeedsMissing>();
  object->AddComponent<Bootstrapper>();
  journal.clear();
  container.InjectGameObject(object);
  container.InjectGameObject(object);  // a second pass goes through the cached table
  // One error per pass: an entry that threw on the first pass must stay in the cached list to be
  // tried again.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0],
            "Construct of spawner ((anonymous namespace)::NeedsMissing) failed: DiContainer: nothing is bound to "
            "(anonymous namespace)::Missing");
  // Bootstrapper comes after the failing component, yet is injected in both passes.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "spawner.Construct:machine"), 2);
}

}  // namespace
