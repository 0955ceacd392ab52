/*
 * Checks that the UI has no main camera until a render camera exists, then gets one lasting bridge
 * whose projection and rays agree with that camera.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UICameraBridge.h"

using namespace Engine;

TEST(UICameraBridge, TheUIsMainCameraIsTheRenderMainCameraAndAgreesWithIt) {
  Testing::TestWorld world;
  EXPECT_EQ(UI::UICameras::Main(), nullptr);  // no camera at all
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  auto* camera = go->AddComponent<Camera>();
  // The camera is left unrotated at z -10, so the point tested below, at z 0, lies 10 units in
  // front of it.
  go->GetTransform()->SetPosition({0, 2, -10});
  UI::IUICamera* ui = UI::UICameras::Main();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(UI::UICameras::Main(), ui);  // made once
  Vector3 world3{1, 2, 0};
  Vector3 viaUi = ui->WorldToScreenPoint(world3), viaRender = camera->WorldToScreenPoint(world3);
  EXPECT_NEAR(viaUi.x, viaRender.x, 1e-4f);
  EXPECT_NEAR(viaUi.y, viaRender.y, 1e-4f);
  Vector3 origin, direction;
  // This pixel is the centre only if the screen is 1280 by 720.
  ui->ScreenPointToRay({640, 360}, origin, direction);
  EXPECT_NEAR(direction.z, 1.0f, 1e-3f);  // the screen's centre looks straight ahead
}
