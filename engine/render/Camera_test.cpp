#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/testing/Expect.h"

using namespace Engine;
using Engine::Testing::ExpectNear;

namespace {

// A camera at the origin looking along +Z on a 200 x 100 screen.
struct CameraFixture : ::testing::Test {
  Runtime runtime;
  Camera* camera = nullptr;
  void SetUp() override {
    Screen::SetSize(200, 100);
    camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->GetGameObject()->SetTag("MainCamera");
  }
};

TEST_F(CameraFixture, PerspectiveConversionsMatchKnownPoints) {
  camera->SetFieldOfView(90);  // tan(45°) = 1: at 10 m the view is 20 m tall and 40 m wide
  struct Row {
    Vector3 world, screen;
  };
  const Row rows[] = {
      {{0, 0, 10}, {100, 50, 10}},     // straight ahead: the centre
      {{20, 10, 10}, {200, 100, 10}},  // the top-right corner of the view at 10 m
      {{-10, -5, 10}, {50, 25, 10}},
      {{0, 0, 0.3f}, {100, 50, 0.3f}},
  };
  for (const Row& row : rows) {
    ExpectNear(camera->WorldToScreenPoint(row.world), row.screen);
    ExpectNear(camera->ScreenToWorldPoint(row.screen), row.world);
  }
  ExpectNear(camera->WorldToViewportPoint({20, 10, 10}), {1, 1, 10});
  ExpectNear(camera->ViewportToWorldPoint({0.5f, 0.5f, 4}), {0, 0, 4});
}

TEST_F(CameraFixture, ConversionsFollowTheCameraPoseAndItsViewportRect) {
  camera->SetFieldOfView(90);
  camera->GetTransform()->SetPosition({5, 0, 0});
  camera->GetTransform()->SetEulerAngles({0, 90, 0});  // now looking along +X
  camera->SetViewportRect({0.5f, 0, 0.5f, 1});         // the right half: 100 x 100 pixels
  ExpectNear(camera->WorldToScreenPoint({15, 0, 0}), {150, 50, 10});
  // A point behind the camera reports a negative distance, so callers can reject it.
  EXPECT_LT(camera->WorldToScreenPoint({0, 0, 0}).z, 0);
  ExpectNear(camera->ScreenToWorldPoint({150, 50, 2}), {7, 0, 0});
}

TEST_F(CameraFixture, RaysStartOnTheNearPlaneAndPointThroughTheScreenPoint) {
  camera->SetFieldOfView(90);
  Ray centre = camera->ScreenPointToRay({100, 50, 0});
  ExpectNear(centre.origin, {0, 0, 0.3f});
  ExpectNear(centre.direction, {0, 0, 1});
  Ray corner = camera->ScreenPointToRay({200, 100, 0});
  ExpectNear(corner.direction, glm::normalize(Vector3(2, 1, 1)));

  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);  // 10 m tall, 20 m wide
  Ray ortho = camera->ScreenPointToRay({200, 100, 0});
  ExpectNear(ortho.origin, {10, 5, 0.3f});
  ExpectNear(ortho.direction, {0, 0, 1});
  ExpectNear(camera->WorldToScreenPoint({-10, -5, 50}), {0, 0, 50});
}

TEST_F(CameraFixture, MainCameraIsTheTaggedEnabledOneAndAllCamerasAreInDepthOrder) {
  auto* overlay = GameObject::Create("Overlay Camera")->AddComponent<Camera>();
  overlay->SetDepth(-1);
  EXPECT_EQ(Camera::Main(), camera);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{overlay, camera}));
  EXPECT_EQ(GameObject::Find("Main Camera")->GetComponent<Camera>(), camera);

  camera->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  EXPECT_EQ(Camera::AllCamerasCount(), 1);
}

// The cameras are listed as they come and go: one made later, one whose object is switched off,
// one destroyed, one freed.
TEST_F(CameraFixture, TheListFollowsCamerasMadeSwitchedOffDestroyedAndFreed) {
  camera->GetGameObject()->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  auto* later = GameObject::Create("Later Camera")->AddComponent<Camera>();
  later->GetGameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), later);
  camera->GetGameObject()->SetActive(true);
  EXPECT_EQ(Camera::Main(), camera) << "the first made comes first";
  Object::Destroy(camera->GetGameObject());
  EXPECT_EQ(Camera::Main(), later) << "a camera about to go is passed over";
  runtime.Step();
  EXPECT_EQ(Camera::AllCameras(), std::vector<Camera*>{later});
  Object::DestroyImmediate(later->GetGameObject());
  EXPECT_EQ(Camera::Main(), nullptr);
  EXPECT_TRUE(Camera::AllCameras().empty());
}

// The main camera is the first tagged one in the order of the scene's objects, whenever each
// camera was made, and cameras leave as soon as they or their objects are going.
TEST_F(CameraFixture, MainAndAllCamerasFollowTheObjectsOrderAndLifetimes) {
  GameObject* early = GameObject::Create("Early");
  GameObject* late = GameObject::Create("Late");
  late->SetTag("MainCamera");
  early->SetTag("MainCamera");
  auto* lateCamera = late->AddComponent<Camera>();
  auto* earlyCamera = early->AddComponent<Camera>();
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), earlyCamera);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{earlyCamera, lateCamera}));

  early->SetActive(false);
  EXPECT_EQ(Camera::Main(), lateCamera);
  early->SetActive(true);
  EXPECT_EQ(Camera::Main(), earlyCamera);

  Object::Destroy(earlyCamera);
  EXPECT_EQ(Camera::Main(), lateCamera) << "a camera about to be destroyed is no longer met";
  runtime.Step();
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{lateCamera}));

  Object::Destroy(late);
  camera->SetEnabled(true);
  EXPECT_EQ(Camera::Main(), camera);
  runtime.Step();
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{camera}));
}

TEST_F(CameraFixture, AspectFollowsTheScreenUnlessSet) {
  EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
  Screen::SetSize(100, 100);
  EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);
  camera->SetAspect(4.0f / 3.0f);
  EXPECT_FLOAT_EQ(camera->Aspect(), 4.0f / 3.0f);
}

}  // namespace
