#include "game/gameplay/MapPreviewPlayer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "game/gameplay/MapPreviewState.h"

namespace Game::Scripts::Level {
namespace {

// A flight along five waypoints at one waypoint a second, under a camera rig whose blends
// ease by default, with the skip button of the preview state.
class Preview : public ::testing::Test {
 protected:
  Preview() {
    Engine::GameObject* rig = Engine::GameObject::Create("Main Camera");
    rig->AddComponent<Engine::Camera>();
    brain = rig->AddComponent<Engine::CameraBrain>();
    Engine::GameObject* object = Engine::GameObject::Create("MapPreview");
    object->SetActive(false);
    auto* path = Engine::GameObject::Create("Path")->AddComponent<Engine::WaypointPath>();
    path->SetWaypoints({{{0, 0, 0}}, {{0, 0, 10}}, {{10, 0, 10}}, {{10, 0, 0}}, {{0, 5, 0}}});
    Engine::GameObject* cartObject = Engine::GameObject::Create("Cart");
    cartObject->GetTransform()->SetParent(object->GetTransform());
    auto* cart = cartObject->AddComponent<Engine::DollyCart>();
    cart->SetPath(path);
    cart->SetEnabled(false);
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
    cameraObject->GetTransform()->SetParent(object->GetTransform());
    camera = cameraObject->AddComponent<Engine::VirtualCamera>();
    cameraObject->AddComponent<Engine::PathFollower>()->SetPath(path);
    player = object->AddComponent<MapPreviewPlayer>();
    player->SetUp(cart, camera, Engine::AnimationCurve::Constant(0, 1, 1));
    player->OnCompletePlay().Add([this] { ++completed; });
    skip = Engine::GameObject::Create("Skip")->AddComponent<Engine::UI::Button>();
    state = std::make_unique<MapPreviewState>(player, skip, nullptr, nullptr);
  }
  Engine::ScriptedInput& Script() { return Engine::InputSystem::Current().Scripted(); }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  Engine::CameraBrain* brain = nullptr;
  Engine::VirtualCamera* camera = nullptr;
  MapPreviewPlayer* player = nullptr;
  Engine::UI::Button* skip = nullptr;
  std::unique_ptr<MapPreviewState> state;
  int completed = 0;
};

}  // namespace

// Left alone, the camera flies the whole way above every other camera, then gives the view
// back; the skip button shows only while it flies.
TEST_F(Preview, FliesTheWholeWayAndGivesTheViewBack) {
  state->Enter();
  EXPECT_TRUE(skip->GetGameObject()->ActiveSelf());
  EXPECT_EQ(camera->Priority(), player->PreviewPriority());
  world.runtime().RunFor(3.0f);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_NEAR(player->DollyCart()->Position(), 2.0f, 0.1f) << "a second's wait, then a waypoint a second";
  world.runtime().RunFor(3.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(camera->Priority(), 0);
  EXPECT_FALSE(player->GetGameObject()->ActiveSelf());
  EXPECT_NE(brain->DefaultBlend().style, Engine::CameraBlendStyle::Cut) << "the end of the way blends back";
}

// Space held, the gamepad's south button or the skip button ends the flight at once; only the
// button makes the camera cut to the climb instead of blending there.
TEST_F(Preview, SpaceTheSouthButtonOrTheSkipButtonEndItAtOnce) {
  enum class Way { Space, SouthButton, SkipButton };
  struct Case {
    Way way;
    bool cut;
  };
  // clang-format off
  const Case cases[] = {
      {Way::Space,       false},
      {Way::SouthButton, false},
      {Way::SkipButton,  true},
  };
  // clang-format on
  Script().GamepadControl("buttonSouth", 0);
  player->InitializeInputAction(*Engine::InputSystem::Current().CurrentGamepad());
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.way));
    completed = 0;
    state->Enter();
    world.runtime().RunFor(1.5f);
    ASSERT_TRUE(player->IsPlaying());
    if (c.way == Way::Space) Script().KeyDown(Engine::KeyCode::Space);
    if (c.way == Way::SouthButton) Script().GamepadControl("buttonSouth", 1);
    if (c.way == Way::SkipButton) skip->OnClick().Invoke();
    world.runtime().RunFrames(3);
    Script().KeyUp(Engine::KeyCode::Space);
    Script().GamepadControl("buttonSouth", 0);
    world.runtime().RunFrames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_LT(player->DollyCart()->Position(), 1.0f);
    EXPECT_FALSE(skip->GetGameObject()->ActiveSelf() && c.way == Way::SkipButton);
    EXPECT_EQ(brain->DefaultBlend().style == Engine::CameraBlendStyle::Cut, c.cut);
  }
}

}  // namespace Game::Scripts::Level
