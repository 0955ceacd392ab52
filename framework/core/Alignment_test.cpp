/*
 * Checks the alignment arithmetic directly and then through the component's life cycle. The
 * fixture gives each test a fresh world and an orthographic camera with round numbers, so the
 * expected positions can be worked out by hand. Positions are computed and turned back into
 * offsets, which ties the two static functions together.
 */
#include "framework/core/Alignment.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"

using namespace ORBEX;
using Engine::Testing::TestWorld;
using H = Alignment::hAlignment;
using V = Alignment::vAlignment;

namespace {

// A camera at (10, 5, -10) showing 20 x 10 world units: x 0..20, y 0..10.
class AlignmentTest : public ::testing::Test {
 protected:
  // Constructed before SetUp runs, so the camera object is created inside this world.
  TestWorld world;
  Engine::Camera* camera = nullptr;
  void SetUp() override {
    Engine::Screen::SetSize(1600, 800);
    auto* go = Engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->GetTransform()->SetPosition({10, 5, -10});
    camera = go->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    // The size is half the visible height, so 5 shows 10 units vertically; the 1600 by 800 screen
    // doubles that to 20 horizontally.
    camera->SetOrthographicSize(5);
  }
};

}  // namespace

TEST_F(AlignmentTest, PositionsByModeAndTheirOffsetsBack) {
  struct Case {
    H h;
    V v;
    float xOffset, yOffset;
    float x, y;  // expected; the start is (3, 4, 7)
  };
  // The relative row works out as x = 10 + 10 * 0.5 = 15 and y = 5 + 5 * -1 = 0. The none row
  // passes offsets of 9 to show that they are ignored.
  const Case cases[] = {
      {H::left, V::top, 1, -1, 1, 9},
      {H::center, V::center, 2, 3, 12, 8},
      {H::right, V::bottom, -1, 0.5f, 19, 0.5f},
      {H::centerRelative, V::centerRelative, 0.5f, -1, 15, 0},
      {H::none, V::none, 9, 9, 3, 4},
      {H::right, V::none, 0, 0, 20, 4},
  };
  for (const Case& c : cases) {
    Engine::Vector3 p = Alignment::CalculatePosition({3, 4, 7}, camera, c.h, c.v, c.xOffset, c.yOffset);
    EXPECT_FLOAT_EQ(p.x, c.x) << static_cast<int>(c.h);
    EXPECT_FLOAT_EQ(p.y, c.y) << static_cast<int>(c.v);
    EXPECT_FLOAT_EQ(p.z, 7);
    Engine::Vector2 back = Alignment::CalculateOffsetForPosition(p, camera, c.h, c.v);
    // An unaligned axis measures as 0, not as the offset that was passed in.
    EXPECT_FLOAT_EQ(back.x, c.h == H::none ? 0 : c.xOffset);
    EXPECT_FLOAT_EQ(back.y, c.v == V::none ? 0 : c.yOffset);
  }
}

TEST_F(AlignmentTest, RelativeOffsetOfACameraWithNoReachIsZero) {
  // Size 0 collapses the view onto the camera's position, which makes the distance to the edge 0
  // on both axes.
  camera->SetOrthographicSize(0);
  Engine::Vector2 offset = Alignment::CalculateOffsetForPosition({4, 4, 0}, camera, H::centerRelative,
                                                                 V::centerRelative);
  EXPECT_EQ(offset, Engine::Vector2(0, 0));
}

TEST_F(AlignmentTest, TheComponentAppliesOnAwakeOrOnItsFirstFrame) {
  auto* go = Engine::GameObject::Create("badge");
  // Kept inactive while the fields are set, so that Awake, run by the later activation, sees them.
  go->SetActive(false);
  auto* onAwake = go->AddComponent<Alignment>();
  onAwake->hAlign = H::left;
  onAwake->vAlign = V::top;
  onAwake->xOffset = 1;
  go->SetActive(true);
  EXPECT_EQ(go->GetTransform()->Position(), Engine::Vector3(1, 10, 0));

  auto* late = Engine::GameObject::Create("late");
  late->SetActive(false);
  auto* later = late->AddComponent<Alignment>();
  later->awakeApply = false;
  later->relative = true;  // hAlign / vAlign are ignored
  later->hAlign = H::left;
  later->xOffset = 1;
  later->yOffset = 1;
  late->SetActive(true);
  EXPECT_EQ(late->GetTransform()->Position(), Engine::Vector3(0, 0, 0));
  // The first step runs Start, which moves the object to x = 10 + 10 * 1 = 20 and y = 5 + 5 * 1 =
  // 10.
  world.runtime().Step();
  EXPECT_EQ(late->GetTransform()->Position(), Engine::Vector3(20, 10, 0));
}

TEST_F(AlignmentTest, GetRelativePositionKeepsTheObjectInPlace) {
  auto* go = Engine::GameObject::Create("badge");
  go->GetTransform()->SetPosition({15, 2.5f, 1});
  auto* a = go->AddComponent<Alignment>();
  a->hAlign = H::left;
  a->GetRelativePosition();
  EXPECT_EQ(a->hAlign, H::centerRelative);
  EXPECT_EQ(a->vAlign, V::centerRelative);
  // x is (15 - 10) / 10 = 0.5 and y is (2.5 - 5) / 5 = -0.5.
  EXPECT_FLOAT_EQ(a->xOffset, 0.5f);
  EXPECT_FLOAT_EQ(a->yOffset, -0.5f);
  // The half-width grows from 10 to 20, so x becomes 10 + 20 * 0.5 = 20. The height depends on the
  // camera size alone, so y stays.
  Engine::Screen::SetSize(3200, 800);  // twice as wide: the relative place follows
  a->SetAlignment();
  EXPECT_EQ(go->GetTransform()->Position(), Engine::Vector3(20, 2.5f, 1));
}
