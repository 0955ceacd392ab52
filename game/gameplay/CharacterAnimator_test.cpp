/*
 * Checks the character's animation from the bare state machine up to moving limbs. The first test
 * records the enter and exit actions of a small state machine; the second feeds ground and motion
 * flags to an animator over the authored controller and reads the triggers back without running a
 * frame. The fixture then copies the authored template and controller into a test world,
 * instantiates the character and measures limb angles while frames run. Those measurements share
 * one world clock, so each stretch of frames starts where the previous one ended.
 */
#include "game/gameplay/CharacterAnimator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/ActionState.h"

namespace Game::Scripts::Character {
namespace {

using AnimationState = CharacterAnimator::AnimationState;
using Engine::GameObject;

// Reads a file of the source tree whole; binary mode keeps its bytes unchanged. A file that cannot
// be opened gives an empty string and no error here, so a wrong path shows up only in what is
// built from the text.
std::string SourceFile(const std::string& path) {
  std::ifstream file(std::string(TC_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(StateMachine, EnterLeavesTheCurrentStateAndEntersTheFirstWithTheIdentifier) {
  std::vector<std::string> calls;
  auto state = [&](int id, const char* name) {
    return std::make_shared<Tools::ActionState<int>>(
        id, [&calls, name] { calls.push_back(std::string("enter ") + name); },
        [&calls, name] { calls.push_back(std::string("exit ") + name); });
  };
  // Two states share identifier 2 and only the first may run, so "second b" must not turn up among
  // the calls.
  Tools::StateMachine<int> machine(
      {state(1, "a"), state(2, "b"), state(2, "second b"), std::make_shared<Tools::ActionState<int>>(3)});
  EXPECT_FALSE(machine.HasCurrentState());
  machine.Enter(1);
  machine.Enter(2);
  machine.Enter(2);  // the machine itself re-enters; its users skip unchanged states
  machine.Enter(3);  // a state without actions
  // Enter(1) has nothing to leave, the repeated Enter(2) adds an exit and an enter of b, and
  // Enter(3) adds only the exit of b.
  EXPECT_EQ(calls, (std::vector<std::string>{"enter a", "exit a", "enter b", "exit b", "enter b", "exit b"}));
  EXPECT_EQ(machine.CurrentState(), 3);

  EXPECT_THROW(machine.Enter(9), Engine::Exception);
  EXPECT_FALSE(machine.HasCurrentState()) << "an unknown identifier leaves no current state";
}

// A character animator over the authored controller, with no frame run between the calls, so
// the triggers it sets stay unconsumed and can be read.
TEST(CharacterAnimator, TheStateFollowsGroundAndMotionAndSetsItsTriggerOnlyOnAChange) {
  Engine::Testing::TestWorld world;
  Engine::AnimatorControllerPtr controller;
  ASSERT_TRUE(
      Engine::AnimatorController::LoadFromFile(std::string(TC_SOURCE_DIR) + "/data/resources/Animations/Character.json",
                                               controller));
  GameObject* object = GameObject::Create("Character");
  auto* animator = object->AddComponent<Engine::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  auto* characterAnimator = object->AddComponent<CharacterAnimator>();
  characterAnimator->SetAnimator(animator);
  EXPECT_EQ(characterAnimator->CurrentAnimationState(), AnimationState::Idle) << "a new animator stands";

  // A row builds on the state and triggers left by the row before it, so their order matters. The
  // fourth row still expects the Jump trigger because the third set it and no frame has consumed
  // it.
  struct Step {
    bool grounded, moving;
    AnimationState state;
    bool idle, run, jump;  // the triggers set afterwards
  };
  // clang-format off
  const Step steps[] = {
      {true,  false, AnimationState::Idle, false, false, false},  // unchanged: nothing set
      {true,  true,  AnimationState::Run,  false, true,  false},
      {false, true,  AnimationState::Jump, false, false, true},   // leaving Run clears its trigger
      {false, false, AnimationState::Jump, false, false, true},
      {true,  false, AnimationState::Idle, true,  false, false},
      {true,  true,  AnimationState::Run,  false, true,  false},
  };
  // clang-format on
  int index = 0;
  for (const Step& step : steps) {
    characterAnimator->UpdateAnimation(step.grounded, step.moving);
    EXPECT_EQ(characterAnimator->CurrentAnimationState(), step.state) << "step " << index;
    EXPECT_EQ(animator->GetBool("Idle"), step.idle) << "step " << index;
    EXPECT_EQ(animator->GetBool("Run"), step.run) << "step " << index;
    EXPECT_EQ(animator->GetBool("Jump"), step.jump) << "step " << index;
    ++index;
  }

  animator->ResetTrigger("Run");  // as the controller's transition consumes it
  // Run is already the current state, so a trigger seen after this call could only come from
  // setting it a second time.
  characterAnimator->UpdateAnimation(true, true);
  EXPECT_FALSE(animator->GetBool("Run")) << "staying in Run sets no trigger again";
  characterAnimator->SetState(AnimationState::Jump);
  EXPECT_EQ(characterAnimator->CurrentAnimationState(), AnimationState::Jump) << "the replay bots' way in";
}

// The character template with its authored controller: each state poses the limbs on their
// pivots, so the humanoid visibly runs, jumps and stands.
class CharacterClipsTest : public ::testing::Test {
 protected:
  CharacterClipsTest() {
    // Both files must be in the world's data before the template is loaded. Failures are recorded
    // with EXPECT because a fatal assertion cannot be used in a constructor; the later steps are
    // therefore guarded against null, and the test asserts the animator again before using it.
    world.WriteData("resources/Prefabs/Character.json", SourceFile("data/resources/Prefabs/Character.json"));
    world.WriteData("resources/Animations/Character.json", SourceFile("data/resources/Animations/Character.json"));
    auto original = Engine::Resources::Load<Engine::GameObjectTemplate>("Prefabs/Character");
    EXPECT_TRUE(original);
    if (original) character = Engine::Instantiate(*original);
    EXPECT_TRUE(character);
    if (character) animator = character->GetComponent<CharacterAnimator>();
    EXPECT_TRUE(animator && animator->GetAnimator()) << "the template wires its animator";
  }

  // The lowest and highest local angle of a part about an axis over some frames, in -180..180.
  std::pair<float, float> Range(const std::string& path, int axis, int frames) {
    Engine::Transform* part = character->GetTransform()->Find(path);
    EXPECT_TRUE(part) << path;
    // Starting from the opposite ends makes the first sample replace both bounds.
    float low = 180, high = -180;
    for (int i = 0; i < frames && part; ++i) {
      world.runtime().RunFrames(1);
      // Euler angles may come as 350 for a turn of -10; the remainder brings them to -180..180, so
      // a swing around zero gives a small range instead of 0..360.
      const float angle = std::remainder(part->LocalEulerAngles()[axis], 360.0f);
      low = std::min(low, angle);
      high = std::max(high, angle);
    }
    return {low, high};
  }

  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  GameObject* character = nullptr;
  CharacterAnimator* animator = nullptr;
};

TEST_F(CharacterClipsTest, RunSwingsTheLegsAndArmsJumpRaisesTheArmsIdleStandsStraight) {
  ASSERT_TRUE(animator && animator->GetAnimator());
  constexpr int kStride = 36;  // frames: one run cycle of 0.6 s
  world.runtime().RunFrames(30);
  const auto [idleLow, idleHigh] = Range("Model/HipLeft", 0, kStride);
  EXPECT_GT(idleLow, -2.0f);
  EXPECT_LT(idleHigh, 2.0f) << "standing legs stay straight";

  animator->SetState(AnimationState::Run);
  world.runtime().RunFrames(12);  // past the cross-fade
  // Measuring over a whole stride catches both extremes of the swing whatever the phase at the
  // start. The arm is measured in the stride after this one, since Range itself advances the
  // frames.
  const auto [hipLow, hipHigh] = Range("Model/HipLeft", 0, kStride);
  EXPECT_LT(hipLow, -30.0f) << "the leg swings forward";
  EXPECT_GT(hipHigh, 30.0f) << "and back";
  const auto [armLow, armHigh] = Range("Model/ShoulderRight", 0, kStride);
  EXPECT_LT(armLow, -30.0f);
  EXPECT_GT(armHigh, 30.0f);

  animator->SetState(AnimationState::Jump);
  world.runtime().RunFrames(30);
  // Low and high are both expected at -70, which shows a held pose and not one passing through
  // that angle.
  const auto [shoulderLow, shoulderHigh] = Range("Model/ShoulderLeft", 2, 10);
  EXPECT_NEAR(shoulderLow, -70.0f, 1.0f) << "the jump holds the arms up";
  EXPECT_NEAR(shoulderHigh, -70.0f, 1.0f);
}

}  // namespace
}  // namespace Game::Scripts::Character
