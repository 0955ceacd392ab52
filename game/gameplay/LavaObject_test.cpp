/*
 * Checks the lava by running a small world frame by frame and reading the height it reaches. Each
 * test builds a LavaRig, which wires a checkpoint system, a target and the lava, then raises the
 * class-wide events or moves the target and runs some frames. The expected heights follow from a
 * tenth of a second per frame at the default speed of 2, which is 0.2 units a frame.
 */
#include "game/gameplay/LavaObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/Finish.h"
#include "game/gameplay/LevelEvents.h"
#include "game/gameplay/PauseState.h"
#include "game/gameplay/TimeToBreakState.h"

namespace Game::Scripts::Level {
namespace {

// A lava plane at y 0 under a target at y 10, a level at its start (no checkpoint reached),
// on a clock of a tenth of a second per frame.
struct LavaRig {
  // The lava's x and z differ from the target's, so a test can tell whether only the height
  // follows. The one frame run here leaves the lava at y 0, because no checkpoint has been
  // reached.
  LavaRig() {
    checkpoints = Engine::GameObject::Create("Checkpoints")->AddComponent<CheckpointSystem::CheckpointsSystem>();
    target = Engine::GameObject::Create("Climber")->GetTransform();
    target->SetPosition({3, 10, 4});
    Engine::GameObject* object = Engine::GameObject::Create("Lava");
    object->GetTransform()->SetPosition({1, 0, 2});
    lava = object->AddComponent<LavaObject>();
    lava->SetUp(checkpoints, target);
    world.runtime().RunFrames(1);
  }
  static Engine::RuntimeOptions TenthSeconds() {
    Engine::RuntimeOptions options;
    options.frameDelta = 0.1f;
    return options;
  }
  // Ten frames make a second. Adding a half before the cast rounds to the nearest frame, so 0.1
  // seconds gives one frame even if the product falls just short of 1.
  void Run(float seconds) { world.runtime().RunFrames(static_cast<int>(seconds * 10 + 0.5f)); }
  float Y() const { return lava->GetTransform()->Position().y; }

