/*
 * Checks where rectangles land in screen pixels and which values survive changes around them:
 * canvas resizes, a parent's new size, reparenting and direct moves of the Transform. The
 * table-driven placement and safe area tests set the screen, build a canvas, force an update so
 * that sizes settle, and compare world corners through ExpectCorners.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/UITestFixture.h"

namespace Engine::UI {
namespace {

using Testing::UITest;

class RectTransformTest : public UITest {
 protected:
  GameObject* MakeChild(GameObject* parent, const char* name = "Child") {
    GameObject* go = GameObject::Create(name);
    // Parented before Ensure, so the new rect transform is placed against its real parent's
    // rectangle.
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    RectTransform::Ensure(go);
    return go;
  }
};

// Compares indices 0 and 2 of GetWorldCorners, two opposite corners, which are enough to fix an
// upright rectangle.
void ExpectCorners(const RectTransform* rt, Vector2 lowerLeft, Vector2 upperRight) {
  const auto corners = rt->GetWorldCorners();
  EXPECT_NEAR(corners[0].x, lowerLeft.x, 1e-3f);
  EXPECT_NEAR(corners[0].y, lowerLeft.y, 1e-3f);
  EXPECT_NEAR(corners[2].x, upperRight.x, 1e-3f);
  EXPECT_NEAR(corners[2].y, upperRight.y, 1e-3f);
}

// Inputs are in canvas units, corners in pixels. At scale 0.5 the top-right case has its right
// edge at 400 - 10 * 0.5 = 395 and its left edge at 395 - 100 * 0.5 = 345.
struct PlacementCase {
  const char* name;
  Vector2Int screen;
  float scale;  // reference 800x600, match 0.5 when not 0; 0: constant pixel size
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vector2 lowerLeft, upperRight;  // screen pixels
};

TEST_F(RectTransformTest, PlacesRectanglesOnScreensOfSeveralSizes) {
  const PlacementCase cases[] = {
      // clang-format off
      {"corner anchor", {1280, 720}, 0, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
      {"top-right anchor and pivot", {1280, 720}, 0, {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1170, 650}, {1270, 700}},
      {"centred", {1280, 720}, 0, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {540, 310}, {740, 410}},
      {"stretched with insets", {1280, 720}, 0, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}, {10, 10}, {1270, 710}},
      {"stretched horizontally, top edge", {1280, 720}, 0, {0, 1}, {1, 1}, {.5f, 1}, {0, -5}, {0, 40}, {0, 675}, {1280, 715}},
      {"scaled twice: corner", {1600, 1200}, 2, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {20, 40}, {220, 140}},
      {"scaled twice: stretched", {1600, 1200}, 2, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}, {20, 20}, {1580, 1180}},
      {"scaled half: top-right", {400, 300}, 0.5f, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {345, 245}, {395, 295}},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetSize(c.screen.x, c.screen.y);
    GameObject* canvas = MakeCanvas("Canvas");
    // The factor itself is not passed on: the scaler derives it from the screen, 1600x1200 against
    // 800x600 giving 2.
    if (c.scale > 0) {
      auto* scaler = canvas->AddComponent<CanvasScaler>();
      scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
      scaler->SetReferenceResolution({800, 600});
      scaler->SetMatchWidthOrHeight(0.5f);
    }
    auto* rt = RectTransform::Ensure(MakeChild(canvas));
    // Set before the canvas has its screen size: anchored values must survive the resize.
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    Canvas::ForceUpdateCanvases();
    ExpectCorners(rt, c.lowerLeft, c.upperRight);
    EXPECT_EQ(rt->AnchoredPosition(), c.anchoredPosition);
    // Removed at once so that the next case starts without this canvas.
    Object::DestroyImmediate(canvas);
  }
}

TEST_F(RectTransformTest, StretchedChildrenFollowTheirParentsSize) {
  GameObject* canvas = MakeCanvas("Canvas");
  auto* panel = RectTransform::Ensure(MakeChild(canvas, "Panel"));
  panel->SetSizeDelta({400, 200});
  auto* fill = RectTransform::Ensure(MakeChild(panel->GetGameObject(), "Fill"));
  fill->Stretch();
  // The two insets of 5 end up as a size delta of -10 at anchored position 0.
  fill->SetOffsetMin({5, 5});
  fill->SetOffsetMax({-5, -5});
  auto* badge = RectTransform::Ensure(MakeChild(fill->GetGameObject(), "Badge"));
  badge->SetAnchorMin({1, 1});
  badge->SetAnchorMax({1, 1});
  badge->SetPivot({1, 1});
  badge->SetSizeDelta({20, 20});
  badge->SetAnchoredPosition({0, 0});

  // Nothing is set on the children after this. Centred in 1280x720, the panel now spans 340 to 940
  // and 210 to 510; the fill insets that by 5, and the badge hangs from the fill's top-right
  // corner at 935, 505.
  panel->SetSizeDelta({600, 300});

  ExpectCorners(fill, {340 + 5, 210 + 5}, {940 - 5, 510 - 5});
  ExpectCorners(badge, {915, 485}, {935, 505});
  EXPECT_EQ(fill->OffsetMin(), Vector2(5, 5));
  EXPECT_EQ(fill->OffsetMax(), Vector2(-5, -5));
}

// A tree made at the top level (a template copied before it is parented) is placed against an
// empty parent rectangle; parented under a canvas it lays out as its data says.
TEST_F(RectTransformTest, ATreeMadeAtTheTopLevelKeepsItsAnchoredPlacementWhenParented) {
  struct Row {
    const char* name;
    bool worldPositionStays;
    Vector2 badgeLowerLeft, badgeUpperRight;
  };
  // clang-format off
  const Row rows[] = {
      {"local pose kept: the panel fills the canvas",            false, {1170, 650}, {1270, 700}},
      {"world pose kept: the panel stays centred on the origin", true,  {530, 290},  {630, 340}},
  };
  // clang-format on
  GameObject* canvas = MakeCanvas("Canvas");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto* panel = RectTransform::Ensure(GameObject::Create("Panel"));
    // With no parent the stretched panel has size 0, so the badge's local position is just -10,
    // -20.
    panel->Stretch();
    auto* badge = RectTransform::Ensure(MakeChild(panel->GetGameObject(), "Badge"));
    badge->SetAnchorMin({1, 1});
    badge->SetAnchorMax({1, 1});
    badge->SetPivot({1, 1});
    badge->SetSizeDelta({100, 50});
    badge->SetAnchoredPosition({-10, -20});

    // Both rows end with a 1280x720 panel. Filling the canvas, its top-right corner is 1280, 720
    // and the badge's 1270, 700; centred on the origin, they are 640, 360 and 630, 340.
    panel->GetTransform()->SetParent(canvas->GetTransform(), row.worldPositionStays);

    EXPECT_EQ(badge->AnchoredPosition(), Vector2(-10, -20));
    ExpectCorners(badge, row.badgeLowerLeft, row.badgeUpperRight);
    if (!row.worldPositionStays) ExpectCorners(panel, {0, 0}, {1280, 720});
  }
}

TEST_F(RectTransformTest, TheTransformStaysTheHolderOfThePose) {
  GameObject* canvas = MakeCanvas("Canvas");
  auto* rt = RectTransform::Ensure(MakeChild(canvas));
  rt->SetAnchoredPosition({30, 40});
  // The default centre anchors put the reference at the canvas's local 0, 0, so local and anchored
  // positions agree.
  EXPECT_EQ(rt->GetTransform()->LocalPosition(), Vector3(30, 40, 0));
  // This is 100 right of and 50 below the canvas centre at 640, 360. No setter of the rectangle is
  // called, yet its anchored position must follow.
  rt->GetTransform()->SetPosition({640 + 100, 360 - 50, 0});
  EXPECT_EQ(rt->AnchoredPosition(), Vector2(100, -50));
}

// Safe area and corners are both in screen pixels: x 44 with width 1192 gives a right edge of
// 1236. An empty safe area expects the whole screen.
struct SafeAreaCase {
  const char* name;
  Vector2Int screen;
  Rect safeArea;
  bool scaled;
  Vector2 lowerLeft, upperRight;
};

TEST_F(RectTransformTest, SafeAreaFitterCoversTheSafeArea) {
  const SafeAreaCase cases[] = {
      {"whole screen", {1280, 720}, {0, 0, 0, 0}, false, {0, 0}, {1280, 720}},
      {"notches left and right", {1280, 720}, {44, 0, 1192, 720}, false, {44, 0}, {1236, 720}},
      {"home bar below", {720, 1280}, {0, 34, 720, 1202}, false, {0, 34}, {720, 1236}},
      {"scaled canvas", {2560, 1440}, {88, 0, 2384, 1440}, true, {88, 0}, {2472, 1440}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetSize(c.screen.x, c.screen.y);
    Screen::SetSafeArea(c.safeArea);
    GameObject* canvas = MakeCanvas("Canvas");
    if (c.scaled) {
      auto* scaler = canvas->AddComponent<CanvasScaler>();
      scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
      // At 2560x1440 this scales by 2, yet the expected corners stay the safe area's own pixels,
      // 88 and 88 + 2384 = 2472.
      scaler->SetReferenceResolution({1280, 720});
    }
    GameObject* area = MakeChild(canvas, "SafeArea");
    area->AddComponent<SafeAreaFitter>();
    Canvas::ForceUpdateCanvases();
    ExpectCorners(RectTransform::Of(area), c.lowerLeft, c.upperRight);
    Object::DestroyImmediate(canvas);
  }
}

}  // namespace
}  // namespace Engine::UI
