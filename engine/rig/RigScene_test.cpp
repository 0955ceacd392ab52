// The rig's components placed by a scene file, as levels place them.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/DollyCart.h"
#include "engine/rig/FreeLookCamera.h"
#include "engine/rig/PathFollower.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

// References are written as an object's name or its path from the root, and Main Camera names
// Rig/Up before that object appears, so they can be resolved only once the objects exist. A
// component reference such as Track also goes by the object's name. The free look's priority 10
// beats the preview's 0, and the cart is loaded disabled.
constexpr const char* kLevel = R"({"objects": [
  {"name": "Main Camera", "components": [{"type": "CameraBrain", "_worldUpOverride": "Rig/Up",
     "_defaultBlend": {"style": "Linear", "time": 0.5}}, {"type": "Camera"}]},
  {"name": "Player", "position": [0, 1, 0]},
  {"name": "Rig", "children": [
    {"name": "Up"},
    {"name": "FreeLook", "components": [{"type": "FreeLookCamera", "_priority": 10, "_follow": "Player",
       "_lens": {"fieldOfView": 70},
       "_middleOrbit": {"height": 2, "radius": 6},
       "_xAxis": {"maxSpeed": 200, "invertInput": true, "speedMode": "InputValueGain"},
       "_recentering": {"enabled": true, "waitTime": 0.5, "recenteringTime": 1},
       "_heading": "WorldForward", "_bindingMode": "LockToTargetWithWorldUp"}]}]},
  {"name": "Track", "components": [{"type": "WaypointPath", "_looped": true,
     "_waypoints": [{"position": [0, 5, 0]}, {"position": [0, 5, 10], "roll": 15}, {"position": [10, 5, 10]}]}]},
  {"name": "Cart", "components": [{"type": "DollyCart", "_path": "Track", "_speed": 0.5, "enabled": false}]},
  {"name": "Preview", "components": [{"type": "VirtualCamera", "_priority": 0, "_lookAt": "Player"},
                                     {"type": "PathFollower", "_path": "Track", "_pathPosition": 1}]}
]})";

// Writes the level into the test world's data before each test; LoadSceneNow is given the bare
// name, so Level stands for scenes/Level.json.
class RigSceneTest : public ::testing::Test {
 protected:
  TestWorld world;
  void SetUp() override {
    world.WriteData("build-list.json", R"({"scenes": ["Level"]})");
    world.WriteData("scenes/Level.json", kLevel);
  }
};

// The field of view of 70, recentring switched on and the WorldForward heading all differ from the
// defaults, so a skipped field would show.
TEST_F(RigSceneTest, ComponentsLoadWithTheirFieldsAndReferences) {
  // Asserted, because the lookups below dereference what they find.
  ASSERT_NE(SceneManager::LoadSceneNow("Level"), nullptr);
  auto* brain = GameObject::Find("Main Camera")->GetComponent<CameraBrain>();
  ASSERT_NE(brain, nullptr);
  EXPECT_EQ(brain->WorldUpOverride(), GameObject::Find("Rig/Up")->GetTransform());
  EXPECT_EQ(brain->DefaultBlend().style, CameraBlendStyle::Linear);
  EXPECT_FLOAT_EQ(brain->DefaultBlend().time, 0.5f);

  auto* freeLook = GameObject::Find("FreeLook")->GetComponent<FreeLookCamera>();
  ASSERT_NE(freeLook, nullptr);
  EXPECT_EQ(freeLook->Follow(), GameObject::Find("Player")->GetTransform());
  EXPECT_FLOAT_EQ(freeLook->Lens().fieldOfView, 70);
  EXPECT_FLOAT_EQ(freeLook->MiddleOrbit().radius, 6);
  EXPECT_FLOAT_EQ(freeLook->XAxis().maxSpeed, 200);
  EXPECT_TRUE(freeLook->XAxis().invertInput);
  EXPECT_EQ(freeLook->XAxis().speedMode, AxisSpeedMode::InputValueGain);
  EXPECT_FLOAT_EQ(freeLook->XAxis().minValue, -180);  // unnamed members keep their defaults
  EXPECT_TRUE(freeLook->Recentering().enabled);
  EXPECT_EQ(freeLook->Heading(), HeadingDefinition::WorldForward);
  EXPECT_EQ(freeLook->BindingMode(), OrbitBindingMode::LockToTargetWithWorldUp);

  auto* cart = GameObject::Find("Cart")->GetComponent<DollyCart>();
  ASSERT_NE(cart, nullptr);
  EXPECT_FALSE(cart->Enabled());
  ASSERT_NE(cart->Path(), nullptr);
  EXPECT_EQ(cart->Path()->WaypointCount(), 3);
  EXPECT_TRUE(cart->Path()->Looped());
  EXPECT_FLOAT_EQ(cart->Path()->Waypoints()[1].roll, 15);

  auto* follower = GameObject::Find("Preview")->GetComponent<PathFollower>();
  // Two components that name the same track must share one WaypointPath object.
  EXPECT_EQ(follower->Path(), cart->Path());

  // The loaded rig runs: the free look shows through the brain with its lens.
  world.runtime().Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), freeLook);
  // The player is at z = 0 and faces +Z, so heading 0 on the middle orbit of radius 6 gives z =
  // -6. It shows on the first step: there is no earlier camera to blend from over the 0.5 s.
  EXPECT_NEAR(brain->GetTransform()->Position().z, -6, 1e-3f);
  // The lens goes from the free look through the brain to the Camera beside it.
  EXPECT_FLOAT_EQ(GameObject::Find("Main Camera")->GetComponent<Camera>()->FieldOfView(), 70);
}

// Each bad field must fail alone: the values after it, in the same struct or component, still
// load.
TEST_F(RigSceneTest, BadValuesAreReportedAndTheRestLoads) {
  world.WriteData("scenes/Odd.json", R"({"objects": [
    {"name": "FreeLook", "components": [{"type": "FreeLookCamera", "_bindingMode": "Sideways",
       "_xAxis": {"maxSpeed": "fast", "accelTime": 0.3}, "_topOrbit": [1, 2], "_priority": 7}]},
    {"name": "Cart", "components": [{"type": "DollyCart", "_path": "Nowhere", "_speed": 2}]}
  ]})");
  LogCapture log;
  ASSERT_NE(SceneManager::LoadSceneNow("Odd"), nullptr);
  EXPECT_TRUE(log.Contains("unknown enum member 'Sideways'"));
  EXPECT_TRUE(log.Contains("expected a number"));
  EXPECT_TRUE(log.Contains("reference to a missing object 'Nowhere'"));
  auto* freeLook = GameObject::Find("FreeLook")->GetComponent<FreeLookCamera>();
  // An unknown enum name leaves the class's default in place.
  EXPECT_EQ(freeLook->BindingMode(), OrbitBindingMode::LockToTargetWithWorldUp);
  EXPECT_FLOAT_EQ(freeLook->XAxis().accelTime, 0.3f);
  EXPECT_EQ(freeLook->Priority(), 7);
  // A cart without a path stays where it is.
  auto* cart = GameObject::Find("Cart")->GetComponent<DollyCart>();
  // At speed 2 a cart on a path would have moved after 10 frames; without one it must still be at
  // the origin where it was created.
  world.runtime().RunFrames(10);
  EXPECT_EQ(cart->GetTransform()->Position(), Vector3(0, 0, 0));
}

}  // namespace
