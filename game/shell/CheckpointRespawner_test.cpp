/*
 * Presses the real button in a window built by the factory and counts the respawns that the
 * fixture's character service records. The presses are spaced to fall on both sides of the
 * one-second pause.
 */
#include "game/shell/CheckpointRespawner.h"

#include <gtest/gtest.h>

#include "engine/ui/UIAutomation.h"
#include "game/shell/CharacterUi.h"
#include "game/shell/CheckpointButtonUI.h"
#include "game/shell/LevelPanelsFixture.h"

namespace Game::Scripts::Infrastructure::WindowTests {
namespace {

using UI::CheckpointRespawner;

class RespawnButton : public LevelPanelsFixture {};

TEST_F(RespawnButton, TwoPressesWithinASecondRespawnOnceAtTheLastSavePoint) {
  CharacterUi* hud = Await(factory->CreateCharacterUi());
  ASSERT_NE(hud, nullptr);
  UI::CheckpointButtonUI* window = Await(factory->CreateCheckpointButtonUI(hud->GetTransform()));
  ASSERT_NE(window, nullptr);
  CheckpointRespawner* respawner = Inject(window->GetComponent<CheckpointRespawner>());
  ASSERT_NE(respawner, nullptr);
  Run(0.2f);
  const std::string button = "[UI]/CharacterUi(Clone)/CheckpointButtonUI(Clone)/Button";
  ASSERT_TRUE(Engine::UI::UIAutomation::Click(button));
  Run(0.5f);
  // About 0.5 s after the accepted press, so this one is refused; the count is still 1 at 0.8 s.
  ASSERT_TRUE(Engine::UI::UIAutomation::Click(button));
  Run(0.3f);
  ASSERT_EQ(characters->respawns.size(), 1u);
  EXPECT_EQ(characters->respawns[0], characters->lastSpawn);
  // Brings the total to about 1.3 s after the first press, past kDelay, so the next one is
  // accepted.
  Run(0.5f);
  ASSERT_TRUE(Engine::UI::UIAutomation::Click(button));
  Run(0.2f);
  EXPECT_EQ(characters->respawns.size(), 2u) << "active again a second after the accepted press";
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure::WindowTests
