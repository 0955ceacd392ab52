/*
 * Takes the booster button through one whole cycle in simulated time: press, boost, wait and press
 * again. The fixture wires a real booster, button, fill and text together, and the test presses by
 * raising the button's click event. Presses are also made during the boost and during the wait,
 * where they must change nothing.
 */
#include "game/gameplay/JumpBoosterButton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/CharacterJumpBooster.h"
#include "game/gameplay/TestCharacter.h"

namespace Game::Scripts::Level::UserInterface {
namespace {

// The booster button over an initialised character's booster (a 60 s boost, then a 15 s wait).
class BoosterButton : public ::testing::Test {
 protected:
  BoosterButton() {
    Character* character = Testing::AddTestCharacter(Engine::GameObject::Create("Character"), true);
    booster = character->GetGameObject()->AddComponent<Scripts::Character::CharacterJumpBooster>();
    booster->SetCharacterMovement(character->CharacterMovement());
    Engine::GameObject* object = Engine::GameObject::Create("Booster");
    button = object->AddComponent<JumpBoosterButton>();
    // The text has an object of its own, because Update switches that object off when no wait is
    // running, and the button's component must keep updating.
    restartText = Engine::GameObject::Create("Restart")->AddComponent<Engine::UI::Text>();
    button->SetUp(object->AddComponent<Engine::UI::Button>(),
                  Engine::GameObject::Create("Fill")->AddComponent<Engine::UI::Image>(), restartText);
    // Comes after SetUp, since Initialize attaches to the button that SetUp stored.
    button->Initialize(booster);
    world.runtime().RunFrames(1);
  }
  void Press() { button->Button()->OnClick().Invoke(); }
  bool CountingDown() const { return restartText->GetGameObject()->ActiveSelf(); }

  // Declared first, so that it is built before the other members and destroyed after them.
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  Scripts::Character::CharacterJumpBooster* booster = nullptr;
  JumpBoosterButton* button = nullptr;
  Engine::UI::Text* restartText = nullptr;
};

}  // namespace

// A press boosts for 60 s while the fill follows the boost; then the button waits 15 s,
// counting down with one decimal, and only after that can it boost again.
TEST_F(BoosterButton, BoostsThenWaitsBeforeItCanBeUsedAgain) {
  Press();
  EXPECT_TRUE(button->IsActivated());
  EXPECT_FALSE(button->CanActivate());
  world.runtime().RunFor(30.0f);
  EXPECT_NEAR(button->ProgressBar()->FillAmount(), 0.5f, 0.01f);
  Press();
  EXPECT_NEAR(booster->Timer().GetElapsedTime(), 30.0f, 0.05f) << "a press during the boost restarts nothing";

  // The total is now 60.5 s, so the boost has ended and about 0.5 s of the wait has passed.
  world.runtime().RunFor(30.5f);
  EXPECT_FALSE(button->IsActivated());
  EXPECT_TRUE(CountingDown());
  world.runtime().RunFor(5.0f);
  EXPECT_TRUE(CountingDown());
  // Comparing the length checks for a single decimal: "9.5" has three characters, while "9.50"
  // would have four.
  EXPECT_EQ(restartText->GetText().size(), std::string("9.5").size()) << restartText->GetText();
  // About 5.5 s of the 15 s wait have passed, which leaves 9.5; the tolerance allows for whole
  // frame steps.
  EXPECT_NEAR(std::stof(restartText->GetText()), 9.5f, 0.2f);
  Press();
  EXPECT_FALSE(button->IsActivated()) << "still waiting";

  // Brings the wait to about 15.5 s, just past its 15 s.
  world.runtime().RunFor(10.0f);
  EXPECT_FALSE(CountingDown());
  EXPECT_TRUE(button->CanActivate());
  EXPECT_EQ(button->ProgressBar()->FillAmount(), 0.0f);
  Press();
  EXPECT_TRUE(button->IsActivated());
}

}  // namespace Game::Scripts::Level::UserInterface
