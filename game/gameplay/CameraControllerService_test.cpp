/*
 * Exercises the camera service against real engine objects in a test world, with a fake scene
 * loader that lets a test trigger a switch by hand. The fixture builds a main camera with a brain
 * and two virtual cameras, but leaves registration to each test so that the empty registry can be
 * tested too. Results are read from virtual camera priorities, the active id, the held real
 * camera, and counters raised by callbacks.
 */
#include "game/gameplay/CameraControllerService.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/BaseVirtualCameraController.h"

namespace Game::Scripts::Infrastructure {
namespace {

using Cameras::BaseVirtualCameraController;

class PlainController final : public BaseVirtualCameraController {};

class FakeSceneLoader final : public ISceneLoaderService {
 public:
  std::vector<SwitchToSceneHandler> handlers;
  // Keeping the handlers lets SwitchToScene call the service straight away, without loading a
  // scene or destroying objects.
  void AddOnSwitchToScene(SwitchToSceneHandler handler) override { handlers.push_back(std::move(handler)); }
  // The argument is ignored and the whole list is dropped, which is enough because the fixture's
  // service is the one subscriber.
  void RemoveOnSwitchToScene(const SwitchToSceneHandler&) override { handlers.clear(); }
  std::int32_t GetCountSwitchScene() override { return 0; }
  void SwitchToScene(ORBEX::Scenes target) override {
    for (auto& handler : handlers) handler(target);
  }
  void SwitchToSceneWithNet() override {}
  void RestartScene() override {}
  std::int32_t GetSessionCountSwitchScene() override { return 0; }
};

// Two registered cameras, "follow" and "preview", under a brain on the main camera.
class CameraControllerServiceTest : public ::testing::Test {
 protected:
  CameraControllerServiceTest() {
    mainObject->SetTag("MainCamera");
    brain = mainObject->AddComponent<Engine::CameraBrain>();
    mainCamera = mainObject->AddComponent<Engine::Camera>();
    follow = Controller("follow");
    preview = Controller("preview");
  }

  BaseVirtualCameraController* Controller(const std::string& id) {
    auto* object = Engine::GameObject::Create(id);
    auto* camera = object->AddComponent<Engine::VirtualCamera>();
    auto* controller = object->AddComponent<PlainController>();
    controller->SetUp(camera, id);
    // The camera starts at its controller's base priority, so a camera that was never activated
    // already reads as lowered.
    camera->SetPriority(controller->BasePriority());
    return controller;
  }
  void RegisterBoth() { service.RegisterCameras({{"follow", follow}, {"preview", preview}}); }

  // Members are built in this order: the world exists before the first game object is created, and
  // the loader before the service subscribes to it.
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::shared_ptr<FakeSceneLoader> loader = std::make_shared<FakeSceneLoader>();
  CameraControllerService service{loader};
  Engine::GameObject* mainObject = Engine::GameObject::Create("Main Camera");
  Engine::CameraBrain* brain = nullptr;
  Engine::Camera* mainCamera = nullptr;
  BaseVirtualCameraController* follow = nullptr;
  BaseVirtualCameraController* preview = nullptr;
};

// The base priority is 10 and activation adds 100, giving 110. A boost that stacked would show 210
// after the second activation of "follow".
TEST_F(CameraControllerServiceTest, ActivationRaisesOneCameraAndLowersTheOthers) {
  RegisterBoth();
  service.ActivateCamera("preview", nullptr);
  EXPECT_EQ(service.ActiveCameraId(), "preview");
  EXPECT_EQ(preview->CameraBase()->Priority(), 110);
  EXPECT_EQ(follow->CameraBase()->Priority(), 10);

  service.ActivateCamera("follow", nullptr);
  service.ActivateCamera("follow", nullptr);  // twice keeps the boost once
  EXPECT_EQ(service.ActiveCameraId(), "follow");
  EXPECT_EQ(follow->CameraBase()->Priority(), 110);
  EXPECT_EQ(preview->CameraBase()->Priority(), 10);
}

// The unknown id is caught as std::invalid_argument, which is narrower than the std::logic_error
// of the empty registry, and its message must quote the id. The active id stays empty because the
// throw comes before any change.
TEST_F(CameraControllerServiceTest, ActivationOfAnEmptyRegistryOrAnUnknownIdThrows) {
  EXPECT_THROW(service.ActivateCamera("follow", nullptr), std::logic_error);
  RegisterBoth();
  try {
    service.ActivateCamera("missing", nullptr);
    ADD_FAILURE() << "an unknown id was activated";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("'missing'"), std::string::npos) << error.what();
  }
  EXPECT_EQ(service.ActiveCameraId(), "");
}

TEST_F(CameraControllerServiceTest, ASceneSwitchEmptiesTheRegistryButKeepsTheRealCamera) {
  RegisterBoth();
  service.RegisterBaseCamera(mainCamera);
  service.ActivateCamera("follow", nullptr);
  // The fake loader only calls the handlers, so the main camera object survives the switch and the
  // service can still return it.
  loader->SwitchToScene(ORBEX::Scenes::GameSceneRozudKrelo);
  EXPECT_EQ(service.ActiveCameraId(), "");
  EXPECT_THROW(service.ActivateCamera("follow", nullptr), std::logic_error);
  EXPECT_EQ(service.GetMainCamera(), mainCamera);
}

// The second registration is ignored while the first camera lives, so the ready count stays at 1.
// Once that camera is destroyed the reference reads null, the other camera is accepted and the
// count becomes 2.
TEST_F(CameraControllerServiceTest, TheRealCameraIsTakenOnceUntilItIsDestroyed) {
  int ready = 0;
  service.AddOnCameraReady(ICameraControllerService::CameraReadyHandler([&] { ++ready; }));
  service.RegisterBaseCamera(mainCamera);
  auto* other = Engine::GameObject::Create("Other")->AddComponent<Engine::Camera>();
  service.RegisterBaseCamera(other);
  EXPECT_EQ(service.GetMainCamera(), mainCamera);
  EXPECT_EQ(ready, 1);

  Engine::Object::Destroy(mainObject);
  // A frame passes before the check so that the destruction has taken effect.
  world.runtime().RunFrames(1);
  EXPECT_EQ(service.GetMainCamera(), nullptr);
  service.RegisterBaseCamera(other);  // the next level's camera
  EXPECT_EQ(service.GetMainCamera(), other);
  EXPECT_EQ(ready, 2);
}

TEST_F(CameraControllerServiceTest, TheCompletionRunsOnceAfterTheBlendToTheCamera) {
  brain->SetDefaultBlend({Engine::CameraBlendStyle::EaseInOut, 0.5f});
  RegisterBoth();
  service.ActivateCamera("follow", nullptr);
  world.runtime().RunFrames(2);  // the first camera is a cut

  int completed = 0;
  service.ActivateCamera("preview", [&] { ++completed; });
  // The blend lasts 0.5 s: after 0.3 s it is still running, and after 0.8 s in total it has ended
  // and the completion has run.
  world.runtime().RunFor(0.3f);
  EXPECT_EQ(completed, 0) << "still blending";
  world.runtime().RunFor(0.5f);
  EXPECT_EQ(completed, 1);
  // Both activations pass no completion and run for 1 s, longer than the blend. Returning to
  // "preview" would raise the count to 2 if its earlier callback were still stored.
  service.ActivateCamera("follow", nullptr);
  world.runtime().RunFor(1.0f);
  service.ActivateCamera("preview", nullptr);
  world.runtime().RunFor(1.0f);
  EXPECT_EQ(completed, 1) << "a completion fires once";
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure
