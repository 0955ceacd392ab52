/*
 * Tests what UIPainter writes into the paint list for images, tiled and sliced sprites, filled
 * shapes and labels with inline sprites. Each test builds a small canvas, lets the fixture clear
 * the shared current list, update the canvases and paint once, then reads the quads of the single
 * screen layer. Positions are in canvas units with y upwards, and a quad's corners run clockwise
 * from the lower left, so corner 0 and corner 2 span the rectangle. Where the exact split into
 * quads does not matter, the tests compare summed area and centroid instead.
 */
#include "engine/ui/UIPainter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/PaintList.h"
#include "engine/scene/EnumNames.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ImageTiling.h"
#include "engine/ui/InlineSprites.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestFixture.h"

namespace Engine::UI {
namespace {

using Testing::UITest;

class UIPainterTest : public UITest {
 protected:
  // Paints one frame and returns its only screen layer. The layer belongs to the shared current
  // list, which the next call clears, so a test must finish reading one result before it paints
  // again.
  const PaintLayer& PaintOnce() {
    PaintList& list = PaintList::Current();
    list.Clear();
    // Tests change components directly, so layout has to be brought up to date here before the
    // painter reads it.
    Canvas::ForceUpdateCanvases();
    UIPainter::Paint(list);
    const auto layers = list.ScreenLayers();
    // A function that returns a value cannot use ASSERT_EQ, hence the EXPECT. Even a canvas whose
    // images draw nothing must still give one layer, which the empty fill test relies on.
    EXPECT_EQ(layers.size(), 1u);
    return *layers.front();
  }

  // A 200 x 100 image at (100, 50) showing the middle half of a texture, so that texture
  // coordinates differ from the unit square.
  Image* MakeSpriteImage(Image::Type type) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* image = MakeImage("Image", canvas, {kRect.x, kRect.y}, kRect.Size())->GetComponent<Image>();
    // The sprite starts 16 pixels into a 64 pixel wide texture and is 32 wide, so it spans u from
    // 0.25 to 0.75 and the full height in v. These are the numbers in kSpriteUv.
    image->SetSprite(Engine::Sprite::Create(std::make_shared<Texture2D>(64, 64), {16, 0, 32, 64}));
    image->SetType(type);
    return image;
  }

  // A 300 x 40 label at `position`.
  Text* MakeLabel(const std::string& name, GameObject* canvas, Vector2 position) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetParent(canvas->GetTransform(), false);
    auto* rt = RectTransform::Ensure(go);
    // With both anchors and the pivot at the lower left, the size delta is the label's size itself
    // and the anchored position is its lower-left corner measured from the canvas's.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({300, 40});
    rt->SetAnchoredPosition(position);
    return go->AddComponent<Text>();
  }

  static constexpr Rect kRect{100, 50, 200, 100};
  // Must agree with the pixel rectangle in MakeSpriteImage; the fill tests derive every expected
  // texture coordinate from it.
  static constexpr Rect kSpriteUv{0.25f, 0, 0.5f, 1};
};

// Signed area of a quad's outline (a triangle when a corner repeats); corners run clockwise.
float Area(const PaintQuad& q) {
  float twice = 0;
  for (int i = 0; i < 4; ++i) {
    const Vector3& a = q.corners[i];
    const Vector3& b = q.corners[(i + 1) % 4];
    // This is the shoelace sum with its sign turned round, so clockwise outlines come out
    // positive. For the unit square (0,0), (0,1), (1,1), (1,0) the four terms are 0, 1, 1, 0,
    // which gives an area of 1. A repeated corner adds a zero term, so triangles need no special
    // case.
    twice += a.y * b.x - a.x * b.y;
  }
  return twice / 2;
}

