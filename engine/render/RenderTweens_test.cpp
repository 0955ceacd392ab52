/*
 * Runs a camera tween and a material tween in a runtime with fixed 0.1 s frames, checking them
 * partway, at their ends and after the target is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderTweens.h"

using namespace Engine;

TEST(RenderTweens, FieldOfViewAndMaterialColourReachTheirEndsAndStopWithTheirTarget) {
  Runtime runtime(RuntimeOptions{.frameDelta = 0.1f});
  auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
  camera->SetFieldOfView(60);
  Tweens::FieldOfView(camera, 40, 1.0f).SetEase(Ease::Linear);
  auto material = std::make_shared<Material>();
  material->SetColor("_Color", Color::Black());
  Tweens::MaterialColor(material.get(), Color::White(), 0.5f).SetEase(Ease::Linear);
  // The linear camera tween is about halfway from 60 to 40 degrees, near 50. The limits of 44 and
  // 56 leave room for a frame either way.
  runtime.RunFor(0.55f);
  EXPECT_LT(camera->FieldOfView(), 56.0f);  // on its way
  EXPECT_GT(camera->FieldOfView(), 44.0f);
  EXPECT_FLOAT_EQ(material->GetColor("_Color").r, 1.0f);  // already there
  runtime.RunFor(0.6f);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 40.0f);
  Tweens::FieldOfView(camera, 90, 5.0f);
  Object::Destroy(camera->GetGameObject());
  runtime.RunFor(1.0f);  // the tween of a destroyed camera is killed, not run on freed memory
  // Zero also shows that the finished tweens were dropped.
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}
