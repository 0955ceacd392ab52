/*
 * Checks canvas scaling, canvas order, hit testing and the draw list by comparing results with
 * numbers worked out by hand. The scaler cases call ComputeScaleFactor directly. The other tests
 * build canvases and images through the UITest fixture and read them back through raycasts, screen
 * rectangles, root canvas order or collected draw items. FlatCamera stands in for a real camera
 * with plain linear mapping, so that pixel positions in camera and world canvases can be predicted
 * exactly. Tests that read geometry without stepping a frame force a canvas update first.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITestFixture.h"

namespace Engine::UI {
namespace {

using Testing::UITest;

struct ScalerCase {
  const char* name;
  CanvasScaler::ScaleMode mode;
  CanvasScaler::ScreenMatchMode match;
  float matchWidthOrHeight;
  Vector2 screen;
  float expected;
};

TEST(CanvasScalerTest, ScaleFactorByMode) {
  using Mode = CanvasScaler::ScaleMode;
  using Match = CanvasScaler::ScreenMatchMode;
  const ScalerCase cases[] = {
      {"constant pixel size", Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0, {1920, 1080}, 1},
      {"match width", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {1600, 900}, 2},
      {"match height", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, {1600, 900}, 1.5f},
      {"halfway: geometric mean", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, {1600, 1200}, 2},
      {"expand keeps the reference inside", Mode::ScaleWithScreenSize, Match::Expand, 0, {1600, 900}, 1.5f},
      {"shrink covers the screen", Mode::ScaleWithScreenSize, Match::Shrink, 0, {1600, 900}, 2},
      {"tall phone, expand", Mode::ScaleWithScreenSize, Match::Expand, 0, {720, 1280}, 0.9f},
      {"physical points at 144 dpi", Mode::ConstantPhysicalSize, Match::Expand, 0, {800, 600}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh runtime for each row keeps the canvas of one case out of the next.
    Runtime runtime;
    auto* scaler = GameObject::Create("Canvas")->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(c.mode);
    scaler->SetScreenMatchMode(c.match);
    scaler->SetMatchWidthOrHeight(c.matchWidthOrHeight);
    EXPECT_NEAR(scaler->ComputeScaleFactor(c.screen, 144), c.expected, 1e-4f);
  }
}

// Looks along +z from the origin; 100 screen pixels per world unit at any distance.
class FlatCamera : public Component, public IUICamera {
 public:
  // Pixel (640, 360) maps to world x = y = 0, and z passes through unchanged. WorldToScreenPoint
  // must stay the exact inverse: pixel 740 gives x = 1, which gives 740 again.
  Vector3 ScreenToWorldPoint(Vector3 s) const override { return {(s.x - 640) / 100, (s.y - 360) / 100, s.z}; }
  Vector3 WorldToScreenPoint(Vector3 w) const override { return {w.x * 100 + 640, w.y * 100 + 360, w.z}; }
  void ScreenPointToRay(Vector2 s, Vector3& origin, Vector3& direction) const override {
    origin = {(s.x - 640) / 100, (s.y - 360) / 100, 0};
    direction = {0, 0, 1};
  }
  Quaternion ViewRotation() const override { return IdentityRotation(); }
  float ViewDepth() const override { return 0; }

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
};

class CanvasTest : public UITest {
 protected:
  // Name of the topmost hit, or an empty string when nothing is hit, so a miss can be compared
  // like a name.
  std::string TopAt(Vector2 p) {
    const auto hits = Events()->RaycastAll(p);
    return hits.empty() ? "" : hits.front().Name();
  }
};

TEST_F(CanvasTest, CameraCanvasCoversTheScreenAndOverlaysStayOnTop) {
  auto* camera = GameObject::Create("Camera")->AddComponent<FlatCamera>();
  GameObject* world = MakeCanvas("CameraCanvas", 10);
  world->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceCamera);
  world->GetComponent<Canvas>()->SetWorldCamera(camera);
  GameObject* seen = MakeImage("Seen", world, {10, 20}, {100, 50});
  // No frame is stepped in this test, so the update is forced before the rectangle and the world
  // position are read.
  Canvas::ForceUpdateCanvases();

  const Rect screen = RectTransformUtility::ScreenRect(RectTransform::Of(seen), camera);
  EXPECT_NEAR(screen.x, 10, 1e-3f);
  EXPECT_NEAR(screen.y, 20, 1e-3f);
  EXPECT_NEAR(screen.width, 100, 1e-3f);
  EXPECT_NEAR(RectTransform::Of(seen)->WorldCenter().z, 100, 1e-3f);  // on the plane distance
  // The image spans 10 to 110 across and 20 to 70 up, so (50, 40) lies inside it.
  EXPECT_EQ(TopAt({50, 40}), "Seen");

  // The order -5 is below the camera canvas's 10 on purpose: the overlay flag has to decide before
  // sorting order is looked at.
  GameObject* overlay = MakeCanvas("Overlay", -5);
  MakeImage("Over", overlay, {0, 0}, {60, 60});
  EXPECT_EQ(TopAt({50, 40}), "Over");  // overlays are over every camera's canvases
}

// Root canvases draw scene canvases first, then by sorting order, then in the order they came.
TEST_F(CanvasTest, RootCanvasesDrawInModeThenSortingThenArrivalOrder) {
  struct Made {
    const char* name;
    int sortingOrder;
    bool inWorld;
  };
  // clang-format off
  const Made made[] = {
      {"OverlayHigh", 5, false},
      {"WorldLow", -3, true},
      {"OverlayLowFirst", -1, false},
      {"WorldHigh", 7, true},
      {"OverlayLowSecond", -1, false},
      {"WorldLowSecond", -3, true},
  };
  // clang-format on
  auto* camera = GameObject::Create("Camera")->AddComponent<FlatCamera>();
  // Creation follows the table, which sets the arrival order for the two ties: the world canvases
  // at -3 and the overlays at -1. WorldHigh at 7 must still come before the overlays at -1,
  // because the mode is compared first.
  for (const Made& m : made) {
    auto* canvas = MakeCanvas(m.name, m.sortingOrder)->GetComponent<Canvas>();
    if (!m.inWorld) continue;
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetWorldCamera(camera);
  }
  // A canvas under another canvas is not a root, so seven canvases exist but six names are
  // expected.
  MakeCanvas("Nested")->GetTransform()->SetParent(GameObject::Find("WorldHigh")->GetTransform(), false);
  std::vector<std::string> order;
  for (Canvas* canvas : UISystem::Get().RootCanvasesInDrawOrder()) order.push_back(canvas->GetGameObject()->Name());
  EXPECT_EQ(order, (std::vector<std::string>{"WorldLow", "WorldLowSecond", "WorldHigh", "OverlayLowFirst",
                                             "OverlayLowSecond", "OverlayHigh"}));
}

// The canvas is 200 x 100 units at scale 0.01, which makes 2 x 1 world units, or 200 x 100 pixels
// at 100 pixels per unit. Around (640, 360) that covers x 540 to 740 and y 310 to 410. The point
// (739, 409) is just inside the corner, and x = 790 is outside.
TEST_F(CanvasTest, WorldCanvasIsHitWhereTheCameraSeesIt) {
  auto* camera = GameObject::Create("Camera")->AddComponent<FlatCamera>();
  GameObject* world = MakeCanvas("WorldCanvas");
  auto* canvas = world->GetComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::WorldSpace);
  canvas->SetWorldCamera(camera);
  auto* rt = RectTransform::Of(world);
  rt->SetSizeDelta({200, 100});
  world->GetTransform()->SetPosition({0, 0, 5});
  world->GetTransform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  GameObject* board = MakeImage("Board", world, {0, 0}, {200, 100});
  RectTransform::Of(board)->Stretch();
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(TopAt({640, 360}), "Board");
  EXPECT_EQ(TopAt({640 + 99, 360 + 49}), "Board");
  EXPECT_EQ(TopAt({640 + 150, 360}), "");
}

// The Top canvas is made first but sorts last, so its image must end the list whatever the
// creation order. Inside checks clipping and the fade inherited from List's group, Stencil checks
// that a hidden mask graphic still clips its children.
TEST_F(CanvasTest, DrawListOrdersClipsAndFadesGraphics) {
  GameObject* top = MakeCanvas("Top", 2);
  MakeImage("TopImage", top, {0, 0}, {10, 10});
  GameObject* bottom = MakeCanvas("Bottom", 1);
  GameObject* list = MakeImage("List", bottom, {100, 100}, {100, 100});
  list->AddComponent<RectMask2D>();
  list->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  MakeImage("Inside", list, {10, 10}, {50, 50});
  // List spans x 100 to 200, while this image starts at 100 + 200 = 300.
  MakeImage("Outside", list, {200, 0}, {50, 50});  // wholly outside the mask: not drawn
  GameObject* stencil = MakeImage("Stencil", bottom, {300, 300}, {20, 20});
  stencil->AddComponent<Mask>()->SetShowMaskGraphic(false);
  MakeImage("Masked", stencil, {0, 0}, {40, 40});
  Canvas::ForceUpdateCanvases();

  const auto items = UIDrawList::Collect();
  std::vector<std::string> names;
  for (const auto& item : items) names.push_back(item.graphic->GetGameObject()->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"List", "Inside", "Masked", "TopImage"}));
  // Stops the test here on a wrong count, since the checks below index up to items[3].
  ASSERT_EQ(items.size(), 4u);
  EXPECT_FALSE(items[0].clipped);  // a mask clips what is below it, not itself
  EXPECT_TRUE(items[1].clipped);
  EXPECT_EQ(items[1].clipRect, (Rect{100, 100, 100, 100}));
  EXPECT_FLOAT_EQ(items[1].color.a, 0.5f);
  // Masked is 40 x 40 but is cut to the 20 x 20 rectangle of its mask, although Stencil itself has
  // no draw item.
  EXPECT_EQ(items[2].clipRect, (Rect{300, 300, 20, 20}));
  // Corner 2 is the one opposite the origin, at (0 + 10, 0 + 10).
  EXPECT_EQ(items[3].worldCorners[2], Vector3(10, 10, 0));
}

}  // namespace
}  // namespace Engine::UI
