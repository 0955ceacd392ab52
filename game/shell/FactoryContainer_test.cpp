// The factory container: factories kept by class in registration order, their progress
// readers and writers listed factory after factory, clean-up reaching every factory.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/shell/FactoryContainer.h"
#include "game/shell/ISavedProgress.h"

using namespace Game::Scripts::Infrastructure;
using namespace Game::Scripts::Infrastructure::Factories;

namespace {

// Fills both kinds of list: an ISavedProgress is also accepted where an ISaveProgressReader is
// expected, so one class can serve as reader and writer, and its name tells the entries apart.
// Loading and updating do nothing.
struct Reader : ISavedProgress {
  std::string name;
  explicit Reader(std::string n) : name(std::move(n)) {}
  void LoadProgress(const std::shared_ptr<PlayerProgress>&) override {}
  void UpdateProgress(const std::shared_ptr<PlayerProgress>&) override {}
};

// Hands out fixed lists built from its name: "ui" gives the readers ui.reader and ui.writer and
// the single writer ui.writer. Cleanup appends the name to a log that the test owns; only a raw
// pointer to it is kept, so the log must outlive the last Cleanup call.
struct NamedFactory : IFactory {
  std::string name;
  std::vector<std::shared_ptr<ISaveProgressReader>> readers;
  std::vector<std::shared_ptr<ISavedProgress>> writers;
  std::vector<std::string>* cleaned;
  NamedFactory(std::string n, std::vector<std::string>* log) : name(std::move(n)), cleaned(log) {
    // One object goes into both lists, which is why a writer's name also turns up among the
    // readers.
    auto own = std::make_shared<Reader>(name + ".writer");
    readers = {std::make_shared<Reader>(name + ".reader"), own};
    writers = {own};
  }
  std::vector<std::shared_ptr<ISaveProgressReader>> ProgressReaders() const override { return readers; }
  std::vector<std::shared_ptr<ISavedProgress>> SavedProgresses() const override { return writers; }
  void Cleanup() override { cleaned->push_back(name); }
};

// Empty types that serve only as registration keys; the factories stored under them have no
// relation to them.
struct UiKind {};
struct GameKind {};
struct ShopKind {};

template <typename List>
std::vector<std::string> Names(const List& list) {
  std::vector<std::string> names;
  // The cast to a reference throws std::bad_cast for an item of another class, so a foreign entry
  // fails the test instead of being skipped.
  for (const auto& item : list) names.push_back(dynamic_cast<const Reader&>(*item).name);
  return names;
}

}  // namespace

TEST(FactoryContainer, AnEmptyContainerGivesEmptyListsAndRefusesAnUnregisteredClass) {
  FactoryContainer container;
  EXPECT_TRUE(container.Factories().empty());
  EXPECT_TRUE(container.ProgressReaders().empty());
  EXPECT_TRUE(container.ProgressWriters().empty());
  try {
    container.Get<UiKind>();
    FAIL() << "an unregistered class is not found";
  } catch (const std::out_of_range& e) {
    // Only the bare class name is searched for, so the check holds whatever namespace prefix the
    // demangled name carries.
    EXPECT_NE(std::string(e.what()).find("UiKind"), std::string::npos) << e.what();
  }
}

TEST(FactoryContainer, FactoriesKeepTheirRegistrationOrderAndAReplacementKeepsItsPlace) {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::vector<std::string> cleaned;
  auto ui = std::make_shared<NamedFactory>("ui", &cleaned);
  auto game = std::make_shared<NamedFactory>("game", &cleaned);
  auto shop = std::make_shared<NamedFactory>("shop", &cleaned);
  auto newUi = std::make_shared<NamedFactory>("newUi", &cleaned);
  FactoryContainer container;
  container.Set<UiKind>(ui);
  container.Set<GameKind>(game);
  container.Set<ShopKind>(shop);
  // UiKind is set again after two other keys, so appending instead of replacing would show up
  // below as a changed order.
  container.Set<UiKind>(newUi);
  container.Set<GameKind>(nullptr);  // refused: the registered one stays

  EXPECT_EQ(container.Get<UiKind>(), newUi);
  EXPECT_EQ(container.Get<GameKind>(), game);
  EXPECT_TRUE(log.Contains("a null factory"));
  // Cleaning up through the returned list records the order of the factories and shows that the
  // replaced "ui" is no longer reached.
  for (const auto& factory : container.Factories()) factory->Cleanup();
  EXPECT_EQ(cleaned, (std::vector<std::string>{"newUi", "game", "shop"}));
  EXPECT_EQ(Names(container.ProgressReaders()),
            (std::vector<std::string>{"newUi.reader", "newUi.writer", "game.reader", "game.writer", "shop.reader",
                                      "shop.writer"}));
  EXPECT_EQ(Names(container.ProgressWriters()),
            (std::vector<std::string>{"newUi.writer", "game.writer", "shop.writer"}));

  // The lists are copies: changing one leaves the container as it was.
  auto factories = container.Factories();
  factories.clear();
  EXPECT_EQ(container.Factories().size(), 3u);
}
