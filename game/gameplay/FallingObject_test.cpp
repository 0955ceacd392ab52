/*
 * Runs the piece in a small world with this device's character and another player's copy. A driver
 * component calls Animate each frame while the piece is in reach, standing in for the level's
 * starter, and the tests land a character, let time pass and read the drop. Frames run at 60 per
 * second, so the six frames of a landing also use up to 0.1 s of the countdown.
 */
#include "game/gameplay/FallingObject.h"

#include <gtest/gtest.h>

#include "game/gameplay/HazardTestRig.h"

namespace Game::Scripts::Level::AnimateObjects {
namespace {

using Engine::Vector3;
using Testing::HazardTestRig;

constexpr Vector3 kPieceAt{0, 0, 0};
constexpr Vector3 kAbovePiece{0, 1.3f, 0};

// Steps the piece every frame while it is in reach, as the animated-objects starter does.
class ReachDriver : public Engine::Behaviour {
 public:
  FallingObject* piece = nullptr;
  bool inReach = true;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Update() override {
    if (inReach && piece) piece->Animate();
  }
};

struct FallingRig : HazardTestRig {
  FallingRig() {
    Engine::GameObject* object = Engine::GameObject::Create("Crumble");
    // Placed before the component is added, because Awake records the position that a reset
    // returns to.
    object->GetTransform()->SetPosition(kPieceAt);
    object->AddComponent<Engine::BoxCollider>()->SetSize({3, 0.4f, 3});
    piece = object->AddComponent<FallingObject>();
    driver = Engine::GameObject::Create("Starter")->AddComponent<ReachDriver>();
    driver->piece = piece;
    Frames(1);
  }
  // Drops a character onto the piece from just above it and lets it settle.
  void Land(Character* who) {
    // Starts above the piece's top at y = 0.2 and moves down at 3 units/s, so contact comes within
    // the six frames.
    Put(who, kPieceAt + kAbovePiece);
    who->Body()->SetUseGravity(true);
    who->Body()->SetVelocity({0, -3, 0});
    Frames(6);
  }
  // The character as it stands in the level: held a hair above the floor, its foot trigger in it.
  void StandOnFoot(Character* who) {
    Put(who, kPieceAt + Vector3{0, 0.15f + 0.9f + 0.1f, 0});
    // Without gravity the body stays at y = 1.15 instead of settling, which leaves the foot
    // trigger to report the touch.
    who->Body()->SetUseGravity(false);
    Frames(3);
  }
  // Positive when the piece is below its starting place.
  float Drop() const { return kPieceAt.y - piece->GetTransform()->Position().y; }

