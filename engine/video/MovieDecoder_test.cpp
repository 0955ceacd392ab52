/*
 * Checks the decoder against small movies of known colours written into a new data folder. One
 * test follows order, timing and colour through three containers, one makes the plug-in impossible
 * to load, and one fixes which way up the rows are.
 */
#include "engine/video/MovieDecoder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/TestWorld.h"
#include "engine/video/TestMovieWriter.h"

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestMovie;
using Engine::Testing::TestMovieWriter;

namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// The colour of a pixel of a decoded RGBA picture (row 0 at the bottom).
Color PixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
  // Four bytes per pixel and no padding between rows: at width 48, pixel (24, 16) starts at (16 *
  // 48 + 24) * 4 = 3168.
  const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
  return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

// Lossy codecs shift solid colours a little.
bool Near(Color a, Color b) {
  return std::fabs(a.r - b.r) < 0.1f && std::fabs(a.g - b.g) < 0.1f && std::fabs(a.b - b.b) < 0.1f;
}

TEST(MovieDecoder, DecodesEveryFrameInOrderFromEachContainer) {
  struct Row {
    const char* encoder;
    const char* container;
    const char* file;
  };
  const Row rows[] = {
      {"mjpeg", "avi", "clip.avi"},
      {"mpeg4", "mp4", "clip.mp4"},
      {"mpeg4", "matroska", "clip.mkv"},
  };
  // Neighbouring frames differ in colour, so a dropped, repeated or swapped frame shows up as a
  // mismatch.
  const std::vector<Color> colours = {kRed, kGreen, kBlue, kRed, kGreen, kBlue, kRed, kGreen, kBlue, kRed};
  for (const Row& row : rows) {
    Testing::TestWorld world;
    LogCapture log;
    const auto file = world.DataDir() / row.file;
    ASSERT_TRUE(TestMovieWriter::Write(
        file,
        {.encoder = row.encoder, .container = row.container, .width = 48, .height = 32, .fps = 10, .frames = colours}))
        << row.file;
    MovieDecoder decoder;
    ASSERT_TRUE(decoder.Open(file.string(), row.file)) << row.file;
    EXPECT_EQ(decoder.Size(), Vector2Int(48, 32)) << row.file;
    EXPECT_DOUBLE_EQ(decoder.FrameRate(), 10) << row.file;
    std::vector<std::uint8_t> rgba;
    // Starts at an impossible time, so the first frame passes only if the decoder really writes 0.
    double due = -1;
    for (std::size_t i = 0; i < colours.size(); ++i) {
      ASSERT_TRUE(decoder.NextFrame(&rgba, due)) << row.file << " frame " << i;
      ASSERT_EQ(rgba.size(), 48u * 32u * 4u);
      EXPECT_NEAR(due, double(i) / 10, 1e-6) << row.file << " frame " << i;
      EXPECT_TRUE(Near(PixelAt(rgba, 48, 24, 16), colours[i])) << row.file << " frame " << i;
    }
    // The end of the movie also returns false; Failed() is what tells it from an error.
    EXPECT_FALSE(decoder.NextFrame(&rgba, due)) << row.file;
    EXPECT_FALSE(decoder.Failed()) << row.file;
    EXPECT_EQ(decoder.FramesRead(), int(colours.size())) << row.file;
    EXPECT_EQ(log.Count(LogType::Error), 0) << row.file;
  }
}

TEST(MovieDecoder, FailsEachMovieWithOneErrorNamingTheDecoderWhenItCannotBeLoaded) {
  Testing::TestWorld world;
  const auto file = world.DataDir() / "clip.avi";
  ASSERT_TRUE(TestMovieWriter::Write(file, {}));
  // A plug-in object of its own leaves the shared one untouched for other tests.
  MovieDecoderPlugin missing(world.DataDir() / "no-such-decoder.so");
  // The load is tried only once per plug-in object, so the second attempt shows that the stored
  // error is reported again for another movie.
  for (int attempt = 0; attempt < 2; ++attempt) {
    LogCapture log;
    MovieDecoder decoder(missing);
    EXPECT_FALSE(decoder.Open(file.string(), "clip.avi"));
    EXPECT_TRUE(decoder.Failed());
    std::vector<std::uint8_t> rgba;
    double due = 0;
    // Reading after the failed Open must add no second log line, or the count below would be 2.
    EXPECT_FALSE(decoder.NextFrame(&rgba, due));
    ASSERT_EQ(log.Count(LogType::Error), 1) << "attempt " << attempt;
    EXPECT_TRUE(log.Contains("Movie clip.avi: movies cannot be decoded")) << "attempt " << attempt;
    EXPECT_TRUE(log.Contains("no-such-decoder.so cannot be loaded")) << "attempt " << attempt;
  }
}

TEST(MovieDecoder, PutsTheMoviesTopRowAtTheTopOfTheTexture) {
  Testing::TestWorld world;
  const auto file = world.DataDir() / "halves.avi";
  TestMovie movie;
  movie.frames.resize(1);
  // Here y counts from the top and 18 is half of the 36 rows, while the decoded rows count from
  // the bottom.
  movie.picture = [](int, int y) { return y < 18 ? kGreen : kBlue; };  // green above blue
  ASSERT_TRUE(TestMovieWriter::Write(file, movie));
  MovieDecoder decoder;
  ASSERT_TRUE(decoder.Open(file.string(), "halves.avi"));
  std::vector<std::uint8_t> rgba;
  double due = 0;
  ASSERT_TRUE(decoder.NextFrame(&rgba, due));
  EXPECT_TRUE(Near(PixelAt(rgba, 64, 32, 2), kBlue));    // bottom row first
  EXPECT_TRUE(Near(PixelAt(rgba, 64, 32, 33), kGreen));  // top
}

}  // namespace
