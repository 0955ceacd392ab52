/*
 * Checks the container through journals: services append a line when made, initialised, ticked or
 * disposed, and each such test compares the whole list, so a changed order fails as surely as a
 * lost call. The fixture supplies a new Runtime and container per test and gathers logged errors.
 * Failures of Resolve are turned into text and compared by message. The ProjectContext test owns
 * its Runtime, because destroying it is part of what is tested.
 */
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProjectContext.h"

using namespace Engine;

namespace {

using Journal = std::vector<std::string>;
// Outlives the single test, so a test must start by clearing it; SetUp does so for the fixture,
// and the ProjectContext test does it itself.
Journal journal;

class IClock {
 public:
  virtual ~IClock() = default;
  virtual int Now() = 0;
};
class IReset {
 public:
  virtual ~IReset() = default;
};
// With two polymorphic bases, the IClock and IReset parts sit at different addresses in one Clock,
// which makes the pointer checks on multi-interface bindings meaningful.
class Clock : public IClock, public IReset {
 public:
  Clock() { journal.push_back("Clock()"); }
  int Now() override { return 42; }
};

// A service whose steps are journalled under its name.
template <char Name>
class Service : public IInitializable, public ITickable, public IDisposable {
 public:
  // Each letter gives a separate type, so one container can hold several; Service<'A'> writes
  // "A()" here.
  Service() { journal.push_back(std::string(1, Name) + "()"); }
  void Initialize() override { journal.push_back(std::string(1, Name) + ".Initialize"); }
  void Tick() override { journal.push_back(std::string(1, Name) + ".Tick"); }
  void Dispose() override { journal.push_back(std::string(1, Name) + ".Dispose"); }
};
// Neither ticks nor disposes, so "I" may appear only in the build journal.
class OnlyInit : public IInitializable {
 public:
  OnlyInit() { journal.push_back("I()"); }
  void Initialize() override { journal.push_back("I.Initialize"); }
};

class Reader {
 public:
  explicit Reader(std::shared_ptr<IClock> clock) : clock(std::move(clock)) {}
  std::shared_ptr<IClock> clock;
};

class DiContainerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    Log::SetEcho(false);
    // Keeps errors alone, so that a count of them is not disturbed by other log types.
    Log::MessageReceived().Add([this](const std::string& text, const std::string&, LogType type) {
      if (type == LogType::Error) errors.push_back(text);
    });
  }
  void TearDown() override { Log::SetEcho(true); }
  // Declared before the container, so it is constructed first and destroyed after it.
  Runtime runtime;
  DiContainer container;
  std::vector<std::string> errors;
};

// Gives back the message so a test can compare the full text. The fallback string makes a missing
// throw show up as a readable mismatch; an exception of another type passes through.
std::string ResolveError(const std::function<void()>& resolve) {
  try {
    resolve();
  } catch (const Exception& e) {
    return e.what();
  }
  return "no exception";
}

TEST_F(DiContainerTest, BindingFormsServeTheirContractsWithOneInstance) {
  container.Bind<IClock, Clock>();
  EXPECT_EQ(container.Resolve<IClock>()->Now(), 42);
  EXPECT_EQ(container.Resolve<IClock>(), container.Resolve<IClock>());
  // Binding to an interface does not make the concrete class resolvable under its own type.
  EXPECT_EQ(ResolveError([&] { container.Resolve<Clock>(); }),
            "DiContainer: nothing is bound to (anonymous namespace)::Clock");

  DiContainer both;
  both.BindInterfacesAndSelfTo<Clock, IClock, IReset>();
  auto self = both.Resolve<Clock>();
  // The cast shifts the Clock pointer to its IClock part, so equality shows that both contracts
  // lead to one object.
  EXPECT_EQ(both.Resolve<IClock>().get(), static_cast<IClock*>(self.get()));
  EXPECT_EQ(both.Resolve<IReset>().get(), static_cast<IReset*>(self.get()));

  DiContainer interfacesOnly;
  interfacesOnly.BindInterfacesTo<Clock, IClock, IReset>();
  EXPECT_TRUE(interfacesOnly.HasBinding<IReset>());
  EXPECT_FALSE(interfacesOnly.HasBinding<Clock>());
  // TryResolve reports an unbound type by returning false, where Resolve throws.
  std::shared_ptr<Clock> none;
  EXPECT_FALSE(interfacesOnly.TryResolve(none));
}

