/*
 * Checks the horizontal, vertical and grid groups by comparing where children really end up with
 * hand-worked cells. Each test builds a group under a canvas, adds children and a layout
 * component, then forces a canvas update so that the layout pass runs before anything is read. The
 * fixture's child list is the shared state: expected cells are matched to it by index, so it must
 * hold the children in layout order.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UITestFixture.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine::UI {
namespace {

using Testing::UITest;

// Child rectangles relative to the group's upper-left corner, y down: {x, y, width, height}.
struct Cell {
  float x, y, w, h;
};

// Gives each test a 300 x 100 group under a fresh canvas. The child list holds plain pointers, so
// it has to be cleared whenever a test destroys the canvas under it.
class LayoutTest : public UITest {
 protected:
  void SetUp() override {
    canvas = MakeCanvas("Canvas");
    group = MakeImage("Group", canvas, {0, 0}, {300, 100});
  }
  RectTransform* AddChild(Vector2 size, float preferredWidth = -1, float flexibleWidth = -1) {
    GameObject* child = MakeImage("Item" + std::to_string(children.size()), group, {0, 0}, size);
    // A negative size means no value, so the layout element is added only when one of the two is
    // given. Without it the child has just what its image reports.
    if (preferredWidth >= 0 || flexibleWidth >= 0) {
      auto* element = child->AddComponent<LayoutElement>();
      element->SetPreferredWidth(preferredWidth);
      element->SetFlexibleWidth(flexibleWidth);
      // The minimum is half the preferred width, so a child preferring 80 gets 40; with no
      // preferred width it stays without a value.
      element->SetMinWidth(preferredWidth >= 0 ? preferredWidth / 2 : -1);
    }
    children.push_back(RectTransform::Of(child));
    return children.back();
  }
  // Corner 0 is the lower left, 1 the upper left and 2 the upper right. World y grows upwards, so
  // y is the group's top minus the child's top, which makes it positive further down.
  Cell CellOf(const RectTransform* child) const {
    const auto groupCorners = RectTransform::Of(group)->GetWorldCorners();
    const auto c = child->GetWorldCorners();
    return {c[1].x - groupCorners[1].x, groupCorners[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
  }
  void ExpectCells(const std::vector<Cell>& expected) {
    Canvas::ForceUpdateCanvases();
    // Stops this helper on a count mismatch, so the loop below can't index past the end of either
    // list.
    ASSERT_EQ(expected.size(), children.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE("child " + std::to_string(i));
      const Cell got = CellOf(children[i]);
      EXPECT_NEAR(got.x, expected[i].x, 1e-3f);
      EXPECT_NEAR(got.y, expected[i].y, 1e-3f);
      EXPECT_NEAR(got.w, expected[i].w, 1e-3f);
      EXPECT_NEAR(got.h, expected[i].h, 1e-3f);
    }
  }
  GameObject* canvas = nullptr;
  GameObject* group = nullptr;
  std::vector<RectTransform*> children;
};

struct RowCase {
  const char* name;
  bool controlWidth, controlHeight, expandWidth, expandHeight;
  TextAnchor alignment;
  std::vector<Cell> expected;
};

// Centred case: the block is 40 + 10 + 60 = 110 of the 270 inside the padding, so half the surplus
// of 160 moves it by 80. Heights are centred per child: (80 - 20) / 2 = 30 and (80 - 30) / 2 = 25.
// With widths controlled, the first child prefers 0 and the second 80, which leaves 270 - 10 - 80
// = 180. The flexible child takes it all and becomes 260 wide, or each gets 90 when expansion is
// forced.
TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndExpansion) {
  // Group 300 x 100, padding left 10 right 20 top 5 bottom 15, spacing 10; children 40x20 and
  // 60x30 (the second prefers 80 wide, min 40, flexible 1 through a layout element).
  const RowCase cases[] = {
      // clang-format off
      {"sizes kept, packed left", false, false, false, false, TextAnchor::UpperLeft,
       {{10, 5, 40, 20}, {60, 5, 60, 30}}},
      {"sizes kept, centred", false, false, false, false, TextAnchor::MiddleCenter,
       {{10 + 80, 5 + 30, 40, 20}, {10 + 80 + 50, 5 + 25, 60, 30}}},
      {"sizes kept, cells expanded", false, false, true, true, TextAnchor::UpperLeft,
       {{10, 5, 40, 20}, {10 + 120 + 10, 5, 60, 30}}},  // cells of 40 + 80 and 60 + 80
      {"widths controlled: surplus to the flexible child", true, false, false, false, TextAnchor::UpperLeft,
       {{10, 5, 0, 20}, {20, 5, 260, 30}}},
      {"both controlled and expanded", true, true, true, true, TextAnchor::UpperLeft,
       {{10, 5, 0 + 90, 80}, {110, 5, 80 + 90, 80}}},  // preferred plus half the surplus each
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already called this once; calling it again gives each case its own canvas
    // and group, so no layout component or child carries over from the case before.
    SetUp();
    AddChild({40, 20});
    AddChild({60, 30}, 80, 1);
    auto* layout = group->AddComponent<HorizontalLayoutGroup>();
    layout->SetPadding({10, 20, 5, 15});
    layout->SetSpacing(10);
    layout->SetChildControlWidth(c.controlWidth);
    layout->SetChildControlHeight(c.controlHeight);
    layout->SetChildForceExpandWidth(c.expandWidth);
    layout->SetChildForceExpandHeight(c.expandHeight);
    layout->SetChildAlignment(c.alignment);
    ExpectCells(c.expected);
    Object::DestroyImmediate(canvas);
    children.clear();
  }
}

// The group starts only 10 high, so the final height can come only from the fitter reading the
// layout's preferred height. Each top is the previous top plus height plus spacing: 6, then 6 + 20
// + 5 = 31, then 31 + 30 + 5 = 66.
TEST_F(LayoutTest, VerticalGroupStacksAndReportsItsSizeToAFitter) {
  RectTransform::Of(group)->SetSizeDelta({200, 10});
  AddChild({50, 20});
  AddChild({70, 30});
  AddChild({60, 40});
  auto* layout = group->AddComponent<VerticalLayoutGroup>();
  layout->SetPadding({4, 4, 6, 8});
  layout->SetSpacing(5);
  layout->SetChildForceExpandHeight(false);
  layout->SetChildForceExpandWidth(false);
  group->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  ExpectCells({{4, 6, 50, 20}, {4, 31, 70, 30}, {4, 66, 60, 40}});
  EXPECT_FLOAT_EQ(RectTransform::Of(group)->Height(), 6 + 20 + 5 + 30 + 5 + 40 + 8);

  children[1]->GetGameObject()->SetActive(false);  // inactive children leave the layout
  // The expected cells are matched by index, so the inactive child has to leave the test's list
  // too. The last child then moves up from 66 to 31.
  children.erase(children.begin() + 1);
  ExpectCells({{4, 6, 50, 20}, {4, 31, 60, 40}});
  EXPECT_FLOAT_EQ(RectTransform::Of(group)->Height(), 6 + 20 + 5 + 40 + 8);
}

TEST_F(LayoutTest, IgnoredChildrenKeepTheirPlace) {
  AddChild({40, 20});
  RectTransform* free = AddChild({10, 10});
  free->GetGameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  // Set before the layout pass, so a group that placed this child would overwrite it and the check
  // below would fail.
  free->SetAnchoredPosition({200, 50});
  auto* layout = group->AddComponent<HorizontalLayoutGroup>();
  layout->SetChildForceExpandWidth(false);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(free->AnchoredPosition(), Vector2(200, 50));
  // Only the first child's 40 counts; the ignored child's 10 is not added.
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(RectTransform::Of(group)), 40);
}

struct GridCase {
  const char* name;
  GridLayoutGroup::Constraint constraint;
  int count;
  GridLayoutGroup::Corner corner;
  GridLayoutGroup::Axis axis;
  std::vector<Cell> expected;
};

// Three columns need 3 * 80 + 2 * 10 = 260 of the 290 inside the padding and a fourth would need
// 350, so the fourth child wraps to y = 5 + 40 + 5 = 50. In the upper right case three children in
// two rows make two columns. The block itself stays at the left padding, so its right column
// starts at 5 + 80 + 10 = 95 and is filled downwards first.
TEST_F(LayoutTest, GridFillsCellsFromItsCorner) {
  // Group 300 x 100, cells 80 x 40, spacing 10 x 5, padding 5 all round.
  const GridCase cases[] = {
      // clang-format off
      {"flexible: three columns fit", GridLayoutGroup::Constraint::Flexible, 4, GridLayoutGroup::Corner::UpperLeft,
       GridLayoutGroup::Axis::Horizontal, {{5, 5, 80, 40}, {95, 5, 80, 40}, {185, 5, 80, 40}, {5, 50, 80, 40}}},
      {"two columns", GridLayoutGroup::Constraint::FixedColumnCount, 3, GridLayoutGroup::Corner::UpperLeft,
       GridLayoutGroup::Axis::Horizontal, {{5, 5, 80, 40}, {95, 5, 80, 40}, {5, 50, 80, 40}}},
      {"from the upper right, down first", GridLayoutGroup::Constraint::FixedRowCount, 3, GridLayoutGroup::Corner::UpperRight,
       GridLayoutGroup::Axis::Vertical, {{95, 5, 80, 40}, {95, 50, 80, 40}, {5, 5, 80, 40}}},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (int i = 0; i < c.count; ++i) AddChild({10, 10});
    auto* grid = group->AddComponent<GridLayoutGroup>();
    grid->SetPadding({5, 5, 5, 5});
    grid->SetCellSize({80, 40});
    grid->SetSpacing({10, 5});
    grid->SetConstraint(c.constraint);
    // Set for every case, yet the flexible one still expects three columns, so the count must not
    // limit it.
    grid->SetConstraintCount(2);
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    ExpectCells(c.expected);
    Object::DestroyImmediate(canvas);
    children.clear();
  }
}

}  // namespace
}  // namespace Engine::UI
