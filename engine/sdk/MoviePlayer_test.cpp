/*
 * Checks the movie player with real files written into a test world's streaming folder. One test
 * plays a movie against game time and samples the picture, one cancels with a tap, and a table of
 * bad inputs checks that nothing starts and that the expected error is logged.
 */
#include "engine/sdk/MoviePlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Application.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "engine/video/TestMovieWriter.h"

namespace Engine::Sdk {
namespace {

namespace fs = std::filesystem;
using Engine::Testing::LogCapture;
using Engine::Testing::TestMovie;
using Engine::Testing::TestMovieWriter;
using Engine::Testing::TestWorld;

fs::path Streaming(const std::string& name) { return fs::path(Application::StreamingAssetsPath()) / name; }

// Compares red, green and blue to within 0.1 and ignores alpha, so a decoded frame need not match
// its source exactly.
bool Near(Color a, Color b) {
  return std::fabs(a.r - b.r) < 0.1f && std::fabs(a.g - b.g) < 0.1f && std::fabs(a.b - b.b) < 0.1f;
}

TEST(MoviePlayer, PlaysForItsOwnLengthShowingEachFrameWhenItIsDue) {
  TestWorld world;
  // Half a second at 24 frames a second: six red frames, then six blue ones.
  TestMovie movie;
  movie.frames = std::vector<Color>(6, Color{1, 0, 0, 1});
  // Resizing fills only the new places, so frames 0 to 5 stay red and 6 to 11 are blue.
  movie.frames.resize(12, Color{0, 0, 1, 1});
  ASSERT_TRUE(TestMovieWriter::Write(Streaming("splash.avi"), movie));
  int finished = 0;
  MoviePlayer::Finished().Add([&] { ++finished; });
  ASSERT_TRUE(MoviePlayer::PlayFullScreen("splash.avi", Color::White(), MovieControlMode::Hidden,
                                          MovieScalingMode::AspectFill));
  MoviePanelState panel;
  ASSERT_TRUE(MoviePlayer::TryGetPanel(panel));
  EXPECT_EQ(panel.path, "splash.avi");
  EXPECT_EQ(panel.size, (Vector2Int{64, 36}));
  // No time has run since the start, so the whole length is left: 12 / 24 = 0.5 s.
  EXPECT_NEAR(panel.secondsLeft, 0.5f, 1e-3f);

  std::shared_ptr<Texture2D> picture = MoviePlayer::CurrentFrame();
  ASSERT_TRUE(picture);
  EXPECT_TRUE(Near(picture->GetPixel(32, 18), Color{1, 0, 0, 1}));
  MoviePlayer::Tap();  // hidden controls: a tap does not cancel
  // Blue begins with frame 6, due at 6/24 = 0.25 s, so 0.3 s is past the change and short of the
  // end.
  world.runtime().RunFor(0.3f);
  EXPECT_TRUE(Near(MoviePlayer::CurrentFrame()->GetPixel(32, 18), Color{0, 0, 1, 1}));
  EXPECT_TRUE(MoviePlayer::IsPlaying());
  // Brings the total to 0.55 s, past the 0.5 s length; the timer must then have raised Finished
  // exactly once.
  world.runtime().RunFor(0.25f);
  EXPECT_FALSE(MoviePlayer::IsPlaying());
  EXPECT_FALSE(MoviePlayer::CurrentFrame());
  EXPECT_EQ(finished, 1);
}

TEST(MoviePlayer, CancellableControlsEndOnATap) {
  TestWorld world;
  ASSERT_TRUE(TestMovieWriter::Write(Streaming("splash.avi"), {}));
  ASSERT_TRUE(MoviePlayer::PlayFullScreen("splash.avi", Color::Black(), MovieControlMode::CancelOnInput,
                                          MovieScalingMode::AspectFit));
  // No game time passes before the check, so only the tap can have ended the movie.
  MoviePlayer::Tap();
  EXPECT_FALSE(MoviePlayer::IsPlaying());
}

// keep is the fraction of bytes left: 0.8 cuts a 1000-byte file to 800.
void Truncate(const fs::path& file, double keep) {
  fs::resize_file(file, static_cast<std::uintmax_t>(static_cast<double>(fs::file_size(file)) * keep));
}

TEST(MoviePlayer, EmptyUnsafeMissingOrBadFilesPlayNothing) {
  struct Case {
    const char* name;
    const char* path;
    std::function<void()> prepare;
    const char* logged;  // null: nothing logged
  };
  const Case cases[] = {
      {"empty path", "", nullptr, nullptr},
      {"parent folder", "../secret.mp4", nullptr, "not a path inside"},
      {"absolute path", "/etc/passwd", nullptr, "not a path inside"},
      {"link out of the folder", "linked.avi",
       [] {
         // A valid movie, so that its place outside the folder is the only ground for refusal.
         const fs::path outside = fs::path(Application::DataPath()) / "outside.avi";
         ASSERT_TRUE(TestMovieWriter::Write(outside, {}));
         fs::create_directories(Streaming(""));
         fs::create_symlink(outside, Streaming("linked.avi"));
       },
       "not a path inside"},
      {"missing file", "missing.mp4", nullptr, "no movie at"},
      {"text renamed .mp4", "notes.mp4",
       [] {
         fs::create_directories(Streaming(""));
         std::ofstream(Streaming("notes.mp4")) << "These are not the frames you are looking for.\n";
       },
       "not a movie file"},
      {"truncated AVI", "cut.avi",
       [] {
         ASSERT_TRUE(TestMovieWriter::Write(Streaming("cut.avi"), {}));
         Truncate(Streaming("cut.avi"), 0.8);
       },
       "truncated"},
      {"sound without pictures", "sound.mkv",
       [] { ASSERT_TRUE(TestMovieWriter::WriteAudioOnly(Streaming("sound.mkv"))); }, "no video stream"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case keeps files and player state apart; it must exist before
    // prepare, which writes to its folders.
    TestWorld world;
    if (c.prepare) c.prepare();
    LogCapture logs;
    EXPECT_FALSE(MoviePlayer::PlayFullScreen(c.path, Color::White(), MovieControlMode::Hidden, MovieScalingMode::Fill));
    EXPECT_FALSE(MoviePlayer::IsPlaying());
    const auto errors = logs.Errors();
    if (c.logged) {
      // Exactly one error is expected: the player adds none of its own when the decoder refuses to
      // open a file.
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
    } else {
      EXPECT_TRUE(errors.empty());
    }
  }
}

}  // namespace
}  // namespace Engine::Sdk