// Weights each edge's corner sum by the same cross product Area uses. For the unit square the sum
// is (1,2) + (2,1) = (3,3), and dividing by 3 * 2 gives (0.5, 0.5).
Vector2 Centroid(const PaintQuad& q) {
  Vector2 sum{0, 0};
  float twice = 0;
  for (int i = 0; i < 4; ++i) {
    const Vector3& a = q.corners[i];
    const Vector3& b = q.corners[(i + 1) % 4];
    const float cross = a.y * b.x - a.x * b.y;
    twice += cross;
    sum += Vector2{a.x + b.x, a.y + b.y} * cross;
  }
  // A quad without area would divide by zero. Its first corner stands in for the centroid, and
  // since callers weight the result by Area, it adds nothing to their sums.
  return twice == 0 ? Vector2{q.corners[0].x, q.corners[0].y} : sum / (3 * twice);
}

// Where a painted point falls in the image's rect, as a fraction of its size.
Vector2 InRect(Vector3 p, Rect r) { return {(p.x - r.x) / r.width, (p.y - r.y) / r.height}; }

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
  // A quarter of the 200 wide bar is 50 units, and filling from the right keeps x from 250 to 300.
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
  // The nine pieces come out in grid order, so index 0 is the lower-left corner and index 4 the
  // centre. The 10 pixel border stays 10 units wide however large the panel is, and only the
  // centre stretches, here up to 300 - 10 by 100 - 10.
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
  // A RectMask2D clips what lies below it, not the image on its own object, so only the quads
  // after the first carry the clip.
  EXPECT_FALSE(layer.Quads()[0].clipped);
  for (std::size_t i = 1; i < layer.Quads().size(); ++i) {
    EXPECT_TRUE(layer.Quads()[i].clipped);
    EXPECT_EQ(layer.Quads()[i].clip, (Rect{0, 0, 100, 40}));
  }
}

