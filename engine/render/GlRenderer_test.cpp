#include "engine/render/GlRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/VirtualDisplay.h"

using namespace Engine;

namespace {

constexpr int kSize = 200;

std::string Describe(Color c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// One still particle of the given size and colour, emitted at once and living long.
ParticleSystem* StillParticle(const char* name, Vector3 position, float size, Color color) {
  auto* go = GameObject::Create(name);
  go->GetTransform()->SetPosition(position);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  ps->SetStartSpeed(0);
  ps->SetStartLifetime(100);
  ps->SetStartSize(size);
  ps->SetStartColor(color);
  ps->Emit(1);
  return ps;
}

// The camera sits at the origin looking along +Z with a 60-degree view, on black. A point
// (x, y, z) lands at pixel (100 + 173.2 x / z, 100 + 173.2 y / z).
void DrawEffectsInAWindow() {
  RuntimeOptions options;
  options.application.headless = false;
  options.application.screenWidth = kSize;
  options.application.screenHeight = kSize;
  Testing::TestWorld world(options);
  WindowSettings settings;
  settings.width = kSize;
  settings.height = kSize;
  settings.vsync = false;
  GameWindow window;
  ASSERT_TRUE(window.Open(settings));

  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color::Black());

  // Top left: the default soft round look; top right: a material's texture, a full square.
  StillParticle("Soft", {-1.2f, 1, 5}, 1, {1, 0.9f, 0.2f, 1});
  ParticleSystem* textured = StillParticle("Textured", {1.2f, 1, 5}, 1, Color::White());
  auto green = std::make_shared<Texture2D>(4, 4, "Green");
  green->Fill({0.1f, 0.9f, 0.2f, 1});
  green->Apply();
  auto material = std::make_shared<Material>("unlit", "Spark");
  material->SetTexture("_MainTex", green);
  textured->GetGameObject()->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(material);
  // Middle bottom: a far blue particle made first and a near red one over it, on one line of sight.
  StillParticle("Far", {0, -1, 8}, 2, Color::Blue());
  StillParticle("Near", {0, -0.625f, 5}, 0.5f, Color::Red());
  // Bottom: a trail swept from x = -2 to 2 in half a second, cyan at the head to magenta at
  // the end of its one-second life.
  auto* mover = GameObject::Create("Mover");
  mover->GetTransform()->SetPosition({-2, -2, 5});
  auto* trail = mover->AddComponent<TrailRenderer>();
  trail->SetTime(1);
  trail->SetMinVertexDistance(0.01f);
  trail->SetStartWidth(0.5f);
  trail->SetEndWidth(0.5f);
  trail->SetStartColor({0, 1, 1, 1});
  trail->SetEndColor({1, 0, 1, 1});
  for (int frame = 0; frame <= 30; ++frame) {
    mover->GetTransform()->SetPosition({-2 + 4 * frame / 30.0f, -2, 5});
    world.runtime().Step();
  }

  std::unique_ptr<Texture2D> shot = window.Capture();
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->Width(), kSize);
  auto dark = [](Color c) { return c.r < 0.1f && c.g < 0.1f && c.b < 0.1f; };
  auto pixel = [&](float x, float y) { return shot->GetPixel(int(x), int(y)); };

  const Color soft = pixel(58.5f, 134.6f), softCorner = pixel(58.5f + 15, 134.6f + 15);
  EXPECT_GT(soft.r, 0.9f) << Describe(soft);
  EXPECT_GT(soft.g, 0.8f) << Describe(soft);
  EXPECT_LT(soft.b, 0.3f) << Describe(soft);
  EXPECT_TRUE(dark(softCorner)) << "the default look is round: " << Describe(softCorner);

  for (Color c : {pixel(141.5f, 134.6f), pixel(141.5f + 15, 134.6f + 15), pixel(141.5f - 15, 134.6f - 15)}) {
    EXPECT_GT(c.g, 0.8f) << "the texture fills the square: " << Describe(c);
    EXPECT_LT(c.r, 0.2f) << Describe(c);
  }

  const Color front = pixel(100, 78.4f);
  EXPECT_GT(front.r, 0.9f) << "the near particle is drawn last: " << Describe(front);
  EXPECT_LT(front.b, 0.1f) << Describe(front);
  EXPECT_GT(pixel(100, 78.4f + 14).b, 0.5f) << "the far particle shows around the near one";

