/*
 * Checks that pixels survive encoding and decoding, that bad data leaves a texture as it was, and
 * that resource loading names textures and reports broken files. Encoded images are made by the
 * class itself, so no image files are needed on disk beforehand.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

TEST(Texture2D, PngRoundTripKeepsPixelsAndRowOrder) {
  // Two marked corners show the orientation: a row flip on just one side of the trip would move
  // red to (0, 1).
  Texture2D texture(3, 2);
  texture.SetPixel(0, 0, Color::Red());     // bottom-left
  texture.SetPixel(2, 1, {0, 0, 1, 0.5f});  // top-right, half transparent
  Texture2D decoded(1, 1);
  ASSERT_TRUE(decoded.LoadImage(texture.EncodeToPNG()));
  EXPECT_EQ(decoded.Width(), 3);
  EXPECT_EQ(decoded.Height(), 2);
  EXPECT_EQ(decoded.GetPixel(0, 0), Color::Red());
  // Half alpha is stored as 128 and read back as 128 / 255, about 0.502, hence the tolerance of
  // one step.
  EXPECT_NEAR(decoded.GetPixel(2, 1).a, 0.5f, 1.0f / 255);
  EXPECT_EQ(decoded.GetPixel(1, 1), Color::Clear());

  Texture2D jpg(1, 1);
  Texture2D grey(8, 8);
  grey.Fill({0.5f, 0.5f, 0.5f, 1});
  ASSERT_TRUE(jpg.LoadImage(grey.EncodeToJPG(90)));
  // JPG is lossy, so the tolerance is wider than for PNG.
  EXPECT_NEAR(jpg.GetPixel(4, 4).r, 0.5f, 0.03f);
}

TEST(Texture2D, BadImageDataIsRefusedAndKeepsTheOldImage) {
  Texture2D valid(2, 2);
  auto png = valid.EncodeToPNG();
  struct Row {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // Each row fails at a different stage: the empty check, the header read, and the decoding. Forty
  // bytes hold the PNG signature (8) and the complete header chunk (25), but not the image.
  const Row rows[] = {
      {"empty", {}},
      {"not an image", {'h', 'e', 'l', 'l', 'o'}},
      {"truncated png", std::vector<std::uint8_t>(png.begin(), png.begin() + 40)},
  };
  for (const Row& row : rows) {
    // The size and colour differ from the 2x2 blank source, so a partial replacement would show.
    Texture2D texture(5, 4);
    texture.Fill(Color::Green());
    LogCapture log;
    EXPECT_FALSE(texture.LoadImage(row.bytes)) << row.name;
    EXPECT_EQ(log.Count(LogType::Error), 1) << row.name;
    EXPECT_EQ(texture.Width(), 5) << row.name;
    EXPECT_EQ(texture.GetPixel(0, 0), Color::Green()) << row.name;
  }
}

TEST(Texture2D, ResourcesLoadPngAndReportCorruptFiles) {
  TestWorld world;
  Texture2D image(4, 4);
  image.Fill(Color::Blue());
  auto png = image.EncodeToPNG();
  world.WriteData("resources/Textures/Blue.png", std::string(png.begin(), png.end()));
  // The right extension gets the file as far as the decoder, which then rejects its contents.
  world.WriteData("resources/Textures/Broken.png", "not really a png");
  auto blue = Resources::Load<Texture2D>("Textures/Blue");
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(blue->Name(), "Blue");
  EXPECT_EQ(blue->GetPixel(3, 3), Color::Blue());
  LogCapture log;
  EXPECT_EQ(Resources::Load<Texture2D>("Textures/Broken"), nullptr);
  EXPECT_TRUE(log.Contains("Texture Textures/Broken could not be decoded"));
}

}  // namespace
