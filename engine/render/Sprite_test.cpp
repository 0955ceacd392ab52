/*
 * Checks sprite geometry, the refusal of bad input, and loading through images, sheets and cutting
 * files. The geometry tests call Sprite::Create directly on blank textures. The loading tests
 * write files into a TestWorld and go through Resources, so the registered loaders and field names
 * are exercised as well.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

// Building the string from iterators keeps the zero bytes that PNG data contains; a C string would
// stop at the first.
std::string PngOf(int width, int height, Color color) {
  Texture2D texture(width, height);
  texture.Fill(color);
  auto bytes = texture.EncodeToPNG();
  return std::string(bytes.begin(), bytes.end());
}

TEST(Sprite, RectAndPivotGiveUvsPivotPixelsAndBounds) {
  auto texture = std::make_shared<Texture2D>(256, 128);
  struct Row {
    Rect rect;
    Vector2 pivot;
    Rect uv;
    Vector2 pivotPixels;
    Vector3 boundsCentre;  // world units, 100 pixels a unit
  };
  // The rows cover the whole texture, an inner rect with a corner pivot, and a bottom-edge pivot.
  // In the last, 100 pixels make 1 unit, so the centre lies (0.5 - 0) * 1 = 0.5 above the pivot.
  const Row rows[] = {
      {{0, 0, 256, 128}, {0.5f, 0.5f}, {0, 0, 1, 1}, {128, 64}, {0, 0, 0}},
      {{128, 64, 64, 32}, {0, 0}, {0.5f, 0.5f, 0.25f, 0.25f}, {0, 0}, {0.32f, 0.16f, 0}},
      {{0, 0, 100, 100}, {0.5f, 0}, {0, 0, 100 / 256.0f, 100 / 128.0f}, {50, 0}, {0, 0.5f, 0}},
  };
  for (const Row& row : rows) {
    auto sprite = Sprite::Create(texture, row.rect, row.pivot);
    // An assert, not an expect, because the lines below dereference the sprite.
    ASSERT_NE(sprite, nullptr);
    Rect uv = sprite->UvRect();
    EXPECT_FLOAT_EQ(uv.x, row.uv.x);
    EXPECT_FLOAT_EQ(uv.y, row.uv.y);
    EXPECT_FLOAT_EQ(uv.width, row.uv.width);
    EXPECT_FLOAT_EQ(uv.height, row.uv.height);
    EXPECT_EQ(sprite->Pivot(), row.pivotPixels);
    // Compared with a tolerance because the sizes come from dividing by 100, which floats cannot
    // hold exactly.
    EXPECT_NEAR(sprite->LocalBounds().center.x, row.boundsCentre.x, 1e-5f);
    EXPECT_NEAR(sprite->LocalBounds().center.y, row.boundsCentre.y, 1e-5f);
  }
}

TEST(Sprite, RectsOutsideTheTextureAreRefused) {
  auto texture = std::make_shared<Texture2D>(64, 64);
  // In order: one pixel too wide, a negative start, a far corner at 68 of 64, and zero width.
  const Rect bad[] = {{0, 0, 65, 10}, {-1, 0, 10, 10}, {60, 60, 8, 8}, {0, 0, 0, 10}};
  for (const Rect& rect : bad) {
    // A fresh capture for each rect keeps an earlier row's message from satisfying this one.
    LogCapture log;
    EXPECT_EQ(Sprite::Create(texture, rect), nullptr);
    EXPECT_TRUE(log.Contains("is outside the texture")) << rect.x << "," << rect.width;
  }
  LogCapture log;
  // The texture check comes before the rect check, which would have to read the missing texture's
  // size.
  EXPECT_EQ(Sprite::Create(nullptr, {0, 0, 1, 1}), nullptr);
}

TEST(Sprite, LoadsFromPngResourcesAndSheetsByName) {
  TestWorld world;
  world.WriteData("resources/Sprites/Coin.png", PngOf(32, 16, Color::Yellow()));
  // The sheet cuts the 32x16 coin image. "left" fits exactly in its left half, while "broken" runs
  // to 20 + 16 = 36, past the width of 32.
  world.WriteData("resources/Sprites/Icons.json", R"({"type": "SpriteSheet", "texture": "Sprites/Coin",
    "pixelsPerUnit": 16, "sprites": [{"name": "left", "rect": [0, 0, 16, 16], "pivot": [0, 0]},
                                      {"name": "broken", "rect": [20, 0, 16, 16]}]})");
  auto coin = Resources::Load<Sprite>("Sprites/Coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->TextureRect(), (Rect{0, 0, 32, 16}));
  // Comparing the shared pointers tests for the same object, not merely for equal pixels.
  EXPECT_EQ(coin->GetTexture(), Resources::Load<Texture2D>("Sprites/Coin"));  // one decoded image

  auto sheet = Resources::Load<SpriteSheet>("Sprites/Icons");
  ASSERT_NE(sheet, nullptr);
  auto left = sheet->GetSprite("left");
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->Name(), "left");
  // 16 pixels at the sheet's 16 pixels a unit make 1 unit a side, so the sheet's scale was used
  // and not the default of 100.
  EXPECT_EQ(left->Size(), Vector2(1, 1));
  // The second request must return the very sprite kept from the first.
  EXPECT_EQ(sheet->GetSprite("left"), left);

  LogCapture log;
  EXPECT_EQ(sheet->GetSprite("right"), nullptr);
  EXPECT_TRUE(log.Contains("has no sprite named 'right'"));
  // The two failures differ: "right" matches no entry, while "broken" is found but refused by
  // Sprite::Create.
  EXPECT_EQ(sheet->GetSprite("broken"), nullptr);
  EXPECT_TRUE(log.Contains("'broken' cannot be cut"));
}

// A ".sprite" file beside an image gives its slice border, pixels per unit and pivot; a bad
// entry is reported with the file and the sprite still loads with that entry's default.
TEST(Sprite, ASpriteFileBesideTheImageGivesItsBorderAndScale) {
  struct Row {
    const char* name;
    const char* spriteFile;  // nullptr: none
    Vector4 border;
    float pixelsPerUnit;
    Vector2 pivot;
    const char* error;  // expected in the log, or ""
  };
  // Each faulty row shows that other entries survive. In "tooWide" the borders add up to 20 + 20 =
  // 40 on a 32-pixel image, so the border falls back to zero while the scale of 50 holds;
  // "badScale" keeps its border and falls back to 100.
  const Row rows[] = {
      {"none", nullptr, {0, 0, 0, 0}, 100, {0.5f, 0.5f}, ""},
      {"full", R"({"border": [4, 3, 5, 2], "pixelsPerUnit": 200, "pivot": [0, 1]})", {4, 3, 5, 2}, 200, {0, 1}, ""},
      {"tooWide",
       R"({"border": [20, 0, 20, 0], "pixelsPerUnit": 50})",
       {0, 0, 0, 0},
       50,
       {0.5f, 0.5f},
       "tooWide.sprite: border must be [left, bottom, right, top] pixels inside the 32x16 image"},
      {"badScale",
       R"({"border": [1, 1, 1, 1], "pixelsPerUnit": 0})",
       {1, 1, 1, 1},
       100,
       {0.5f, 0.5f},
       "badScale.sprite: pixelsPerUnit must be a positive number"},
      {"garbage", "{not json", {0, 0, 0, 0}, 100, {0.5f, 0.5f}, "garbage.sprite: not a JSON object"},
  };
  for (const Row& row : rows) {
    // A new world for each row, so the folder listing at the end holds this row's image alone.
    TestWorld world;
    world.WriteData(std::string("resources/UI/") + row.name + ".png", PngOf(32, 16, Color::White()));
    // The "none" row writes no file and expects no error, since a cutting file is optional.
    if (row.spriteFile) world.WriteData(std::string("resources/UI/") + row.name + ".sprite", row.spriteFile);
    LogCapture log;
    auto sprite = Resources::Load<Sprite>(std::string("UI/") + row.name);
    ASSERT_NE(sprite, nullptr) << row.name;
    EXPECT_EQ(sprite->Border(), row.border) << row.name;
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), row.pixelsPerUnit) << row.name;
    EXPECT_EQ(sprite->NormalizedPivot(), row.pivot) << row.name;
    // Tests the first character, so "" means no message is expected; such a row must then log no
    // error at all.
    if (*row.error) EXPECT_TRUE(log.Contains(row.error)) << row.name;
    else EXPECT_EQ(log.Count(LogType::Error), 0) << row.name;
    // The folder lists the image once, not the file beside it as a second asset.
    EXPECT_EQ(Resources::ListAssets("UI"), std::vector<std::string>{std::string("UI/") + row.name}) << row.name;
  }
}

}  // namespace