  Engine::Testing::TestWorld world{TenthSeconds()};
  CheckpointSystem::CheckpointsSystem* checkpoints = nullptr;
  Engine::Transform* target = nullptr;
  LavaObject* lava = nullptr;
};

TEST(LavaObject, WaitsForTheFirstCheckpointThenRisesTwoUnitsASecondAndSnapsFiveBelow) {
  LavaRig rig;
  rig.Run(3);
  EXPECT_FLOAT_EQ(rig.Y(), 0.0f) << "no checkpoint yet";
  rig.checkpoints->Initialize(std::make_shared<CheckpointSystem::CheckpointData>(1));
  rig.Run(1);  // y 0 is below the floor of 10 - 5: one frame snaps, the rest rise
  // Ten frames: one jumps to 5, then nine rise by 0.2 each, which gives 6.8.
  EXPECT_NEAR(rig.Y(), 5.0f + 0.9f * 2, 1e-4f);
  rig.Run(1);
  EXPECT_NEAR(rig.Y(), 5.0f + 1.9f * 2, 1e-4f);
  rig.target->SetPosition({3, 40, 4});
  // A single frame: the floor is now 40 - 5 = 35, far above the lava's 8.8, so it jumps and does
  // not rise in that frame.
  rig.Run(0.1f);
  EXPECT_FLOAT_EQ(rig.Y(), 35.0f) << "lagging more than 5 below, it jumps up at once";
  const Engine::Vector3 at = rig.lava->GetTransform()->Position();
  EXPECT_FLOAT_EQ(at.x, 1.0f) << "only its height follows";
  EXPECT_FLOAT_EQ(at.z, 2.0f);
  rig.Run(1);
  EXPECT_NEAR(rig.Y(), 37.0f, 1e-4f);
}

TEST(LavaObject, PausesAdBreaksAndDeathHoldItUntilTheirEndOrTheNextCheckpointChange) {
  using Raise = std::function<void()>;
  struct Case {
    const char* name;
    Raise hold;
    Raise release;
    // For 7, the lava is already on the floor of 5 and rises 2 in a second. For 27, the checkpoint
    // event first puts it at 30 - 5 = 25, and the same rise follows.
    float yAfterRelease;  // one second after the release
  };
  // clang-format off
  const Case cases[] = {
      {"an ad break",               [] { TimeToBreakState::OnTimeToBreakStarted().Invoke(); },
                                    [] { TimeToBreakState::OnTimeToBreakEnded().Invoke(); },           7.0f},
      {"a pause",                   [] { PauseState::OnTimeToBreakStarted().Invoke(); },
                                    [] { PauseState::OnTimeToBreakEnded().Invoke(); },                 7.0f},
      {"a death, then a reset",     [] { LevelEvents::OnCharacterDeath().Invoke(); },
                                    [] { LevelEvents::OnCharacterChangeResetCheckpoint().Invoke(); }, 27.0f},
      {"a death, then a skip",      [] { LevelEvents::OnCharacterDeath().Invoke(); },
                                    [] { LevelEvents::OnCharacterChangeFastNextCheckpoint().Invoke(); }, 27.0f},
  };
  // clang-format on
  for (const Case& c : cases) {
    LavaRig rig;
    rig.checkpoints->Initialize(std::make_shared<CheckpointSystem::CheckpointData>(1));
    // Starts the lava exactly on its floor, 10 - 5, so no jump takes up a frame of the rise.
    rig.lava->GetTransform()->SetPosition({1, 5, 2});
    c.hold();
    rig.target->SetPosition({3, 30, 4});  // the character respawns higher up while it is held
    rig.Run(2);
    EXPECT_FLOAT_EQ(rig.Y(), 5.0f) << c.name << ": held, it neither rises nor snaps";
    EXPECT_FALSE(rig.lava->IsMoving()) << c.name;
    rig.target->SetPosition({3, 10, 4});
    // Only the two checkpoint cases expect more than 20, so they keep the target at 30. The others
    // go back to 10, where the floor does not lift the lava.
    if (c.yAfterRelease > 20) rig.target->SetPosition({3, 30, 4});
    c.release();
    rig.Run(1);
    EXPECT_NEAR(rig.Y(), c.yAfterRelease, 1e-4f) << c.name;
  }
}

TEST(LavaObject, TheFinishStopsItForGoodAndADisabledLavaHearsNothing) {
  LavaRig rig;
  rig.checkpoints->Initialize(std::make_shared<CheckpointSystem::CheckpointData>(1));
  rig.lava->GetTransform()->SetPosition({1, 5, 2});
  CheckpointSystem::Finish::OnCharacterFinish().Invoke();
  EXPECT_FALSE(rig.lava->Enabled());
  // Either of these two events would set `_isMove` again if the lava were still subscribed, and
  // the check on IsMoving would fail.
  PauseState::OnTimeToBreakEnded().Invoke();
  LevelEvents::OnCharacterChangeResetCheckpoint().Invoke();
  rig.Run(2);
  EXPECT_FLOAT_EQ(rig.Y(), 5.0f) << "the events after the finish reach it no more";
  EXPECT_FALSE(rig.lava->IsMoving());
}

TEST(LavaObject, WithoutATargetItStaysAndWithoutACheckpointSystemItNeedsNoCheckpoint) {
  LavaRig rig;
  rig.checkpoints->Initialize(std::make_shared<CheckpointSystem::CheckpointData>(1));
  rig.lava->SetUp(rig.checkpoints, nullptr);
  rig.Run(2);
  EXPECT_FLOAT_EQ(rig.Y(), 0.0f);
  // With no target the height is left alone, though the moving flag is still set.
  rig.lava->SetToCharacterPosition();
  EXPECT_FLOAT_EQ(rig.Y(), 0.0f) << "nothing to put it under";
  // A null checkpoint system skips the gate in Update, so the lava rises from 5 to 7 in one
  // second.
  rig.lava->SetUp(nullptr, rig.target);
  rig.lava->GetTransform()->SetPosition({1, 5, 2});
  rig.Run(1);
  EXPECT_NEAR(rig.Y(), 7.0f, 1e-4f);
}

TEST(LavaObject, ATriggerZoneCanHoldAndRestartTheLavaOfALevelWithoutCheckpoints) {
  LavaRig rig;
  rig.lava->SetUp(nullptr, rig.target);
  rig.lava->DeactivateMove();
  // The floor is 5 and the lava is at 0, so only the cleared flag keeps it from jumping.
  rig.Run(2);
  EXPECT_FLOAT_EQ(rig.Y(), 0.0f);
  rig.lava->SetToCharacterPosition();
  // Read before another frame runs: SetToCharacterPosition writes the height itself and does not
  // wait for Update.
  EXPECT_FLOAT_EQ(rig.Y(), 5.0f) << "put under the character at once";
  rig.Run(1);
  EXPECT_NEAR(rig.Y(), 7.0f, 1e-4f);
}

}  // namespace
}  // namespace Game::Scripts::Level