  // Trail: at y = 30.7, 17 pixels wide; the head end cyan, the older end turning magenta.
  const Color head = pixel(152, 30.7f), tail = pixel(48, 30.7f);
  EXPECT_LT(head.r, 0.15f) << Describe(head);
  EXPECT_GT(head.g, 0.8f) << Describe(head);
  EXPECT_GT(tail.r, 0.3f) << Describe(tail);
  EXPECT_LT(tail.g, 0.7f) << Describe(tail);
  EXPECT_TRUE(dark(pixel(100, 30.7f + 14))) << "outside the ribbon's width";
  EXPECT_TRUE(dark(pixel(100, 30.7f - 14)));
  EXPECT_TRUE(dark(pixel(10, 180))) << "the background stays clear";
}

TEST(GlRendererEffects, DrawsParticlesAndTrailsInAWindow) {
  if (Testing::InVirtualDisplayChild()) {
    DrawEffectsInAWindow();
    return;
  }
  if (Testing::FindXvfbRun().empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  EXPECT_TRUE(Testing::RunSelfUnderVirtualDisplay("GlRendererEffects.DrawsParticlesAndTrailsInAWindow", kSize, kSize));
}

// A flat green square particle on black, drawn at full render scale and at a tenth: the
// coarse picture still fills the window (same colours at the same places) but its edges are
// stretched from a few pixels, so a row across the square crosses many blended pixels.
void DrawAtAReducedRenderScale() {
  RuntimeOptions options;
  options.application.headless = false;
  options.application.screenWidth = kSize;
  options.application.screenHeight = kSize;
  Testing::TestWorld world(options);
  QualitySettings::SetLevels({{"Sharp", 1, 0}, {"Coarse", 0.1f, 0}}, 0);
  WindowSettings settings;
  settings.width = kSize;
  settings.height = kSize;
  settings.vsync = false;
  GameWindow window;
  ASSERT_TRUE(window.Open(settings));
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color::Black());
  ParticleSystem* square = StillParticle("Square", {0, 0, 5}, 1.5f, Color::White());
  auto green = std::make_shared<Texture2D>(4, 4, "Green");
  green->Fill({0.1f, 0.9f, 0.2f, 1});
  green->Apply();
  auto material = std::make_shared<Material>("unlit", "Flat");
  material->SetTexture("_MainTex", green);
  square->GetGameObject()->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(material);

  struct Picture {
    Color centre, corner;
    int blended = 0;  // pixels of the middle row neither background nor square
  };
  auto take = [&] {
    world.runtime().Step();
    std::unique_ptr<Texture2D> shot = window.Capture();
    Picture p;
    p.centre = shot->GetPixel(100, 100);
    p.corner = shot->GetPixel(5, 195);
    for (int x = 0; x < kSize; ++x) {
      float g = shot->GetPixel(x, 100).g;
      if (g > 0.1f && g < 0.8f) ++p.blended;
    }
    return p;
  };
  Picture sharp = take();
  QualitySettings::SetQualityLevel(1, false);  // deferred: still drawn sharp
  Picture deferred = take();
  QualitySettings::SetQualityLevel(1, true);
  Picture coarse = take();

  for (const Picture* p : {&sharp, &deferred, &coarse}) {
    EXPECT_GT(p->centre.g, 0.8f) << Describe(p->centre);
    EXPECT_LT(p->corner.g, 0.1f) << Describe(p->corner);
  }
  EXPECT_LE(sharp.blended, 4);
  EXPECT_LE(deferred.blended, 4);
  EXPECT_GE(coarse.blended, 8) << "stretched from a 20-pixel picture";
}

TEST(GlRendererQuality, DrawsTheCamerasAtTheRenderScale) {
  if (Testing::InVirtualDisplayChild()) {
    DrawAtAReducedRenderScale();
    return;
  }
  if (Testing::FindXvfbRun().empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  EXPECT_TRUE(Testing::RunSelfUnderVirtualDisplay("GlRendererQuality.DrawsTheCamerasAtTheRenderScale", kSize, kSize));
}

}  // namespace
