/*
 * Checks the aspect fit in two ways: through a real camera and component in a test world, one
 * screen size at a time, and by calling SizeForAspect directly at its limits.
 */
#include "framework/core/SmartAspectRatio.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"

using namespace ORBEX;
using Engine::Testing::TestWorld;

TEST(SmartAspectRatio, FitsTheCameraOnceForTheScreen) {
  struct Case {
    const char* screen;
    int w, h;
    float size;  // the orthographic size after, from 5
    bool stays;  // the component stays only on a screen of the design aspect
  };
  // The first case works out as 5 * 1.7778 / 1.9722, where 1.9722 lies midway between 16:9 and
  // 2340:1080. For 5:4 the ratio 1.25 is below the last entry, 4:3, so no entry is chosen.
  const Case cases[] = {
      {"19.5:9 phone picks 13:6, half way", 2340, 1080, 4.5070424f, false},
      {"9:16 portrait picks 16:9 and keeps the size", 1080, 1920, 5, false},
      {"4:3 tablet picks 4:3, half way", 1024, 768, 5.7142859f, false},
      {"16:10 keeps the design width", 1920, 1200, 5.5555553f, false},
      {"5:4 matches nothing", 1280, 1024, 5, false},
      {"exactly 16:9 changes nothing", 1920, 1080, 5, true},
  };
  for (const Case& c : cases) {
    TestWorld world;
    Engine::Screen::SetSize(c.w, c.h);
    auto* go = Engine::GameObject::Create("Main Camera");
    // Activation comes last, so Awake finds the camera with its size of 5 already set.
    go->SetActive(false);
    auto* camera = go->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    go->AddComponent<SmartAspectRatio>();
    go->SetActive(true);
    world.runtime().Step();
    EXPECT_NEAR(camera->OrthographicSize(), c.size, 1e-4f) << c.screen;
    EXPECT_EQ(go->GetComponent<SmartAspectRatio>() != nullptr, c.stays) << c.screen;
  }
}

TEST(SmartAspectRatio, SizeForAspectBlendsBetweenHeightAndWidth) {
  const float d = 16.0f / 9.0f, wide = 2.0f;
  EXPECT_FLOAT_EQ(SmartAspectRatio::SizeForAspect(5, wide, 0, d), 5);             // the height stays
  // With an aspect of 2 this is 5 * 1.7778 / 2, about 4.44.
  EXPECT_FLOAT_EQ(SmartAspectRatio::SizeForAspect(5, wide, 2, d), 5 * d / wide);  // the design width shows
  EXPECT_FLOAT_EQ(SmartAspectRatio::SizeForAspect(5, d, 1, d), 5);                // nothing to fit
}
