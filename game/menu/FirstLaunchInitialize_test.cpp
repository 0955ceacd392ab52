/*
 * Runs the first-launch component twice in one world and checks the music volume, its stored copy
 * and the launch marker after each run.
 */
#include "game/menu/FirstLaunchInitialize.h"

#include <gtest/gtest.h>

#include "audio/game/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"

namespace Game::Scripts {
namespace {

constexpr const char* kStoredMusicVolume = "orbexgroupvolumeMUSIC";

class FirstLaunchInitializeTest : public ::testing::Test {
 protected:
  static ORBEX::Audio::AudioStreamContainer& Music() {
    return *ORBEX::AudioController::GetGroup(ORBEX::StreamGroup::MUSIC);
  }
  // No frame is stepped afterwards: the test relies on Awake running as the component is added.
  static void Launch() { Engine::GameObject::Create("FirstLaunch")->AddComponent<FirstLaunchInitialize>(); }

  Engine::Testing::TestWorld world;
};

TEST_F(FirstLaunchInitializeTest, TheFirstLaunchSetsTheMusicToHalfAndStoresItOnce) {
  ASSERT_EQ(Engine::PlayerPrefs::GetInt(FirstLaunchInitialize::FirstLaunchKey), 0);
  Launch();
  EXPECT_FLOAT_EQ(Music().Volume(), 0.5f);
  // The fallback of -1 is no possible volume, so a value that was not stored fails the check.
  EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat(kStoredMusicVolume, -1), 0.5f);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(FirstLaunchInitialize::FirstLaunchKey), 1);

  // The player turns the music up; the next launch leaves that alone.
  Music().SetVolume(0.9f, true);
  // The marker is now 1, so Awake returns before touching the volume.
  Launch();
  EXPECT_FLOAT_EQ(Music().Volume(), 0.9f);
  EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat(kStoredMusicVolume, -1), 0.9f);
}

}  // namespace
}  // namespace Game::Scripts