  FallingObject* piece = nullptr;
  ReachDriver* driver = nullptr;
};

TEST(FallingObject, FallsTwoAnimatedSecondsAfterTheFirstTouchOfThisDevicesCharacter) {
  FallingRig rig;
  rig.Land(rig.local);
  ASSERT_TRUE(rig.piece->IsCountingDown()) << "the landing starts the countdown";
  rig.Run(1.0f);
  rig.Land(rig.local);  // a touch during the countdown does not restart it
  rig.Run(0.75f);
  EXPECT_FALSE(rig.piece->IsFalling()) << "still counting, 1.85 s after the first touch";
  EXPECT_FLOAT_EQ(rig.Drop(), 0.0f);
  // Brings the total to at least 2.1 s, past the delay of 2 s. A countdown restarted by the second
  // landing would have reached about 1.1 s and still be running.
  rig.Run(0.25f);
  EXPECT_TRUE(rig.piece->IsFalling());
  EXPECT_FALSE(rig.piece->IsCountingDown());
}

TEST(FallingObject, TheFootOfThisDevicesCharacterStandingOnThePieceStartsTheCountdownToo) {
  // The remote copy is the control case: the same stance must start nothing.
  for (bool local : {true, false}) {
    FallingRig rig;  // each in a world of its own
    rig.StandOnFoot(local ? rig.local : rig.remote);
    EXPECT_EQ(rig.piece->IsCountingDown(), local);
    rig.Run(2.1f);
    EXPECT_EQ(rig.piece->IsFalling(), local) << (local ? "this device's character" : "another player's copy");
  }
}

TEST(FallingObject, TheFallSpeedsUpByFiveTimesGravity) {
  FallingRig rig;
  // With no delay, the first animated step after the touch ends the countdown and begins the fall.
  rig.piece->SetUp(0.0f, FallingObject::kDefaultFallSpeed);
  rig.Land(rig.local);
  ASSERT_TRUE(rig.piece->IsFalling());
  const float fellBefore = rig.Drop();
  const float speedBefore = rig.piece->CurrentFallSpeed();
  rig.Frames(60);
  const float rate = FallingObject::kDefaultFallSpeed * 9.81f;  // about 49 units/s²
  EXPECT_NEAR(rig.piece->CurrentFallSpeed() - speedBefore, rate, 0.01f);
  // Speed is raised before each move, so 60 steps cover about 24.9 units from the acceleration
  // where the formula gives 24.5; the tolerance of 0.5 takes in that difference.
  EXPECT_NEAR(rig.Drop() - fellBefore, speedBefore + rate / 2, 0.5f) << "one second of the fall";
}

TEST(FallingObject, OnlyAnimatedTimeCountsAndOutOfReachThePieceHangsWhereItIs) {
  FallingRig rig;
  rig.Land(rig.local);
  rig.Run(1.0f);
  rig.driver->inReach = false;
  rig.Run(3.0f);
  EXPECT_FALSE(rig.piece->IsFalling()) << "the countdown waits while out of reach";
  rig.driver->inReach = true;
  // Two animated seconds plus the rest of the landing frames complete the countdown; the three
  // seconds out of reach add nothing.
  rig.Run(1.0f);
  ASSERT_TRUE(rig.piece->IsFalling());
  rig.Run(0.5f);
  rig.driver->inReach = false;
  const float hung = rig.Drop();
  rig.Run(1.0f);
  EXPECT_GT(hung, 0.0f);
  EXPECT_FLOAT_EQ(rig.Drop(), hung);
}

TEST(FallingObject, AResetPutsThePieceBackToFallAgainAfterTheNextTouch) {
  FallingRig rig;
  rig.Land(rig.local);
  rig.Run(2.5f);
  ASSERT_GT(rig.Drop(), 1.0f);
  // The character is moved away and left floating before the reset, so that it cannot touch the
  // restored piece and start a new countdown.
  HazardTestRig::Put(rig.local, {0, 20, 0});
  rig.local->Body()->SetUseGravity(false);
  rig.piece->ResetObject();
  rig.Frames(3);
  EXPECT_FLOAT_EQ(rig.Drop(), 0.0f);
  EXPECT_FALSE(rig.piece->IsFalling());
  EXPECT_FALSE(rig.piece->IsCountingDown());
  EXPECT_FLOAT_EQ(rig.piece->CurrentFallSpeed(), 0.0f);
  // Longer than the two-second delay, so a countdown left running by the reset would show up as a
  // drop.
  rig.Run(3.0f);
  EXPECT_FLOAT_EQ(rig.Drop(), 0.0f) << "nothing touched it since";
  rig.Land(rig.local);
  rig.Run(2.1f);
  EXPECT_TRUE(rig.piece->IsFalling());
}

TEST(FallingObject, AnotherPlayersCopyLandingHereLeavesThePieceAlone) {
  FallingRig rig;
  rig.Land(rig.remote);
  rig.Run(3.0f);
  EXPECT_FALSE(rig.piece->IsCountingDown());
  EXPECT_FALSE(rig.piece->IsFalling());
  EXPECT_FLOAT_EQ(rig.Drop(), 0.0f);
}

}  // namespace
}  // namespace Game::Scripts::Level::AnimateObjects
