/*
 * Checks that a tap at the screen's centre clicks just the nearer of two boxes on the camera's
 * ray, and that a tap in a corner clicks neither. The boxes count clicks through Clickable, and
 * frames are run after each tap before the counts are read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/UIAutomation.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class Clickable : public Behaviour, public IPointerClickHandler {
 public:
  int clicks = 0;
  void OnPointerClick(PointerEventData&) override { ++clicks; }
};

}  // namespace

TEST(PhysicsRaycaster, ATapOnAColliderInFrontOfTheCameraClicksItsObjectNearestFirst) {
  Testing::TestWorld world;
  EventSystem::EnsureExists();
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Camera>();
  cameraObject->AddComponent<PhysicsRaycaster>();
  // From z -10 the near box, left at the origin, is 10 units ahead and the far one, at z 5, is 15
  // units ahead on the same line.
  cameraObject->GetTransform()->SetPosition({0, 0, -10});

  GameObject* nearBox = GameObject::Create("Near");
  nearBox->AddComponent<BoxCollider>();
  auto* nearClicks = nearBox->AddComponent<Clickable>();
  GameObject* farBox = GameObject::Create("Far");
  farBox->GetTransform()->SetPosition({0, 0, 5});
  farBox->AddComponent<BoxCollider>();
  auto* farClicks = farBox->AddComponent<Clickable>();
  world.runtime().Step();

  UIAutomation::TapPoint({640, 360});  // the screen's centre: straight down the camera's view
  world.runtime().RunFrames(5);
  EXPECT_EQ(nearClicks->clicks, 1);
  EXPECT_EQ(farClicks->clicks, 0);  // hidden behind the near box

  UIAutomation::TapPoint({10, 10});  // a corner: nothing there
  world.runtime().RunFrames(5);
  // The count carries over from the first tap, so 1 here means no new click.
  EXPECT_EQ(nearClicks->clicks, 1);
}
