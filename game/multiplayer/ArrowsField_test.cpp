/*
 * Checks the picker's stepping, its quiet reset and its empty list by calling its methods
 * directly, without buttons. The fixture gives the picker the values 2, 4 and 8 and a label, and
 * collects each announced value in heard for the tests to compare.
 */
#include "game/multiplayer/ArrowsField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"

namespace Game::Scripts::Menu::RoomsSelection::Extras {
namespace {

class ArrowsFieldTest : public ::testing::Test {
 protected:
  ArrowsFieldTest() {
    auto* label = Engine::GameObject::Create("Value")->AddComponent<Engine::UI::Text>();
    picker = Engine::GameObject::Create("Players")->AddComponent<ArrowsField>();
    picker->SetValues({2, 4, 8});
    picker->SetValueLabel(label);
    picker->OnValueChange().Add([this](int value) { heard.push_back(value); });
    shown = label;
  }

  Engine::Testing::TestWorld world;
  ArrowsField* picker = nullptr;
  Engine::UI::Text* shown = nullptr;
  std::vector<int> heard;
};

TEST_F(ArrowsFieldTest, ArrowsStepThroughTheValuesAndWrapAtBothEnds) {
  struct Case {
    const char* presses;  // n: next, p: previous, from the first value
    int value;
    // One entry per press, in order: "pp" goes from 2 back around to 8 and then to 4, so both are
    // heard.
    std::vector<int> heard;
  };
  // clang-format off
  const std::vector<Case> cases{
      {"n",    4, {4}},
      {"nnn",  2, {4, 8, 2}},
      {"p",    8, {8}},
      {"pp",   4, {8, 4}},
      {"npnp", 2, {4, 2, 4, 2}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each row starts again from the first value, 2, and drops what the previous row announced.
    picker->Clear();
    heard.clear();
    for (const char* press = c.presses; *press; ++press) (*press == 'n') ? picker->Next() : picker->Previous();
    EXPECT_EQ(picker->Value(), c.value) << c.presses;
    EXPECT_EQ(shown->GetText(), std::to_string(c.value)) << c.presses;
    EXPECT_EQ(heard, c.heard) << c.presses;
  }
}

TEST_F(ArrowsFieldTest, ClearingShowsTheFirstValueWithoutTellingAnyone) {
  // Moves off the first value so that Clear has something to undo; the 4 this announces is then
  // discarded, leaving heard to show only what Clear does.
  picker->Next();
  heard.clear();
  picker->Clear();
  EXPECT_EQ(picker->Value(), 2);
  EXPECT_EQ(shown->GetText(), "2");
  EXPECT_TRUE(heard.empty());
}

TEST_F(ArrowsFieldTest, AnEmptyListShowsNothingAndIgnoresTheArrows) {
  // With no values Step returns before its remainder by the count, which would divide by zero, and
  // before the event, so nothing is heard.
  picker->SetValues({});
  picker->Clear();
  picker->Next();
  picker->Previous();
  EXPECT_EQ(picker->Value(), 0);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace Game::Scripts::Menu::RoomsSelection::Extras