TEST_F(UIPainterTest, FillsCoverTheSweptShareOfTheRectWithTheSpriteCutToMatch) {
  using M = Image::FillMethod;
  // Unit-square centres of the quarters and halves a fill should cover.
  const Vector2 lowerLeft{0.25f, 0.25f}, upperLeft{0.25f, 0.75f}, upperRight{0.75f, 0.75f}, lowerRight{0.75f, 0.25f};
  // Pieces of equal area have the mean of their centres as their joint centroid, and a triangle
  // has the mean of its corners. One helper therefore serves both kinds of expected value.
  auto mean = [](std::vector<Vector2> points) {
    Vector2 sum{0, 0};
    for (Vector2 p : points) sum += p;
    return sum / float(points.size());
  };
  auto triangle = [&](Vector2 a, Vector2 b, Vector2 c) { return mean({a, b, c}); };
  // Expectations are given in the unit square although the image is 200 x 100. A half-finished
  // Radial90 sweep must therefore reach the opposite corner of the rect, not stop at 45 degrees on
  // screen.
  struct Case {
    M method;
    int origin;
    bool clockwise;
    float amount;
    Vector2 centroid;  // of the covered area, in the unit square
  };
  std::vector<Case> cases = {
      {M::Horizontal, 0, true, 0.25f, {0.125f, 0.5f}},
      {M::Horizontal, 1, true, 0.25f, {0.875f, 0.5f}},
      {M::Vertical, 0, true, 0.75f, {0.5f, 0.375f}},
      {M::Vertical, 1, true, 0.75f, {0.5f, 0.625f}},
      // Half a quarter turn ends on the diagonal: the triangle on the side the sweep starts.
      {M::Radial90, 0, true, 0.5f, triangle({0, 0}, {0, 1}, {1, 1})},
      {M::Radial90, 0, false, 0.5f, triangle({0, 0}, {1, 0}, {1, 1})},
      {M::Radial90, 1, true, 0.5f, triangle({0, 1}, {1, 1}, {1, 0})},
      {M::Radial90, 1, false, 0.5f, triangle({0, 1}, {0, 0}, {1, 0})},
      {M::Radial90, 2, true, 0.5f, triangle({1, 1}, {1, 0}, {0, 0})},
      {M::Radial90, 2, false, 0.5f, triangle({1, 1}, {0, 1}, {0, 0})},
      {M::Radial90, 3, true, 0.5f, triangle({1, 0}, {0, 0}, {0, 1})},
      {M::Radial90, 3, false, 0.5f, triangle({1, 0}, {1, 1}, {0, 1})},
      {M::Radial180, 0, true, 0.5f, mean({lowerLeft, upperLeft})},
      {M::Radial180, 0, false, 0.5f, mean({lowerRight, upperRight})},
      {M::Radial180, 1, true, 0.5f, mean({upperLeft, upperRight})},
      {M::Radial180, 1, false, 0.5f, mean({lowerLeft, lowerRight})},
      {M::Radial180, 2, true, 0.5f, mean({upperRight, lowerRight})},
      {M::Radial180, 3, false, 0.5f, mean({upperLeft, upperRight})},
  };
  // Radial360: the quarters in the order each origin and direction sweeps them.
  const struct {
    // The origins go round the edges: 0 starts at the bottom, 1 at the right, 2 at the top and 3
    // at the left. From the bottom, clockwise means towards the left, so the lower-left quarter is
    // filled first.
    int origin;
    bool clockwise;
    Vector2 quarters[3];
  } turns[] = {
      {0, true, {lowerLeft, upperLeft, upperRight}},  {0, false, {lowerRight, upperRight, upperLeft}},
      {1, true, {lowerRight, lowerLeft, upperLeft}},  {1, false, {upperRight, upperLeft, lowerLeft}},
      {2, true, {upperRight, lowerRight, lowerLeft}}, {2, false, {upperLeft, lowerLeft, lowerRight}},
      {3, true, {upperLeft, upperRight, lowerRight}}, {3, false, {lowerLeft, lowerRight, upperRight}},
  };
  // Adds amounts of 0.25, 0.5 and 0.75 for each row. Two quarters from the bottom going clockwise,
  // for example, cover the left half, with its centroid at (0.25, 0.5).
  for (const auto& turn : turns)
    for (int quarters = 1; quarters <= 3; ++quarters)
      cases.push_back({M::Radial360, turn.origin, turn.clockwise, quarters * 0.25f,
                       mean(std::vector<Vector2>(turn.quarters, turn.quarters + quarters))});

  Image* image = MakeSpriteImage(Image::Type::Filled);
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumNames<M>::Name(c.method) + " origin " + std::to_string(c.origin) +
                 (c.clockwise ? " clockwise " : " counter-clockwise ") + std::to_string(c.amount));
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    const PaintLayer& layer = PaintOnce();
    // Stops here because the centroid below divides by the total area.
    ASSERT_FALSE(layer.Quads().empty());
    float area = 0;
    Vector2 moment{0, 0};
    for (const PaintQuad& q : layer.Quads()) {
      // A negative area would cancel against the others in the sum and could hide overlapping or
      // reversed pieces.
      EXPECT_GE(Area(q), 0) << "corners run clockwise";
      area += Area(q);
      moment += InRect(Vector3(Centroid(q), 0), kRect) * Area(q);
      for (int i = 0; i < 4; ++i) {
        const Vector2 at = InRect(q.corners[i], kRect);
        EXPECT_TRUE(at.x >= -1e-5f && at.x <= 1 + 1e-5f && at.y >= -1e-5f && at.y <= 1 + 1e-5f);
        // The texture must be cut along with the shape, not squeezed into it: a corner halfway
        // across the rect must sample u = 0.25 + 0.5 * 0.5 = 0.5, whatever the fill.
        EXPECT_NEAR(q.uv[i].x, kSpriteUv.x + kSpriteUv.width * at.x, 1e-5f);
        EXPECT_NEAR(q.uv[i].y, kSpriteUv.y + kSpriteUv.height * at.y, 1e-5f);
      }
    }
    // Area alone would accept the right share in the wrong place, and the centroid alone the wrong
    // share in the right place, so both are checked.
    EXPECT_NEAR(area / (kRect.width * kRect.height), c.amount, 1e-4f);
    const Vector2 centroid = moment / area;
    EXPECT_NEAR(centroid.x, c.centroid.x, 1e-4f);
    EXPECT_NEAR(centroid.y, c.centroid.y, 1e-4f);
  }
}

