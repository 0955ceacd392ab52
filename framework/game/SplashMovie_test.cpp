/*
 * Runs the start-up hooks in a test world with a small movie file and reads the result from
 * SplashMovie, MoviePlayer and the captured log. The settings and the movie must be written before
 * the hooks run, since the hooks look for them.
 */
#include "framework/logic/SplashMovie.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/sdk/MoviePlayer.h"
#include "engine/testing/TestWorld.h"
#include "engine/video/TestMovieWriter.h"
#include "framework/core/StartupHooks.h"

using namespace ORBEX;

// Both the framework's and the game's start-up hooks ask for the splash movie.
TEST(SplashMovie, BothStartUpHooksAreRegisteredAndTheMoviePlaysOnce) {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  world.WriteData("resources/ProjectSettings.json",
                  R"({"type": "ORBEXSettingsData", "splash_video_path": "intro.avi"})");
  ASSERT_TRUE(Engine::Testing::TestMovieWriter::Write(
      std::filesystem::path(Engine::Application::StreamingAssetsPath()) / "intro.avi", {}));
  const auto names = StartupHooks::Names(StartupPhase::BeforeSceneLoad);
  EXPECT_NE(std::find(names.begin(), names.end(), "SplashMovie.Play"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "Game.SplashMovie.Play"), names.end());

  StartupHooks::Run(StartupPhase::BeforeSceneLoad);
  EXPECT_TRUE(SceneManagement::SplashMovie::HasPlayed());
  EXPECT_TRUE(Engine::Sdk::MoviePlayer::IsPlaying());
  // Two registered hooks ask for the movie, so the log is counted: one "playing" line means that
  // the second request started nothing.
  int started = 0;
  for (const auto& line : log.Lines())
    started += line.text.find("Movie player: playing intro.avi") != std::string::npos;
  EXPECT_EQ(started, 1);
}

// With no settings written, Play returns without starting a movie and leaves the played flag
// unset.
TEST(SplashMovie, WithoutAPathNothingPlays) {
  Engine::Testing::TestWorld world;
  SceneManagement::SplashMovie::Play();
  EXPECT_FALSE(SceneManagement::SplashMovie::HasPlayed());
  EXPECT_FALSE(Engine::Sdk::MoviePlayer::IsPlaying());
}
