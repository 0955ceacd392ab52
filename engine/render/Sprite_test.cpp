#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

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
  const Row rows[] = {
      {{0, 0, 256, 128}, {0.5f, 0.5f}, {0, 0, 1, 1}, {128, 64}, {0, 0, 0}},
      {{128, 64, 64, 32}, {0, 0}, {0.5f, 0.5f, 0.25f, 0.25f}, {0, 0}, {0.32f, 0.16f, 0}},
      {{0, 0, 100, 100}, {0.5f, 0}, {0, 0, 100 / 256.0f, 100 / 128.0f}, {50, 0}, {0, 0.5f, 0}},
  };
  for (const Row& row : rows) {
    auto sprite = Sprite::Create(texture, row.rect, row.pivot);
    ASSERT_NE(sprite, nullptr);
    Rect uv = sprite->UvRect();
    EXPECT_FLOAT_EQ(uv.x, row.uv.x);
    EXPECT_FLOAT_EQ(uv.y, row.uv.y);
    EXPECT_FLOAT_EQ(uv.width, row.uv.width);
    EXPECT_FLOAT_EQ(uv.height, row.uv.height);
    EXPECT_EQ(sprite->Pivot(), row.pivotPixels);
    EXPECT_NEAR(sprite->LocalBounds().center.x, row.boundsCentre.x, 1e-5f);
    EXPECT_NEAR(sprite->LocalBounds().center.y, row.boundsCentre.y, 1e-5f);
  }
}

TEST(Sprite, RectsOutsideTheTextureAreRefused) {
  auto texture = std::make_shared<Texture2D>(64, 64);
  const Rect bad[] = {{0, 0, 65, 10}, {-1, 0, 10, 10}, {60, 60, 8, 8}, {0, 0, 0, 10}};
  for (const Rect& rect : bad) {
    LogCapture log;
    EXPECT_EQ(Sprite::Create(texture, rect), nullptr);
    EXPECT_TRUE(log.Contains("is outside the texture")) << rect.x << "," << rect.width;
  }
  LogCapture log;
  EXPECT_EQ(Sprite::Create(nullptr, {0, 0, 1, 1}), nullptr);
}

TEST(Sprite, LoadsFromPngResourcesAndSheetsByName) {
  TestWorld world;
  world.WriteData("resources/Sprites/Coin.png", PngOf(32, 16, Color::Yellow()));
  world.WriteData("resources/Sprites/Icons.json", R"({"type": "SpriteSheet", "texture": "Sprites/Coin",
    "pixelsPerUnit": 16, "sprites": [{"name": "left", "rect": [0, 0, 16, 16], "pivot": [0, 0]},
                                      {"name": "broken", "rect": [20, 0, 16, 16]}]})");
  auto coin = Resources::Load<Sprite>("Sprites/Coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->TextureRect(), (Rect{0, 0, 32, 16}));
  EXPECT_EQ(coin->GetTexture(), Resources::Load<Texture2D>("Sprites/Coin"));  // one decoded image

  auto sheet = Resources::Load<SpriteSheet>("Sprites/Icons");
  ASSERT_NE(sheet, nullptr);
  auto left = sheet->GetSprite("left");
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->Name(), "left");
  EXPECT_EQ(left->Size(), Vector2(1, 1));
  EXPECT_EQ(sheet->GetSprite("left"), left);

  LogCapture log;
  EXPECT_EQ(sheet->GetSprite("right"), nullptr);
  EXPECT_TRUE(log.Contains("has no sprite named 'right'"));
  EXPECT_EQ(sheet->GetSprite("broken"), nullptr);
  EXPECT_TRUE(log.Contains("'broken' cannot be cut"));
}

}  // namespace