TEST_F(UIPainterTest, EmptyFillsDrawNothingAndFullOnesTheWholeSprite) {
  using M = Image::FillMethod;
  Image* image = MakeSpriteImage(Image::Type::Filled);
  // Horizontal and Vertical are run with origins 2 and 3 as well, since the two ends of the range
  // must not depend on the origin.
  for (M method : {M::Horizontal, M::Vertical, M::Radial90, M::Radial180, M::Radial360})
    for (int origin = 0; origin < 4; ++origin) {
      SCOPED_TRACE(EnumNames<M>::Name(method) + " origin " + std::to_string(origin));
      image->SetFillMethod(method);
      image->SetFillOrigin(origin);
      image->SetFillAmount(0);
      EXPECT_TRUE(PaintOnce().Quads().empty());
      image->SetFillAmount(1);
      const PaintLayer& layer = PaintOnce();
      // A full fill must be one plain quad for radial methods too, without being split into
      // wedges.
      ASSERT_EQ(layer.Quads().size(), 1u);
      const PaintQuad& q = layer.Quads()[0];
      EXPECT_EQ(q.corners[0], Vector3(100, 50, 0));
      EXPECT_EQ(q.corners[2], Vector3(300, 150, 0));
      EXPECT_EQ(q.uv[0], Vector2(0.25f, 0));
      EXPECT_EQ(q.uv[2], Vector2(0.75f, 1));
    }
}

TEST_F(UIPainterTest, TiledSpritesRepeatAtTheirSizeFromTheLowerLeftWithTheLastOnesCut) {
  GameObject* canvas = MakeCanvas("Canvas");
  auto texture = std::make_shared<Texture2D>(64, 64);
  auto* image = MakeImage("Floor", canvas, {0, 0}, {80, 40})->GetComponent<Image>();
  image->SetType(Image::Type::Tiled);
  // A 32 x 16 pixel sprite from the texture's upper-right quarter.
  const struct {
    float pixelsPerUnit;
    std::size_t columns, rows;
    Vector2 lastSize;  // of the top-right copy, in canvas units
  } cases[] = {{100, 3, 3, {16, 8}}, {50, 2, 2, {16, 8}}, {200, 5, 5, {16, 8}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pixelsPerUnit);
    image->SetSprite(Engine::Sprite::Create(texture, {32, 32, 32, 16}, {0.5f, 0.5f}, c.pixelsPerUnit));
    const PaintLayer& layer = PaintOnce();
    ASSERT_EQ(layer.Quads().size(), c.columns * c.rows);
    // At 100 pixels per unit a sprite pixel is one canvas unit. At 50 the copy doubles to 64 x 32,
    // so 80 x 40 takes 2 x 2 copies; at 200 it halves to 16 x 8 and 5 x 5 copies fit exactly, with
    // none cut.
    const Vector2 tile = Vector2{32, 16} * (100 / c.pixelsPerUnit);
    const PaintQuad& first = layer.Quads().front();
    EXPECT_EQ(first.corners[0], Vector3(0, 0, 0));
    EXPECT_EQ(first.corners[2], Vector3(tile, 0));
    EXPECT_EQ(first.uv[0], Vector2(0.5f, 0.5f));
    EXPECT_EQ(first.uv[2], Vector2(1, 0.75f));
    const PaintQuad& last = layer.Quads().back();
    EXPECT_EQ(last.corners[2], Vector3(80, 40, 0));
    EXPECT_EQ(last.corners[0], Vector3(Vector2{80, 40} - c.lastSize, 0));
    EXPECT_EQ(last.uv[0], Vector2(0.5f, 0.5f));
    // The cut copy shows only the matching part of the sprite. At 100 pixels per unit the last one
    // is 16 of 32 wide and 8 of 16 high, so its upper-right coordinate is (0.75, 0.625).
    EXPECT_NEAR(last.uv[2].x, 0.5f + 0.5f * c.lastSize.x / tile.x, 1e-6f);
    EXPECT_NEAR(last.uv[2].y, 0.5f + 0.25f * c.lastSize.y / tile.y, 1e-6f);
    float area = 0;
    for (const PaintQuad& q : layer.Quads()) area += Area(q);
    // With the count and both end copies checked, the total area shows that the copies leave no
    // gap and do not overlap.
    EXPECT_FLOAT_EQ(area, 80 * 40);
  }
}

