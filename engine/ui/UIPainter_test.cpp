#include "engine/ui/UIPainter.h"

#include <gtest/gtest.h>

#include "engine/render/PaintList.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestFixture.h"

namespace Engine::UI {
namespace {

using Testing::UITest;

class UIPainterTest : public UITest {
 protected:
  const PaintLayer& PaintOnce() {
    PaintList& list = PaintList::Current();
    list.Clear();
    Canvas::ForceUpdateCanvases();
    UIPainter::Paint(list);
    const auto layers = list.ScreenLayers();
    EXPECT_EQ(layers.size(), 1u);
    return *layers.front();
  }
};

TEST_F(UIPainterTest, ImagesBecomeQuadsAtTheirCornersWithTheirFill) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* bar = MakeImage("Bar", canvas, {100, 50}, {200, 20});
  auto* image = bar->GetComponent<Image>();
  image->SetColor({1, 0, 0, 1});
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Horizontal);
  image->SetFillOrigin(1);  // from the right
  image->SetFillAmount(0.25f);

  const PaintLayer& layer = PaintOnce();
  ASSERT_EQ(layer.Quads().size(), 1u);
  const PaintQuad& quad = layer.Quads()[0];
  EXPECT_EQ(quad.corners[0], Vector3(250, 50, 0));
  EXPECT_EQ(quad.corners[2], Vector3(300, 70, 0));
  EXPECT_EQ(quad.color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(quad.clipped);
}

TEST_F(UIPainterTest, SlicedSpritesKeepTheirBorders) {
  GameObject* canvas = MakeCanvas("Canvas");
  auto texture = std::make_shared<Texture2D>(30, 30);
  auto* image = MakeImage("Panel", canvas, {0, 0}, {300, 100})->GetComponent<Image>();
  image->SetSprite(Engine::Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10}));
  image->SetType(Image::Type::Sliced);

  const PaintLayer& layer = PaintOnce();
  ASSERT_EQ(layer.Quads().size(), 9u);
  const PaintQuad& lowerLeft = layer.Quads()[0];
  EXPECT_EQ(lowerLeft.corners[2], Vector3(10, 10, 0));
  EXPECT_NEAR(lowerLeft.uv[2].x, 1.0f / 3, 1e-5f);
  const PaintQuad& centre = layer.Quads()[4];
  EXPECT_EQ(centre.corners[2], Vector3(290, 90, 0));
  EXPECT_EQ(centre.texture, texture);
}

TEST_F(UIPainterTest, TextsDrawInsideTheirMaskClip) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* list = MakeImage("List", canvas, {0, 0}, {100, 40});
  list->AddComponent<RectMask2D>();
  GameObject* label = GameObject::Create("Label");
  label->GetTransform()->SetParent(list->GetTransform(), false);
  RectTransform::Ensure(label)->Stretch();
  label->AddComponent<Text>()->SetText("Hi");

  const PaintLayer& layer = PaintOnce();
  ASSERT_GE(layer.Quads().size(), 2u);  // the list, then the glyphs
  EXPECT_FALSE(layer.Quads()[0].clipped);
  for (std::size_t i = 1; i < layer.Quads().size(); ++i) {
    EXPECT_TRUE(layer.Quads()[i].clipped);
    EXPECT_EQ(layer.Quads()[i].clip, (Rect{0, 0, 100, 40}));
  }
}

}  // namespace
}  // namespace Engine::UI
