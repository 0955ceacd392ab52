/*
 * Checks playback end to end with movies written on the spot: headless decoding, bad files and
 * paths, and drawing in a window. The frame wait is replaced by a function that counts or records
 * its calls, which removes the real pauses and lets a test act at a known frame. The window checks
 * need a display, so the last test starts itself again under a virtual one and runs PlayInAWindow
 * there.
 */
#include "engine/video/FullScreenMovie.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Runtime.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/VirtualDisplay.h"
#include "engine/video/TestMovieWriter.h"

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestMovie;
using Engine::Testing::TestMovieWriter;

namespace {

namespace fs = std::filesystem;

constexpr Color kRed{1, 0, 0, 1}, kWhite{1, 1, 1, 1};

// Allows about 25 of 255 levels per channel for codec loss; alpha is not compared.
bool Near(Color a, Color b) {
  return std::fabs(a.r - b.r) < 0.1f && std::fabs(a.g - b.g) < 0.1f && std::fabs(a.b - b.b) < 0.1f;
}

std::string Describe(Color c) { return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")"; }

// Keeps the leading part of the file: 0.8 cuts off the last fifth.
void Truncate(const fs::path& file, double keep) { fs::resize_file(file, std::uintmax_t(double(fs::file_size(file)) * keep)); }

TEST(FullScreenMovie, HeadlessDecodesTheWholeMovieWithoutWaiting) {
  Testing::TestWorld world;
  LogCapture log;
  ASSERT_TRUE(TestMovieWriter::Write(world.DataDir() / "movies/intro.avi", {}));  // 64x36, 12 frames at 24 fps
  int waits = 0;
  // Headless playback must not call this, so the count has to stay at 0.
  FullScreenMovie::SetFrameWait([&waits](double) { ++waits; });

  EXPECT_TRUE(FullScreenMovie::Play("movies/intro.avi", kWhite, MovieControlMode::Hidden, MovieScalingMode::AspectFit));
  EXPECT_EQ(waits, 0);
  EXPECT_EQ(log.Count(LogType::Error), 0);
  // The log names the file by its full normalised path, not by the relative one passed in. The
  // length is 12 / 24 = 0.5 s.
  const std::string expected = (world.DataDir() / "movies/intro.avi").generic_string() + ": 64x36, 12 frames, 0.5 s";
  EXPECT_TRUE(log.Contains("Movie " + expected)) << (log.Lines().empty() ? "" : log.Lines().back().text);
}

TEST(FullScreenMovie, ABadFileOrPathFailsWithOneError) {
  // `prepare` puts the row's file in place and may be empty; `error` is a part of the one line
  // that must be logged.
  struct Row {
    const char* name;
    std::string path;
    std::function<void(Testing::TestWorld&)> prepare;
    const char* error;
  };
  const Row rows[] = {
      {"missing file", "absent.mp4", nullptr, "no such file"},
      {"empty path", "", nullptr, "no file given"},
      {"truncated AVI (its header counts the frames)", "cut.avi",
       [](Testing::TestWorld& world) {
         ASSERT_TRUE(TestMovieWriter::Write(world.DataDir() / "cut.avi", {}));
         Truncate(world.DataDir() / "cut.avi", 0.8);
       },
       "truncated"},
      {"truncated MP4 (its index is at the end)", "cut.mp4",
       [](Testing::TestWorld& world) {
         ASSERT_TRUE(TestMovieWriter::Write(world.DataDir() / "cut.mp4", {.encoder = "mpeg4", .container = "mp4"}));
         Truncate(world.DataDir() / "cut.mp4", 0.8);
       },
       "truncated"},
      {"text renamed .mp4", "notes.mp4",
       [](Testing::TestWorld& world) { world.WriteData("notes.mp4", "These are not the frames you are looking for.\n"); },
       "not a movie file"},
      {"a playlist naming another file", "list.mp4",
       [](Testing::TestWorld& world) {
         // The named movie exists and is playable, so the row fails only if the playlist itself is
         // refused.
         ASSERT_TRUE(TestMovieWriter::Write(world.DataDir() / "real.avi", {}));
         world.WriteData("list.mp4", "#EXTM3U\n#EXTINF:1,\nreal.avi\n");
       },
       "not a movie file"},
      {"sound without pictures", "sound.mkv",
       [](Testing::TestWorld& world) { ASSERT_TRUE(TestMovieWriter::WriteAudioOnly(world.DataDir() / "sound.mkv")); },
       "no video stream"},
      {"parent folder", "../outside.avi",
       [](Testing::TestWorld& world) { ASSERT_TRUE(TestMovieWriter::Write(world.DataDir() / "../outside.avi", {})); },
       "leaves the data folder"},
      {"dots inside the path", "movies/../../outside.avi",
       [](Testing::TestWorld& world) { ASSERT_TRUE(TestMovieWriter::Write(world.DataDir() / "../outside.avi", {})); },
       "leaves the data folder"},
      {"absolute path outside", (fs::temp_directory_path() / "tc-movie-outside.avi").string(),
       [](Testing::TestWorld&) {
         // A real movie is written there, so the refusal has to come from the path check and not
         // from a missing file.
         ASSERT_TRUE(TestMovieWriter::Write(fs::temp_directory_path() / "tc-movie-outside.avi", {}));
       },
       "leaves the data folder"},
      {"link out of the folder", "linked.avi",
       [](Testing::TestWorld& world) {
         ASSERT_TRUE(TestMovieWriter::Write(world.DataDir() / "../outside.avi", {}));
         // The link's own path lies inside the folder and only its target is outside, so the check
         // must resolve links to notice it.
         fs::create_symlink(world.DataDir() / "../outside.avi", world.DataDir() / "linked.avi");
       },
       "leaves the data folder"},
  };
  for (const Row& row : rows) {
    Testing::TestWorld world;
    if (row.prepare) row.prepare(world);
    // Capturing starts after `prepare`, so that only what Play logs is counted.
    LogCapture log;
    EXPECT_FALSE(FullScreenMovie::Play(row.path, kWhite, MovieControlMode::Hidden, MovieScalingMode::AspectFit)) << row.name;
    const auto errors = log.Errors();
    // Fatal on a mismatch, because the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u) << row.name;
    EXPECT_NE(errors[0].find(row.error), std::string::npos) << row.name << ": " << errors[0];
  }
  // This file lies in the common temporary folder, not in a world's own, so it is removed by name.
  fs::remove(fs::temp_directory_path() / "tc-movie-outside.avi");
}

// A red 16:9 movie on white in a tall window: what shows while its last frame is up, the
// times the frames were due, and how input and closing the window end it.
void PlayInAWindow() {
  struct Row {
    const char* name;
    MovieControlMode controls;
    Uint32 eventAtSecondFrame;  // 0: none
    // Six frames wait once each and the last is held once more, which makes 7. An event sent
    // during the second wait leaves 2.
    int expectedWaits;
    bool expectQuit;
  };
  const Row rows[] = {
      {"plays to its end", MovieControlMode::Hidden, 0, 7, false},
      {"hidden controls ignore a key", MovieControlMode::Hidden, SDL_KEYDOWN, 7, false},
      {"cancel on input stops at a key", MovieControlMode::CancelOnInput, SDL_KEYDOWN, 2, false},
      {"closing the window stops it and stays requested", MovieControlMode::Hidden, SDL_QUIT, 2, true},
  };
  for (const Row& row : rows) {
    // Runs with headless off, as each row opens a real window.
    Testing::TestWorld world([] {
      RuntimeOptions options;
      options.application.headless = false;
      return options;
    }());
    ASSERT_TRUE(TestMovieWriter::Write(world.DataDir() / "red.avi", {.frames = std::vector<Color>(6, kRed)}));
    Platform::DesktopWindow desktop;
    ASSERT_TRUE(desktop.Open({.width = 200, .height = 300, .vsync = false, .resizable = false}));
    GameWindow& window = desktop.Window();

    std::vector<double> dues;
    std::unique_ptr<Texture2D> lastShown;
    // Returns at once, so the movie runs as fast as it decodes while its due times are recorded.
    FullScreenMovie::SetFrameWait([&](double due) {
      dues.push_back(due);
      // Playback pumps events right after this wait, so an event that ends the movie does so
      // before the second frame is drawn and before a third wait.
      if (dues.size() == 2 && row.eventAtSecondFrame) {
        SDL_Event event{};
        event.type = row.eventAtSecondFrame;
        SDL_PushEvent(&event);
      }
      // The seventh wait is the hold after the last frame was drawn, so the capture shows that
      // frame.
      if (dues.size() == 7) lastShown = window.Capture();
    });
    EXPECT_TRUE(FullScreenMovie::Play("red.avi", kWhite, row.controls, MovieScalingMode::AspectFit)) << row.name;
    EXPECT_EQ(int(dues.size()), row.expectedWaits) << row.name;
    EXPECT_EQ(world.runtime().QuitRequested(), row.expectQuit) << row.name;
    // A stopped row never reaches the seventh wait and has no capture to look at.
    if (row.expectedWaits != 7) continue;

    // The six frames are due at 0 to 5/24 s; the last value, 6/24 = 0.25 s, is the end of the
    // sixth frame.
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(dues[std::size_t(i)], i / 24.0, 1e-6) << row.name << " wait " << i;
    ASSERT_NE(lastShown, nullptr);
    ASSERT_EQ(lastShown->Width(), 200);
    ASSERT_EQ(lastShown->Height(), 300);
    // 200x112.5 of picture in the middle, white bars of about 94 px above and below.
    const struct {
      // The picture covers y from 93.75 to 206.25, so 100 and 200 fall just inside it and 80 and
      // 220 in the bars. The x values 3 and 196 show that it reaches both sides.
      int x, y;
      Color colour;
    } probes[] = {{100, 150, kRed}, {3, 150, kRed}, {196, 150, kRed}, {100, 200, kRed}, {100, 100, kRed},
                  {100, 10, kWhite}, {100, 290, kWhite}, {3, 80, kWhite}, {196, 220, kWhite}};
    for (const auto& probe : probes)
      EXPECT_TRUE(Near(lastShown->GetPixel(probe.x, probe.y), probe.colour))
          << row.name << " at " << probe.x << "," << probe.y << ": " << Describe(lastShown->GetPixel(probe.x, probe.y));

    // Once it has ended the movie no longer covers the game's frames.
    world.runtime().RunFrames(1);
    // Playback cleared the paint list on its way out, so an ordinary frame must replace the red.
    auto after = window.Capture();
    EXPECT_FALSE(Near(after->GetPixel(100, 150), kRed)) << row.name;
  }
}

TEST(FullScreenMovie, PlaysAspectFittedInAWindowUnderAVirtualDisplay) {
  // True in the copy of this program started below, which does the real checks on the virtual
  // display.
  if (Testing::InVirtualDisplayChild()) {
    PlayInAWindow();
    return;
  }
  if (Testing::FindXvfbRun().empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  // The name given must match this test's suite and name, since it selects what the child runs.
  EXPECT_TRUE(Testing::RunSelfUnderVirtualDisplay("FullScreenMovie.PlaysAspectFittedInAWindowUnderAVirtualDisplay", 640,
                                                  480))
      << "the windowed run failed; its output is above";
}

}  // namespace