TEST_F(UIPainterTest, TiledSpritesKeepTheirBorderAndTileTheCentre) {
  GameObject* canvas = MakeCanvas("Canvas");
  auto texture = std::make_shared<Texture2D>(30, 30);
  auto* image = MakeImage("Panel", canvas, {0, 0}, {95, 60})->GetComponent<Image>();
  image->SetType(Image::Type::Tiled);
  image->SetSprite(Engine::Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10}));

  const PaintLayer& layer = PaintOnce();
  // The 75 x 40 centre takes 8 x 4 copies of the 10-pixel middle, the last column cut in half;
  // each edge tiles along its length; the corners stay single.
  ASSERT_EQ(layer.Quads().size(), 4u + 2 * 8 + 2 * 4 + 8 * 4);
  float area = 0;
  int corners = 0, cut = 0;
  for (const PaintQuad& q : layer.Quads()) {
    area += Area(q);
    const Vector3 size = q.corners[2] - q.corners[0];
    const Vector2 uvSize = q.uv[2] - q.uv[0];
    EXPECT_NEAR(uvSize.x, size.x / 30, 1e-5f) << "the sprite is cut, never squeezed";
    EXPECT_NEAR(uvSize.y, size.y / 30, 1e-5f);
    if (q.corners[0] == Vector3(0, 0, 0)) {
      EXPECT_EQ(q.corners[2], Vector3(10, 10, 0));
      EXPECT_NEAR(q.uv[2].x, 1.0f / 3, 1e-6f);
      ++corners;
    }
    // The 75 wide centre holds seven whole copies and half of an eighth, which runs from x = 80 to
    // 85 and starts again at the left edge of the sprite's middle, u = 1/3.
    if (size.x == 5) {
      EXPECT_EQ(q.corners[2].x, 85);
      EXPECT_NEAR(q.uv[0].x, 1.0f / 3, 1e-6f);
      ++cut;
    }
  }
  EXPECT_EQ(corners, 1);
  EXPECT_EQ(cut, 2 + 4);  // the bottom and top edges, and the centre's rows
  EXPECT_FLOAT_EQ(area, 95 * 60);

  // A border that leaves no middle tiles the whole sprite.
  image->SetSprite(Engine::Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {15, 15, 15, 15}));
  // Borders of 15 + 15 use up all 30 pixels. The 95 x 60 rect then takes four 30 unit columns, the
  // last one cut, and two rows.
  EXPECT_EQ(PaintOnce().Quads().size(), 4u * 2);
}

TEST_F(UIPainterTest, TinyTiledSpritesOverHugeRectsStayABoundedMesh) {
  GameObject* canvas = MakeCanvas("Canvas");
  auto* image = MakeImage("Noise", canvas, {0, 0}, {1000, 1000})->GetComponent<Image>();
  image->SetType(Image::Type::Tiled);
  image->SetSprite(Engine::Sprite::Create(std::make_shared<Texture2D>(1, 1), {0, 0, 1, 1}));

  const PaintLayer& layer = PaintOnce();
  // One copy per pixel would need a million quads here. The sprite has no border, so the whole
  // rect is one region and the limit applies once.
  EXPECT_LE(layer.Quads().size(), std::size_t(ImageTiling::kMaxTilesPerRegion));
  float area = 0;
  for (const PaintQuad& q : layer.Quads()) area += Area(q);
  // The limit must not leave part of the rect bare. The tolerance of 1 allows for rounding in a
  // long float sum.
  EXPECT_NEAR(area, 1000 * 1000, 1);
}