TEST_F(DiContainerTest, DependenciesAreResolvedThroughTheFactory) {
  // Reader is bound before the IClock it needs: the dependency is looked up on Resolve, so binding
  // order does not matter here.
  container.Bind<Reader>().WithArguments<IClock>();
  container.Bind<IClock, Clock>();
  auto reader = container.Resolve<Reader>();
  EXPECT_EQ(reader->clock, container.Resolve<IClock>());

  auto given = std::make_shared<Clock>();
  DiContainer other;
  other.Bind<IClock, Clock>().FromInstance(given);
  other.Bind<Reader>().FromFactory([](DiContainer& c) { return std::make_shared<Reader>(c.Resolve<IClock>()); });
  EXPECT_EQ(other.Resolve<Reader>()->clock.get(), given.get());
  // A container also serves itself, without a binding made here.
  EXPECT_EQ(other.Resolve<DiContainer>().get(), &other);
}

TEST_F(DiContainerTest, StepsRunInBindingOrderDisposeIncluded) {
  container.Bind<Service<'A'>>();
  container.Bind<Service<'B'>>().NonLazy();
  container.Bind<OnlyInit>();
  container.Bind<Service<'C'>>();
  container.Build();
  EXPECT_EQ(journal,
            (Journal{"B()", "A()", "A.Initialize", "B.Initialize", "I()", "I.Initialize", "C()", "C.Initialize"}));

  journal.clear();
  container.Tick();
  EXPECT_EQ(journal, (Journal{"A.Tick", "B.Tick", "C.Tick"}));

  journal.clear();
  container.Dispose();
  // The second call must add nothing to the journal.
  container.Dispose();
  EXPECT_EQ(journal, (Journal{"A.Dispose", "B.Dispose", "C.Dispose"}));
}

TEST_F(DiContainerTest, OnlyServicesThatWereMadeAreDisposed) {
  container.Bind<Service<'A'>>();
  container.Bind<Service<'B'>>().NonLazy();
  // Build is not called: resolving B makes it, while A is never made and so leaves no Dispose
  // line.
  container.Resolve<Service<'B'>>();
  container.Dispose();
  EXPECT_EQ(journal, (Journal{"B()", "B.Dispose"}));
}

// The forward declaration lets Chicken and Loop name each other as constructor arguments, forming
// a cycle.
class Loop;
class Chicken {
 public:
  explicit Chicken(std::shared_ptr<Loop>) {}
};
class Loop {
 public:
  explicit Loop(std::shared_ptr<Chicken>) {}
};
class Broken : public IInitializable {
 public:
  void Initialize() override { throw std::runtime_error("no progress record"); }
};
class NeedsArguments {
 public:
  explicit NeedsArguments(int) {}
};

TEST_F(DiContainerTest, ResolveErrorsNameTheType) {
  container.Bind<Chicken>().WithArguments<Loop>();
  container.Bind<Loop>().WithArguments<Chicken>();
  // The chain runs Chicken, Loop, Chicken; the error names the type at which it closes.
  EXPECT_EQ(ResolveError([&] { container.Resolve<Chicken>(); }),
            "DiContainer: (anonymous namespace)::Chicken depends on itself");

  container.Bind<IClock, Clock>();
  container.Bind<IClock, Clock>();
  // The duplicate is accepted when bound and reported when the contract is resolved.
  EXPECT_EQ(ResolveError([&] { container.Resolve<IClock>(); }),
            "DiContainer: more than one binding serves (anonymous namespace)::IClock");

  // No default constructor and no factory: the binding compiles, and the failure comes on Resolve.
  container.Bind<NeedsArguments>();
  EXPECT_NE(ResolveError([&] { container.Resolve<NeedsArguments>(); }).find("NeedsArguments has no factory"),
            std::string::npos);
}

TEST_F(DiContainerTest, AFailingStepIsLoggedAndTheOthersRun) {
  container.Bind<Broken>();
  container.Bind<Service<'A'>>();
  container.Build();
  // Broken is bound first, so A's lines prove that the pass went on after the exception.
  EXPECT_EQ(journal, (Journal{"A()", "A.Initialize"}));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Initialize of (anonymous namespace)::Broken failed: std::runtime_error: no progress record");
}

TEST(ProjectContextTest, TicksEveryFrameAndDisposesWithTheRuntime) {
  journal.clear();
  {
    Runtime runtime;
    auto& context = ProjectContext::Get();
    context.Container().Bind<Service<'P'>>().NonLazy();
    context.Build();
    runtime.RunFrames(3);
    EXPECT_EQ(journal, (Journal{"P()", "P.Initialize", "P.Tick", "P.Tick", "P.Tick"}));
    // Cleared while the runtime still lives, so what is checked after the scope comes from its
    // teardown alone.
    journal.clear();
  }
  EXPECT_EQ(journal, (Journal{"P.Dispose"}));
}

}  // namespace
