/*
 * Checks ImageCodec by encoding small generated images and decoding them again, then by feeding it
 * input it must refuse. PNG has to return identical pixels, while JPG only has to come close. The
 * refusal tests also count logged errors and check that the output argument kept its earlier
 * contents.
 */
#include "engine/io/ImageCodec.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Appends in row, pixel, channel order, the layout Image requires. Neighbouring values differ, so
// swapped axes or channels show up: x 1, y 2, c 3 gives 16 + 16 + 192 = 224.
Image Gradient(int width, int height, int channels) {
  Image image{width, height, channels, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < channels; ++c)
        image.pixels.push_back(static_cast<std::uint8_t>((x * 16 + y * 8 + c * 64) % 256));
  return image;
}

// EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void.
std::vector<std::uint8_t> Png(const Image& image) {
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(ImageCodec::EncodePng(image, bytes));
  return bytes;
}

// gtest builds a new fixture for each test; loops over several cases call log.Clear() themselves
// so that counts start from zero.
class ImageCodecTest : public ::testing::Test {
 protected:
  Testing::LogCapture log;
};

TEST_F(ImageCodecTest, PngKeepsEveryPixelForEachChannelCount) {
  for (int channels = 1; channels <= 4; ++channels) {
    const Image original = Gradient(5, 3, channels);
    const auto bytes = Png(original);
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    Image back;
    ASSERT_TRUE(ImageCodec::Decode(bytes, back)) << channels;
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.channels, channels);
    EXPECT_EQ(back.pixels, original.pixels) << channels;
  }
}

TEST_F(ImageCodecTest, DecodeCanAddAlpha) {
  const Image rgb = Gradient(2, 2, 3);
  Image rgba;
  ASSERT_TRUE(ImageCodec::Decode(Png(rgb), rgba, 4));
  ASSERT_EQ(rgba.channels, 4);
  // Pixel i starts at i * 4 in the RGBA copy but at i * 3 in the source; added alpha must be
  // opaque.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rgba.pixels[i * 4 + 0], rgb.pixels[i * 3 + 0]);
    EXPECT_EQ(rgba.pixels[i * 4 + 3], 255);
  }
}

TEST_F(ImageCodecTest, JpgStaysCloseToTheOriginal) {
  // A flat colour has no edges for JPG compression to blur, so a small tolerance per byte is
  // enough.
  Image original{16, 16, 3, std::vector<std::uint8_t>(16 * 16 * 3)};
  for (std::size_t i = 0; i < original.pixels.size(); i += 3) {
    original.pixels[i] = 200;
    original.pixels[i + 1] = 100;
    original.pixels[i + 2] = 50;
  }
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(ImageCodec::EncodeJpg(original, 90, bytes));
  EXPECT_EQ(bytes[0], 0xff);
  EXPECT_EQ(bytes[1], 0xd8);
  Image back;
  ASSERT_TRUE(ImageCodec::Decode(bytes, back));
  ASSERT_EQ(back.pixels.size(), original.pixels.size());
  int worst = 0;
  for (std::size_t i = 0; i < back.pixels.size(); ++i)
    worst = std::max(worst, std::abs(int(back.pixels[i]) - int(original.pixels[i])));
  EXPECT_LE(worst, 8);
}

TEST_F(ImageCodecTest, BadDataIsRefusedAndLogged) {
  const auto png = Png(Gradient(8, 8, 4));
  std::vector<std::uint8_t> truncated(png.begin(), png.begin() + png.size() / 2);
  std::vector<std::uint8_t> signatureOnly(png.begin(), png.begin() + 8);
  std::vector<std::uint8_t> corrupt = png;
  // The signature and IHDR chunk fill the first 33 bytes and stay intact, so the header check
  // passes and the full decode has to fail.
  for (std::size_t i = 40; i < corrupt.size() - 12; ++i) corrupt[i] ^= 0x5a;  // scramble the pixel data
  // A well-formed header announcing 10000 x 100 pixels and no data.
  std::vector<std::uint8_t> huge = {0x89, 'P',  'N',  'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
                                    0,    0x27, 0x10, 0,   0,    0,    100,  8,    6, 0, 0, 0,  0,   0,   0,   0};
  const std::vector<std::uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
  struct Case {
    const char* name;
    std::vector<std::uint8_t> data;
    const char* reason;
  };
  const Case cases[] = {
      {"empty", {}, "neither PNG nor JPG"},
      {"gif", gif, "neither PNG nor JPG"},
      {"signature only", signatureOnly, "ImageCodec:"},
      {"truncated", truncated, "ImageCodec: cannot decode"},
      {"corrupt", corrupt, "ImageCodec: cannot decode"},
      {"oversized", huge, "limit is 8192 px"},
      {"jpg marker only", {0xff, 0xd8, 0xff}, "ImageCodec:"},
  };
  for (const auto& c : cases) {
    log.Clear();
    // Width 1 marks an untouched output: the PNG headers here announce 8 or 10000.
    Image image = Gradient(1, 1, 1);
    EXPECT_FALSE(ImageCodec::Decode(c.data, image)) << c.name;
    // ASSERT stops the test here, since the next line indexes the first error.
    ASSERT_EQ(log.Errors().size(), 1u) << c.name;
    EXPECT_NE(log.Errors()[0].find(c.reason), std::string::npos) << c.name << ": " << log.Errors()[0];
    EXPECT_EQ(image.width, 1) << c.name << ": out must stay unchanged";
  }
}

TEST_F(ImageCodecTest, InconsistentImagesAreNotEncoded) {
  // Each image breaks one rule of the encoders' check. This one has 47 bytes instead of 48; the
  // other two have matching byte counts, so only the width and channel limits can reject them.
  Image shortPixels = Gradient(4, 4, 3);
  shortPixels.pixels.pop_back();
  Image noWidth{0, 4, 3, {}};
  Image fiveChannels{1, 1, 5, std::vector<std::uint8_t>(5)};
  for (const Image& image : {shortPixels, noWidth, fiveChannels}) {
    log.Clear();
    std::vector<std::uint8_t> bytes = {1, 2, 3};
    EXPECT_FALSE(ImageCodec::EncodePng(image, bytes));
    EXPECT_FALSE(ImageCodec::EncodeJpg(image, 80, bytes));
    EXPECT_EQ(bytes.size(), 3u);
    // One error from each encoder.
    EXPECT_EQ(log.Errors().size(), 2u);
  }
}

}  // namespace
}  // namespace Engine
