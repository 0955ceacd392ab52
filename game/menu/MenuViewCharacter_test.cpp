/*
 * Drives the turntable through scripted drags in a running test world and reads the result off the
 * character's transform. The fixture aims by projecting world points to the screen, so a gesture
 * lands on or beside the capsule whatever the screen size. Expected angles follow from the drag's
 * length in pixels, at half a degree per pixel with the default speed of 5.
 */
#include "game/menu/MenuViewCharacter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"

namespace Game::Scripts::Menu {
namespace {

// A character on the turntable in front of a camera that looks along +z.
class MenuViewCharacterTest : public ::testing::Test {
 protected:
  MenuViewCharacterTest() {
    Engine::GameObject* eye = Engine::GameObject::Create("Camera");
    eye->GetTransform()->SetPosition({0, 1, -4});
    camera = eye->AddComponent<Engine::Camera>();
    Engine::GameObject* body = Engine::GameObject::Create("MenuCharacter");
    body->GetTransform()->SetPosition({0, 1, 0});
    auto* capsule = body->AddComponent<Engine::CapsuleCollider>();
    turntable = body->AddComponent<MenuViewCharacter>();
    turntable->camera = camera;
    turntable->characterCollider = capsule;
    // One frame before the first gesture, so the components have started when input arrives.
    world.runtime().RunFrames(1);
  }

  Engine::Vector2 OnScreen(Engine::Vector3 at) const {
    const Engine::Vector3 p = camera->WorldToScreenPoint(at);
    return {p.x, p.y};
  }
  // The character's turn about its up axis, in degrees from facing along the camera (-180..180).
  float Yaw() const {
    // Zero when forward is +z, the camera's direction, and 90 when it is +x.
    const Engine::Vector3 forward = turntable->GetTransform()->Forward();
    return std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f;
  }
  void Drag(Engine::Vector2 from, Engine::Vector2 to) {
    input.Scripted().Drag(from, to, 0.5f);
    while (input.Scripted().Busy()) world.runtime().RunFrames(1);
    // One more frame after the script is done, so that Update has seen the release before a test
    // looks at the character.
    world.runtime().RunFrames(1);
  }
  void RunFor(float seconds) { world.runtime().RunFor(seconds); }

  // Declared first, so the world exists before the input system is looked up and before the
  // constructor creates its objects.
  Engine::Testing::TestWorld world;
  Engine::InputSystem& input = Engine::InputSystem::Current();
  Engine::Camera* camera = nullptr;
  MenuViewCharacter* turntable = nullptr;
};

TEST_F(MenuViewCharacterTest, ADragTurnsTheCharacterOnlyWhenItStartsOnIt) {
  const Engine::Vector2 character = OnScreen({0, 1, 0});
  // Three units to the side, clear of the capsule, so a press there misses it.
  const Engine::Vector2 beside = OnScreen({3, 1, 0});
  struct Case {
    const char* what;
    Engine::Vector2 from, to;
    bool turns;
  };
  // clang-format off
  const Case cases[] = {
      {"from the character rightwards",      character,                              {character.x + 120, character.y}, true},
      {"from the character off its collider", character,                             {beside.x + 120, beside.y},       true},
      {"from beside the character onto it",   beside,                                character,                        false},
  };
  // clang-format on
  for (const Case& c : cases) {
    // This is also the rotation that faces along the camera, so in the last case the automatic
    // return, which runs during the drag, has nothing to turn.
    turntable->GetTransform()->SetRotation(Engine::Rotation::Euler(0, 0, 0));
    Drag(c.from, c.to);
    // A finger moving right turns the front to the player's left (a negative turn about up).
    const float expected = -(c.to.x - c.from.x) * turntable->rotationSpeed * MenuViewCharacter::kTouchTurnScale;
    const float turned = Engine::Rotation::ToEuler(turntable->GetTransform()->Rotation()).y;
    // Brings 0..360 to a signed angle: the first case's 120 pixels turn it by -60, which reads as
    // 300.
    const float signedTurn = turned > 180 ? turned - 360 : turned;
    // The second case's length depends on the screen and may pass half a turn, so the expected
    // angle is wrapped to -180..180 as well.
    if (c.turns) EXPECT_NEAR(signedTurn, std::remainder(expected, 360.0f), 0.5f) << c.what;
    else EXPECT_NEAR(signedTurn, 0, 0.01f) << c.what;
    EXPECT_FALSE(turntable->IsDragging()) << c.what;
    RunFor(10);  // back to the front before the next case
  }
}

TEST_F(MenuViewCharacterTest, ItWaitsTheReturnDelayThenEasesBackToFaceAlongTheCamera) {
  const Engine::Vector2 character = OnScreen({0, 1, 0});
  Drag(character, {character.x + 100, character.y});  // 50 degrees
  const float left = Yaw();
  ASSERT_NEAR(left, -50, 0.5f);
  // Stops just short of the 3 second delay; the next 0.3 seconds carry it across.
  RunFor(turntable->returnDelay - 0.1f);
  EXPECT_NEAR(Yaw(), left, 0.01f) << "it stays where the player left it until the delay";
  RunFor(0.3f);
  EXPECT_GT(Yaw(), left + 1) << "it turns back once the delay has passed";
  RunFor(3);
  EXPECT_NEAR(Yaw(), 0, 0.5f);
}

TEST_F(MenuViewCharacterTest, AFastResetTurnsBackAtOnceAndWithoutAutoResetItStaysTurned) {
  const Engine::Vector2 character = OnScreen({0, 1, 0});
  // Switched off before the drag, so the 10 seconds that follow, over three times the delay, would
  // show an automatic return if one still ran.
  turntable->SetCanAutoResetRotation(false);
  Drag(character, {character.x + 100, character.y});
  RunFor(10);
  EXPECT_NEAR(Yaw(), -50, 0.5f) << "without the automatic reset it keeps the turn";

  turntable->FastResetRotation();
  RunFor(0.5f);
  // The tolerance tells the two speeds apart: after half a second the fast return has well under a
  // degree of the 50 left, while the normal one would still have about 4.
  EXPECT_NEAR(Yaw(), 0, 1.0f) << "twice as fast and without waiting for the delay";
}

}  // namespace
}  // namespace Game::Scripts::Menu