// A label "100 <sprite>" in a 300 x 40 rect at (100, 50), 20 px, its text on the left.
TEST_F(UIPainterTest, InlineSpritesDrawAsAQuadOfOneFontSizeAfterTheText) {
  auto coin = std::make_shared<Texture2D>(32, 32);
  auto wide = std::make_shared<Texture2D>(64, 32);
  InlineSprites::Register("Coins", Engine::Sprite::Create(coin, {0, 0, 32, 32}));
  InlineSprites::Register("Wide", Engine::Sprite::Create(wide, {0, 0, 64, 32}));
  GameObject* canvas = MakeCanvas("Canvas");
  auto* text = MakeLabel("Price", canvas, {100, 50});
  text->SetFontSize(20);
  // Red at half alpha, so that a sprite tinted with the label's full colour can be told from one
  // that takes only its alpha.
  text->SetColor({1, 0, 0, 0.5f});

  // clang-format off
  struct Row { const char* markup; std::shared_ptr<Texture2D> texture; Rect expected; };
  const std::vector<Row> rows = {
      // After "100 " (four fixed-metric glyphs of 10 px), one size square, a fifth below the baseline.
      {"100 <sprite name=\"Coins\">", coin, {140, 66, 20, 20}},
      // A wide sprite keeps its shape inside the square: half as high, centred.
      {"100 <sprite=\"Wide\">",        wide, {140, 71, 20, 10}},
  };
  // clang-format on
  for (const Row& row : rows) {
    text->SetText(row.markup);
    const PaintLayer& layer = PaintOnce();
    const PaintQuad* sprite = nullptr;
    int glyphs = 0;
    for (const PaintQuad& q : layer.Quads()) {
      // The glyphs use another texture, so the texture alone tells the sprite's quad from the
      // text.
      if (q.texture == row.texture) sprite = &q;
      else ++glyphs;
    }
    ASSERT_TRUE(sprite) << row.markup;
    EXPECT_GT(glyphs, 0) << "the digits still draw";
    // Run positions are relative to the label's rect, which sits at y = 50.
    const float baseline = text->Layout().runs.back().position.y + 50;
    EXPECT_NEAR(sprite->corners[0].x, row.expected.x, 0.01f) << row.markup;
    // The expected rows assume a baseline at 70, and only the offset from it is compared. The coin
    // sits at 66 - 70 = -4, a fifth of 20 px; the wide sprite is 10 high and centred in that
    // square, so it starts 5 higher at +1.
    EXPECT_NEAR(sprite->corners[0].y - baseline, row.expected.y - 70, 0.01f) << row.markup;
    EXPECT_NEAR(sprite->corners[2].x - sprite->corners[0].x, row.expected.width, 0.01f) << row.markup;
    EXPECT_NEAR(sprite->corners[2].y - sprite->corners[0].y, row.expected.height, 0.01f) << row.markup;
    EXPECT_EQ(sprite->color, (Color{1, 1, 1, 0.5f})) << "only the label's alpha tints the sprite";
  }
}

TEST_F(UIPainterTest, AMissingInlineSpriteIsReportedOnceAndTheTextStillDraws) {
  GameObject* canvas = MakeCanvas("Canvas");
  MakeLabel("Reward", canvas, {0, 0})->SetText("5 <sprite name=\"Rubies\">");
  // Capture has to begin before the first paint, because the report comes once and the later
  // frames stay silent.
  Engine::Testing::LogCapture log;
  for (int frame = 0; frame < 3; ++frame) EXPECT_GT(PaintOnce().Quads().size(), 0u);
  // Compares the whole list, so a repeated report or any other error in the three frames fails the
  // test.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Text 'Reward': no inline sprite 'Rubies' (looked for the sprite "
                                                   "resource InlineSprites/Rubies); it is left out"});
}

}  // namespace
}  // namespace Engine::UI
