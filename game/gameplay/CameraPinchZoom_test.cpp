/*
 * Drives the pinch zoom through queued touches and whole simulated frames, then reads back the
 * camera's field of view and the pinch flag. One test runs a table of single moves, the other a
 * run of moves closer together than the cooldown. Both start from 70 degrees.
 */
#include "game/gameplay/CameraPinchZoom.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestWorld.h"

namespace Game::Scripts::Cameras {
namespace {

using Engine::TouchAction;
using Engine::Vector2;

Engine::RuntimeOptions FrameOptions() {
  Engine::RuntimeOptions options;
  // A frame of 0.02 s is shorter than the 0.03 s cooldown, so two moves in neighbouring frames
  // can't both zoom.
  options.frameDelta = 0.02f;
  return options;
}

// Two fingers down at (400, y) and (600, y), then one frame of the given moves.
class CameraPinchZoomTest : public ::testing::Test {
 protected:
  CameraPinchZoomTest() {
    auto* object = Engine::GameObject::Create("FreeLook");
    camera = object->AddComponent<Engine::FreeLookCamera>();
    camera->Lens().fieldOfView = 70;
    zoom = object->AddComponent<CameraPinchZoom>();
    zoom->SetFreeLookCamera(camera);
  }
  void Down(Vector2 a, Vector2 b) {
    input.QueueTouch(1, TouchAction::Down, a);
    input.QueueTouch(2, TouchAction::Down, b);
    world.runtime().RunFrames(1);
  }
  void Move(Vector2 a, Vector2 b) {
    input.QueueTouch(1, TouchAction::Move, a);
    input.QueueTouch(2, TouchAction::Move, b);
    world.runtime().RunFrames(1);
  }

  // The world is declared first because members initialise in order: it stands before the input
  // system is looked up and before the constructor body creates objects.
  Engine::Testing::TestWorld world{FrameOptions()};
  Engine::InputSystem& input = Engine::InputSystem::Current();
  Engine::FreeLookCamera* camera = nullptr;
  CameraPinchZoom* zoom = nullptr;
};

struct PinchCase {
  const char* name;
  Vector2 a0, b0, a1, b1;  // the fingers before and after the move
  float fov;               // the field of view afterwards, from 70
  bool pinching;
};

// In the clamped case the distance grows from 800 to 1600 px, which asks for -160 degrees and
// stops at 55. The close fingers end 14 px apart, under the minimum of 30.
TEST_F(CameraPinchZoomTest, SpreadingNarrowsAndSmallJoystickOrCloseFingersDoNot) {
  // clang-format off
  const PinchCase cases[] = {
      {"spread by 50 px",      {400, 300}, {600, 300}, {375, 300}, {625, 300}, 60,  true},
      {"pinch by 50 px",       {400, 300}, {600, 300}, {425, 300}, {575, 300}, 80,  true},
      {"change of 1 px",       {400, 300}, {600, 300}, {400, 300}, {601, 300}, 70,  true},
      {"clamped at 55",        {100, 500}, {900, 500}, {0, 500},   {1600, 500}, 55, true},
      {"one on the joystick",  {100, 100}, {600, 300}, {50, 100},  {650, 300}, 70,  false},
      {"fingers too close",    {400, 300}, {410, 300}, {398, 300}, {412, 300}, 70,  false},
  };
  // clang-format on
  for (const auto& c : cases) {
    camera->Lens().fieldOfView = 70;
    Down(c.a0, c.b0);
    EXPECT_FALSE(zoom->IsPinching()) << c.name << ": a finger in its first frame never pinches";
    Move(c.a1, c.b1);
    EXPECT_NEAR(camera->Lens().fieldOfView, c.fov, 1e-3f) << c.name;
    EXPECT_EQ(zoom->IsPinching(), c.pinching) << c.name;
    input.QueueTouch(1, TouchAction::Up, c.a1);
    input.QueueTouch(2, TouchAction::Up, c.b1);
    // These frames and the next Down put more than the cooldown between the zoom steps of two
    // cases.
    world.runtime().RunFrames(2);
    EXPECT_FALSE(zoom->IsPinching()) << c.name;
  }
}

// Movement in a skipped frame is lost, not saved up: all 60 px would give 58 degrees, while three
// counted steps of 10 px give 64.
TEST_F(CameraPinchZoomTest, ZoomStepsAreAtLeastTheCooldownApart) {
  Down({400, 300}, {600, 300});
  for (int frame = 1; frame <= 6; ++frame)  // 10 px wider every 0.02 s frame
    Move({400.0f - 5 * frame, 300}, {600.0f + 5 * frame, 300});
  // Steps on the first, third and fifth move only, 2 degrees each.
  EXPECT_NEAR(camera->Lens().fieldOfView, 64, 1e-3f);
}

}  // namespace
}  // namespace Game::Scripts::Cameras
