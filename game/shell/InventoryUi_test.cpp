/*
 * Drives the factory-made inventory button through a sequence of item counts and an opening,
 * checking whether its new-item mark is active after each step.
 */
#include "game/shell/InventoryUi.h"

#include <gtest/gtest.h>

#include "game/shell/LevelPanelsFixture.h"

namespace Game::Scripts::Infrastructure::WindowTests {
namespace {

using UI::InventoryUi;

class NewItemMark : public LevelPanelsFixture {};

// The inventory reports an item's count before each change.
TEST_F(NewItemMark, AFirstCopyShowsTheMarkAFurtherCopyLeavesItAndOpeningHidesIt) {
  InventoryUi* button = Await(factory->CreateInventoryUI());
  ASSERT_NE(button, nullptr);
  Engine::GameObject* mark = button->ExclamationMark();
  ASSERT_NE(mark, nullptr);
  EXPECT_FALSE(mark->ActiveSelf());
  // clang-format off
  const std::tuple<const char*, int, bool> steps[] = {
      {"owned before", 3, false}, {"first copy", 0, true}, {"owned before", 1, true}, {"first after a loss", -1, true}};
  // clang-format on
  for (const auto& [what, before, shown] : steps) {
    // The handler is called directly, so no inventory is needed. The mark's state carries over
    // between rows: 3 leaves it off, 0 turns it on, and 1 leaves it on because the handler does
    // not switch it off.
    button->UpdateINventoryIcon(before);
    EXPECT_EQ(mark->ActiveSelf(), shown) << what;
  }
  button->Show();
  EXPECT_FALSE(mark->ActiveSelf()) << "the inventory was opened";
  button->UpdateINventoryIcon(2);
  EXPECT_FALSE(mark->ActiveSelf());
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure::WindowTests
