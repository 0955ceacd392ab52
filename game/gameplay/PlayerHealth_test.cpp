/*
 * Drives one health component through hits, a paused clock, regeneration and a respawn in a
 * simulated world. The steps build on each other, since each expected value starts from the health
 * the previous step left.
 */
#include "game/gameplay/PlayerHealth.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"

namespace Game::Scripts::Character {
namespace {

TEST(PlayerHealth, HitsTakeTwentyAndEachSecondOfGameTimeGivesFiveBackUpToTheMaximum) {
  Engine::Testing::TestWorld world;
  Engine::GameObject* object = Engine::GameObject::Create("Health");
  auto* bar = object->AddComponent<Engine::UI::Image>();
  auto* health = object->AddComponent<PlayerHealth>();
  health->SetHealthBar(bar);
  world.runtime().RunFrames(1);  // its start fills it
  ASSERT_FLOAT_EQ(health->CurrentHealth(), 100);

  health->TakeDamage();
  health->TakeDamage();
  EXPECT_FLOAT_EQ(health->CurrentHealth(), 60);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.6f);

  Engine::Time::SetTimeScale(0);
  // Three seconds pass with the time scale at 0, so the routine's wait does not advance.
  world.runtime().RunFor(3);
  EXPECT_FLOAT_EQ(health->CurrentHealth(), 60) << "a paused game regenerates nothing";
  Engine::Time::SetTimeScale(1);
  // Slightly over a second, so exactly one wait ends.
  world.runtime().RunFor(1.01f);
  EXPECT_FLOAT_EQ(health->CurrentHealth(), 65) << "one second gives the rate once";
  // Seven ticks of 5 close the gap from 65; the remaining ones must add nothing.
  world.runtime().RunFor(10);
  EXPECT_FLOAT_EQ(health->CurrentHealth(), 100) << "never above the maximum";

  // Seven hits ask for 140; the fifth already reaches 0.
  for (int i = 0; i < 7; ++i) health->TakeDamage();
  EXPECT_FLOAT_EQ(health->CurrentHealth(), 0) << "never below 0";
  health->Respawn();
  EXPECT_FLOAT_EQ(health->CurrentHealth(), 100);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
}

}  // namespace
}  // namespace Game::Scripts::Character
