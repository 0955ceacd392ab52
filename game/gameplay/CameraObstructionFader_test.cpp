#include "game/gameplay/CameraObstructionFader.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestWorld.h"

namespace Game::Scripts::Level {
namespace {

using Engine::GameObject;
using Engine::Material;
using Engine::MeshRenderer;
using Engine::Vector3;

constexpr float kFrame = 1.0f / 60;
const Vector3 kInTheView{0, 1, -5};  // halfway between the camera and the character
const Vector3 kAside{20, 1, -5};

// A camera ten metres behind a character with a collider of its own, and walls to put between.
class FaderTest : public ::testing::Test {
 public:
  FaderTest() {
    camera = GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->GetTransform()->SetPosition({0, 1, -10});
    character = GameObject::Create("Character");
    character->GetTransform()->SetPosition({0, 1, 0});
    character->AddComponent<Engine::CapsuleCollider>();
    auto* fader = GameObject::Create("Fader");
    fader->SetActive(false);
    this->fader = fader->AddComponent<CameraObstructionFader>();
    this->fader->target = character->GetTransform();
    this->fader->cam = camera;
  }
  // Turns the fader on and lets one frame pass with the view clear.
  void Start() {
    fader->GetGameObject()->SetActive(true);
    world.runtime().RunFrames(1);
  }
  MeshRenderer* Wall(const std::string& name, Vector3 at, bool collider = true) {
    GameObject* wall = GameObject::Create(name);
    wall->GetTransform()->SetPosition(at);
    wall->GetTransform()->SetLocalScale({4, 4, 0.5f});
    wall->AddComponent<Engine::MeshFilter>()->SetPrimitive(Engine::PrimitiveType::Cube);
    auto* renderer = wall->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(brick);
    if (collider) wall->AddComponent<Engine::BoxCollider>();
    return renderer;
  }
  static float AlphaOf(const MeshRenderer& renderer) { return renderer.SharedMaterial()->GetColor("_Color").a; }
  void Frame() { world.runtime().RunFrames(1); }

  Engine::Testing::TestWorld world;
  std::shared_ptr<Material> brick = [] {
    auto m = std::make_shared<Material>("lit", "Brick");
    m->SetColor("_Color", {0.6f, 0.3f, 0.2f, 1});
    return m;
  }();
  Engine::Camera* camera = nullptr;
  GameObject* character = nullptr;
  CameraObstructionFader* fader = nullptr;
};

}  // namespace

// A wall crossing the view fades to 0.3 at the fade-out rate (0.08 s from opaque to clear),
// back at the fade-in rate (0.15 s) once the view is clear, and then has its own material.
TEST_F(FaderTest, AWallInTheViewFadesOutAndBackFrameByFrame) {
  Start();
  MeshRenderer* wall = Wall("Wall", kInTheView);
  const float out = kFrame / 0.08f, in = kFrame / 0.15f;
  // clang-format off
  const float fadingOut[] = {1 - out, 1 - 2 * out, 1 - 3 * out, 0.3f, 0.3f};
  const float fadingIn[]  = {0.3f + in, 0.3f + 2 * in, 0.3f + 3 * in, 0.3f + 4 * in, 0.3f + 5 * in, 0.3f + 6 * in};
  // clang-format on
  for (float expected : fadingOut) {
    Frame();
    EXPECT_NEAR(AlphaOf(*wall), expected, 1e-4f);
  }
  EXPECT_NE(wall->SharedMaterial(), brick) << "the wall shows a copy";
  EXPECT_FLOAT_EQ(brick->GetColor("_Color").a, 1) << "the shared material is untouched";
  wall->GetTransform()->SetPosition(kAside);
  for (float expected : fadingIn) {
    Frame();
    EXPECT_NEAR(AlphaOf(*wall), expected, 1e-4f);
    EXPECT_NE(wall->SharedMaterial(), brick);
  }
  Frame();
  EXPECT_EQ(wall->SharedMaterial(), brick) << "opaque again: its own material is back";
  EXPECT_EQ(fader->FadingCount(), 0);
}

// Every copy a fade made is destroyed when the renderer gets its own materials back, whether the
// fade ran out or the fader was switched off, even while something else still holds the copy.
TEST_F(FaderTest, TheCopiesAreDestroyedOnRestoreAndOnDisable) {
  struct Case {
    const char* name;
    bool disable;  // else the view clears and the fade runs out
  };
  // clang-format off
  const Case cases[] = {
      {"restored after the fade", false},
      {"the fader switched off",  true},
  };
  // clang-format on
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fader->GetGameObject()->SetActive(true);
    MeshRenderer* wall = Wall("Wall", kInTheView);
    wall->SetSharedMaterials({brick, nullptr, brick});
    world.runtime().RunFrames(3);
    const std::vector<std::shared_ptr<Material>> copies = wall->SharedMaterials();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[1], nullptr) << "an empty slot stays empty";
    if (c.disable) {
      fader->GetGameObject()->SetActive(false);
    } else {
      wall->GetTransform()->SetPosition(kAside);
      world.runtime().RunFrames(10);
    }
    Frame();
    EXPECT_EQ(wall->SharedMaterials(), (std::vector<std::shared_ptr<Material>>{brick, nullptr, brick}));
    for (std::size_t slot : {0u, 2u}) EXPECT_FALSE(copies[slot]->Life()->alive) << "slot " << slot;
    EXPECT_EQ(fader->FadingCount(), 0);
    GameObject::DestroyImmediate(wall->GetGameObject());
  }
}

