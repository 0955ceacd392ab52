/*
 * Steps a world at 0.02 s a frame and reads a virtual camera's priority to check when the preview
 * raises it and when it drops back to 0.
 */
#include "game/gameplay/MapPreview.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/testing/TestWorld.h"

namespace Game::Scripts::Cameras {
namespace {

TEST(MapPreviewTest, ShowsAboveEveryCameraForTwoSecondsOfGameTime) {
  Engine::RuntimeOptions options;
  options.frameDelta = 0.02f;
  Engine::Testing::TestWorld world{options};
  auto* object = Engine::GameObject::Create("Preview");
  auto* camera = object->AddComponent<Engine::VirtualCamera>();
  object->AddComponent<MapPreview>()->SetCamera(camera);
  world.runtime().RunFrames(1);
  EXPECT_EQ(camera->Priority(), MapPreview::kShowPriority);

  Engine::Time::SetTimeScale(0);  // a paused game holds the preview
  world.runtime().RunFor(3);
  EXPECT_EQ(camera->Priority(), MapPreview::kShowPriority);
  Engine::Time::SetTimeScale(1);
  // 1.9 s after the pause is still inside the two seconds, and 0.2 s more goes past them. Had the
  // 3 s at time scale 0 counted, the priority would already be back at 0.
  world.runtime().RunFor(1.9f);
  EXPECT_EQ(camera->Priority(), MapPreview::kShowPriority);
  world.runtime().RunFor(0.2f);
  EXPECT_EQ(camera->Priority(), 0);
}

}  // namespace
}  // namespace Game::Scripts::Cameras
