/*
 * Checks the geometry builders first on hand-made particles, points and views, which need no
 * runtime, then on live trails. The trail tests step a runtime by a fixed quarter of a second, so
 * the age of each point, and with it the expected width and colour, can be worked out by hand. The
 * last test goes the whole way from material and scene files through a loaded TrailRenderer to the
 * finished ribbon.
 */
#include "engine/render/EffectGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;

namespace {

std::string Text(Vector3 v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// The tolerance is on the distance between the points, not on each coordinate.
bool Near(Vector3 a, Vector3 b) { return glm::length(a - b) < 1e-4f; }

Particle At(Vector3 position, float size, Color color = Color::White()) {
  Particle p;
  p.position = position;
  p.size = size;
  p.color = color;
  return p;
}

// The quad number counts in draw order, so it is not the index of the particle.
Vector3 QuadCentre(const std::vector<EffectVertex>& v, std::size_t quad) {
  // Vertices 0 and 2 of each six are opposite corners.
  return (v[quad * 6].position + v[quad * 6 + 2].position) * 0.5f;
}

TEST(EffectGeometry, BillboardsFaceTheViewerKeepTheirSizeAndColourAndComeFarthestFirst) {
  // The sine and cosine of 45 degrees, which keeps the turned view's axes at unit length.
  const float s = std::sqrt(0.5f);
  struct Row {
    const char* name;
    EffectView view;
    std::vector<Particle> particles;
    // Kept apart from the particles' own order, so a row can tell sorted output from output in
    // input order.
    std::vector<std::size_t> drawOrder;  // particle indices, first drawn first
  };
  // Depths along each view: 3, 9 and 5 in the first row; 2, 8 and 5 in the second, where forward
  // is -X from x = 10; about 5.66 and 1.41 in the third; 5 and 5 in the last.
  const std::vector<Row> rows = {
      {"looking along +Z",
       {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
       {At({0, 0, 3}, 1, Color::Red()), At({1, 0, 9}, 2, Color::Green()), At({-1, 1, 5}, 0.5f, Color::Blue())},
       {1, 2, 0}},
      {"looking along -X from the side: depth is along x, not distance",
       {{10, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
       {At({8, 0, 0}, 1), At({2, 0, 50}, 1), At({5, 3, 0}, 3)},
       {1, 2, 0}},
      {"turned 45 degrees about Y",
       {{0, 0, 0}, {s, 0, s}, {s, 0, -s}, {0, 1, 0}},
       {At({4, 0, 4}, 1), At({1, 0, 1}, 1)},
       {0, 1}},
      {"equal depths keep their order",
       {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
       {At({-1, 0, 5}, 1), At({1, 0, 5}, 1)},
       {0, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::vector<EffectVertex> v = ParticleBillboards(row.particles, row.view);
    // Stops here on a wrong count, because the loops below index six vertices for each particle.
    ASSERT_EQ(v.size(), row.particles.size() * 6);
    for (std::size_t quad = 0; quad < row.drawOrder.size(); ++quad) {
      const Particle& p = row.particles[row.drawOrder[quad]];
      EXPECT_TRUE(Near(QuadCentre(v, quad), p.position)) << quad << ": " << Text(QuadCentre(v, quad));
      for (std::size_t k = 0; k < 6; ++k) {
        const EffectVertex& corner = v[quad * 6 + k];
        const Vector3 offset = corner.position - p.position;
        EXPECT_NEAR(glm::dot(offset, row.view.forward), 0, 1e-4f) << "in the view plane";
        // Each corner lies half the size along both axes, so a particle of size 2 has offsets of 1
        // either way. The sign is dropped here and checked through the uv below.
        EXPECT_NEAR(std::fabs(glm::dot(offset, row.view.right)), p.size / 2, 1e-4f);
        EXPECT_NEAR(std::fabs(glm::dot(offset, row.view.up)), p.size / 2, 1e-4f);
        EXPECT_EQ(corner.color, p.color);
        // uv follows the corner: 1 on the right / top side.
        EXPECT_EQ(corner.uv.x, glm::dot(offset, row.view.right) > 0 ? 1 : 0);
        EXPECT_EQ(corner.uv.y, glm::dot(offset, row.view.up) > 0 ? 1 : 0);
      }
    }
  }
  EXPECT_TRUE(ParticleBillboards({}, {}).empty());
}

TEST(EffectGeometry, RibbonsTurnTowardsTheViewerWithEachPointsWidthAndColour) {
  // The widths differ at every point, giving offsets of 1, 0.5 and 0.25, so a corner that took its
  // width from the wrong point would fail.
  const std::vector<RibbonPoint> line = {{{0, 0, 0}, 2, Color::Red()},
                                         {{1, 0, 0}, 1, Color::Green()},
                                         {{2, 0, 0}, 0.5f, Color::Blue()}};
  struct Row {
    const char* name;
    EffectView view;
    Vector3 across;  // the direction the ribbon should spread in
  };
  // The first two directions are the cross product of the line, along +X, with the way to the
  // viewer: towards -Z gives +Y, towards +Y gives +Z. In the third both lie along X and the
  // product is zero, so the view's right, -Z, is used.
  const Row rows[] = {
      {"seen from the front", {{1, 0, -5}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 0}},
      {"seen from above", {{1, 5, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 0, 1}},
      {"seen end-on the ribbon falls back to the view's right",
       {{-5, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
       {0, 0, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::vector<EffectVertex> v = RibbonStrip(line, row.view);
    ASSERT_EQ(v.size(), 12u) << "two segments";
    for (std::size_t segment = 0; segment < 2; ++segment) {
      // Corners 0, 1 sit on the segment's first point, 2 and 5 on its second.
      struct Corner {
        std::size_t vertex, point;
      };
      // Vertices 3 and 4 are left out because they repeat corners 0 and 2.
      for (Corner c : {Corner{0, segment}, Corner{1, segment}, Corner{2, segment + 1}, Corner{5, segment + 1}}) {
        const EffectVertex& vertex = v[segment * 6 + c.vertex];
        const RibbonPoint& point = line[c.point];
        const Vector3 offset = vertex.position - point.position;
        EXPECT_NEAR(glm::length(offset), point.width / 2, 1e-4f) << "segment " << segment << " corner " << c.vertex;
        // The absolute value accepts either side of the line, which is why a right axis of -Z
        // matches an expected +Z.
        EXPECT_NEAR(std::fabs(glm::dot(glm::normalize(offset), row.across)), 1, 1e-4f) << Text(offset);
        EXPECT_EQ(vertex.color, point.color);
        // Three points make the steps 1, 0.5 and 0, and the middle value must agree in both
        // segments that meet there.
        EXPECT_FLOAT_EQ(vertex.uv.x, 1 - float(c.point) / 2) << "0 at the head, the last point";
      }
    }
  }
  EXPECT_TRUE(RibbonStrip({}, {}).empty());
  EXPECT_TRUE(RibbonStrip({line[0]}, {}).empty()) << "one point makes no ribbon";
}

TEST(EffectGeometry, TrailPointsCarryWidthAndColourByAge) {
  RuntimeOptions options;
  // Three steps of this length leave the oldest point half way through the one-second trail set
  // below.
  options.frameDelta = 0.25f;
  Runtime runtime(options);
  auto* go = GameObject::Create("trail");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->SetTime(1);
  trail->SetMinVertexDistance(0);
  trail->SetStartWidth(2);
  trail->SetEndWidth(0);
  trail->SetStartColor(Color::Red());
  trail->SetEndColor(Color::Blue());
  for (int frame = 0; frame < 3; ++frame) {
    // The object moves before the step, so the point recorded in that step is at the new position.
    go->GetTransform()->SetPosition({float(frame), 0, 0});
    runtime.Step();
  }
  const std::vector<RibbonPoint> points = TrailRibbonPoints(*trail);
  ASSERT_EQ(points.size(), 3u);
  // Width falls from 2 to 0 over the second: 2 * (1 - 0.5) = 1 and 2 * (1 - 0.25) = 1.5. Colour
  // mixes the same way, so at age 0.25 it is three quarters red and one quarter blue.
  struct Expected {
    float x, width;
    Color color;
  };
  // Oldest first: ages 0.5, 0.25 and 0 of a one-second trail.
  const Expected expected[] = {{0, 1, {0.5f, 0, 0.5f, 1}}, {1, 1.5f, {0.75f, 0, 0.25f, 1}}, {2, 2, Color::Red()}};
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_FLOAT_EQ(points[i].position.x, expected[i].x) << i;
    EXPECT_NEAR(points[i].width, expected[i].width, 1e-4f) << i;
    EXPECT_NEAR(points[i].color.r, expected[i].color.r, 1e-3f) << i;
    EXPECT_NEAR(points[i].color.b, expected[i].color.b, 1e-3f) << i;
  }
}

TEST(EffectGeometry, ATrailsMaterialTextureRunsFromHeadToTailAndAcross) {
  RuntimeOptions options;
  options.frameDelta = 0.25f;
  Testing::TestWorld world(options);
  // A real encoded image, so that loading goes through the PNG decoder; the pixels themselves are
  // not checked.
  const std::vector<std::uint8_t> png = Texture2D(2, 2).EncodeToPNG();
  world.WriteData("resources/Textures/Stripes.png", std::string(png.begin(), png.end()));
  world.WriteData("resources/Materials/Streak.json",
                  R"({"type": "Material", "shader": "unlit", "textures": {"_MainTex": "Textures/Stripes"}})");
  world.WriteData("resources/Materials/Plain.json", R"({"type": "Material", "shader": "unlit"})");
  // The files are all written before the scene is loaded, since the load below reads them.
  world.WriteData("build-list.json", R"({"scenes": ["Trails"]})");
  world.WriteData("scenes/Trails.json", R"({"objects": [
    {"name": "Textured", "components": [{"type": "TrailRenderer", "material": "Materials/Streak", "time": 2,
      "minVertexDistance": 0}]},
    {"name": "Plain", "components": [{"type": "TrailRenderer", "material": "Materials/Plain"}]},
    {"name": "Bare", "components": [{"type": "TrailRenderer"}]}]})");
  // Capturing starts before the load, and any line logged by it fails the test, not just errors.
  Testing::LogCapture log;
  ASSERT_NE(SceneManager::LoadSceneNow("Trails"), nullptr);
  for (const auto& line : log.Lines()) ADD_FAILURE() << "unexpected: " << line.text;

  EXPECT_EQ(TrailTexture(*GameObject::Find("Plain")->GetComponent<TrailRenderer>()), nullptr) << "no _MainTex";
  EXPECT_EQ(TrailTexture(*GameObject::Find("Bare")->GetComponent<TrailRenderer>()), nullptr) << "no material";

  GameObject* mover = GameObject::Find("Textured");
  const auto* trail = mover->GetComponent<TrailRenderer>();
  ASSERT_NE(TrailTexture(*trail), nullptr);
  // This compares pointers, so the material and a direct load must share one texture object, not
  // hold equal copies.
  EXPECT_EQ(TrailTexture(*trail), Resources::Load<Texture2D>("Textures/Stripes"));
  // Four points along +x, the head (newest) at x = 3.
  for (int frame = 0; frame < 4; ++frame) {
    // After the fourth step the oldest point is 0.75 seconds old, well inside this trail's time of
    // 2, so none has expired.
    mover->GetTransform()->SetPosition({float(frame), 0, 0});
    world.runtime().Step();
  }
  ASSERT_EQ(trail->PositionCount(), 4);
  // Facing the middle of the trail from -Z, the ribbon spreads along Y only, so each vertex keeps
  // the x of its trail point.
  const EffectView front{{1.5f, 0, -5}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
  const std::vector<EffectVertex> v = RibbonStrip(TrailRibbonPoints(*trail), front);
  // Four points make three segments of six vertices.
  ASSERT_EQ(v.size(), 18u);
  for (const EffectVertex& vertex : v) {
    SCOPED_TRACE(Text(vertex.position));
    // The points are evenly spaced, so u by index equals u by position: the point at x = 1 has u =
    // 2/3 either way.
    EXPECT_NEAR(vertex.uv.x, (3 - vertex.position.x) / 3, 1e-5f) << "0 at the head, 1 at the tail";
    EXPECT_TRUE(vertex.uv.y == 0 || vertex.uv.y == 1);
  }
  // Across: every v = 1 corner on one side of the line, every v = 0 corner on the other.
  const float side = v[1].uv.y == 1 ? glm::sign(v[1].position.y) : -glm::sign(v[1].position.y);
  // The side is read from the ribbon itself, so either orientation passes as long as it is the
  // same throughout. Zero would mean vertex 1 lies on the line and no side could be told.
  ASSERT_NE(side, 0);
  // With side = 1, a v = 1 corner must have positive y and a v = 0 corner negative y; a ribbon
  // that twisted over between points would break this.
  for (const EffectVertex& vertex : v) EXPECT_EQ(glm::sign(vertex.position.y) * side, vertex.uv.y == 1 ? 1 : -1);
}

}  // namespace