// Only what stands in the way fades: never the character's own colliders (itself and its
// children), a trigger volume or a renderer that is switched off; a wall behind them still does.
TEST_F(FaderTest, TheCharacterTriggersAndHiddenRenderersNeverFade) {
  struct Case {
    const char* name;
    std::function<MeshRenderer*(FaderTest&)> make;
  };
  // clang-format off
  const Case cases[] = {
      {"the character's child", [](FaderTest& t) {
         MeshRenderer* r = t.Wall("Backpack", {0, 1, -1});
         r->GetTransform()->SetParent(t.character->GetTransform(), true);
         return r; }},
      {"a trigger volume", [](FaderTest& t) {
         MeshRenderer* r = t.Wall("Zone", {0, 1, -7});
         r->GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
         return r; }},
      {"a switched-off renderer", [](FaderTest& t) {
         MeshRenderer* r = t.Wall("Hidden", {0, 1, -7});
         r->SetEnabled(false);
         return r; }},
  };
  // clang-format on
  Start();
  MeshRenderer* wall = Wall("Wall", kInTheView);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshRenderer* kept = c.make(*this);
    world.runtime().RunFrames(6);
    EXPECT_FALSE(fader->IsFading(*kept));
    EXPECT_EQ(kept->SharedMaterial(), brick);
    EXPECT_NEAR(AlphaOf(*wall), 0.3f, 1e-4f) << "the wall behind still fades";
    GameObject::DestroyImmediate(kept->GetGameObject());
  }
}

// With updateInterval 3 only every third frame casts (moving the fades three frames' worth);
// the frames between still move them one frame's worth each.
TEST_F(FaderTest, AnUpdateIntervalThinsTheCastsButNotTheFades) {
  fader->updateInterval = 3;
  Start();  // the interval's first frame
  MeshRenderer* wall = Wall("Wall", kInTheView);
  const float out = kFrame / 0.08f, in = kFrame / 0.15f;
  struct Row {
    int frame;
    bool wallInView;
    float alpha;
  };
  // clang-format off
  const Row rows[] = {
      {2, true,  1},                    // no cast yet
      {3, true,  1 - 3 * out},          // the cast finds the wall
      {4, true,  0.3f},                 // between casts the fade goes on
      {5, false, 0.3f},                 // no cast has seen the view clear
      {6, false, 0.3f + 3 * in},
      {7, false, 0.3f + 4 * in},
      {8, false, 0.3f + 5 * in},
      {9, false, 1},                    // opaque: its own material is back
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE("frame " + std::to_string(row.frame));
    wall->GetTransform()->SetPosition(row.wallInView ? kInTheView : kAside);
    Frame();
    EXPECT_NEAR(AlphaOf(*wall), row.alpha, 1e-4f);
  }
  EXPECT_EQ(wall->SharedMaterial(), brick);
}

// A camera on the character (closer than 1e-4 m) casts nothing: what was faded stays as it is.
TEST_F(FaderTest, ACameraOnTheCharacterChangesNothing) {
  Start();
  MeshRenderer* wall = Wall("Wall", kInTheView);
  world.runtime().RunFrames(2);
  const float faded = AlphaOf(*wall);
  camera->GetTransform()->SetPosition(character->GetTransform()->Position());
  world.runtime().RunFrames(5);
  EXPECT_FLOAT_EQ(AlphaOf(*wall), faded);
  EXPECT_TRUE(fader->IsFading(*wall));
}

// The copies are transparent (queue 3000, opaque to start): from the template's shader with
// the renderer's colours, or clones of the renderer's own material.
TEST_F(FaderTest, TheCopiesFollowTheStrategy) {
  struct Case {
    FadeStrategy strategy;
    bool withTemplate;
    const char* shader;
  };
  // clang-format off
  const Case cases[] = {
      {FadeStrategy::UseTransparentTemplate, true,  "transparent"},
      {FadeStrategy::UseTransparentTemplate, false, "lit"},
      {FadeStrategy::AutoTransparentClone,   true,  "lit"},
  };
  // clang-format on
  auto glass = std::make_shared<Material>("transparent", "Glass");
  glass->SetColor("_Color", {1, 1, 1, 0.5f});
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shader) + (c.withTemplate ? " with a template" : " without a template"));
    fader->strategy = c.strategy;
    fader->transparentTemplate = c.withTemplate ? glass : nullptr;
    MeshRenderer* wall = Wall("Wall", kInTheView);
    Frame();
    const auto copy = wall->SharedMaterial();
    ASSERT_NE(copy, brick);
    EXPECT_EQ(copy->Shader(), c.shader);
    EXPECT_EQ(copy->GetRenderQueue(), Engine::RenderQueue::Transparent);
    const Engine::Color colour = copy->GetColor("_Color");
    EXPECT_FLOAT_EQ(colour.r, 0.6f) << "the renderer's own colour";
    EXPECT_NEAR(colour.a, 1 - kFrame / 0.08f, 1e-4f);
    GameObject::DestroyImmediate(wall->GetGameObject());
    Frame();
  }
}

}  // namespace Game::Scripts::Level
