#include "engine/sdk/MoviePlayer.h"

#include <gtest/gtest.h>

#include "engine/sdk/SdkSettings.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Sdk {
namespace {

using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

TEST(MoviePlayer, PlaysForItsLength) {
  TestWorld world;
  SdkSettings::Current().movie.lengthSeconds = 2.0f;
  world.WriteData("streaming/splash.mp4", "movie");
  int finished = 0;
  MoviePlayer::Finished().Add([&] { ++finished; });
  ASSERT_TRUE(MoviePlayer::PlayFullScreen("splash.mp4", Color::White(), MovieControlMode::Hidden,
                                          MovieScalingMode::AspectFill));
  MoviePanelState panel;
  ASSERT_TRUE(MoviePlayer::TryGetPanel(panel));
  EXPECT_EQ(panel.path, "splash.mp4");
  MoviePlayer::Tap();  // hidden controls: a tap does not cancel
  world.runtime().RunFor(1.9f);
  EXPECT_TRUE(MoviePlayer::IsPlaying());
  world.runtime().RunFor(0.2f);
  EXPECT_FALSE(MoviePlayer::IsPlaying());
  EXPECT_EQ(finished, 1);
}

TEST(MoviePlayer, EmptyUnsafeOrMissingPathsPlayNothing) {
  struct Case {
    const char* path;
    const char* logged;  // null: nothing logged
  };
  const Case cases[] = {{"", nullptr},
                        {"../secret.mp4", "not a path inside"},
                        {"/etc/passwd", "not a path inside"},
                        {"missing.mp4", "no movie at"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    TestWorld world;
    LogCapture logs;
    EXPECT_FALSE(MoviePlayer::PlayFullScreen(c.path, Color::White(), MovieControlMode::Hidden, MovieScalingMode::Fill));
    EXPECT_FALSE(MoviePlayer::IsPlaying());
    if (c.logged) EXPECT_TRUE(logs.Contains(c.logged));
    else EXPECT_EQ(logs.Count(LogType::Error), 0);
  }
}

}  // namespace
}  // namespace Engine::Sdk
