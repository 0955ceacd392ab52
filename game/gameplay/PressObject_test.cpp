/*
 * Checks that a plate sinks once, by its offset, under the local character and ignores a remote
 * one. PressRig places the plate under a scaled parent and offers two kinds of touch: a landing
 * with the body and standing on the foot sensor alone.
 */
#include "game/gameplay/PressObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/gameplay/HazardTestRig.h"

namespace Game::Scripts::Level::AnimateObjects {
namespace {

using Engine::Vector3;
using Testing::HazardTestRig;

struct PressRig : HazardTestRig {
  PressRig() {
    Engine::GameObject* frame = Engine::GameObject::Create("Floor");
    frame->GetTransform()->SetPosition({0, 0, 0});
    frame->GetTransform()->SetLocalScale({2, 2, 2});  // the offset is in the parent's space
    Engine::GameObject* object = Engine::GameObject::Create("Plate");
    // The plate keeps its local pose at zero, so LocalY starts at 0 and equals the offset once
    // pressed.
    object->GetTransform()->SetParent(frame->GetTransform(), false);
    object->AddComponent<Engine::BoxCollider>()->SetSize({1.5f, 0.2f, 1.5f});
    press = object->AddComponent<PressObject>();
    press->SetOffsetPress({0, -0.3f, 0});
    Frames(1);
  }
  void Land(Character* who) {
    Put(who, {0, 1.5f, 0});
    who->Body()->SetUseGravity(true);
    who->Body()->SetVelocity({0, -3, 0});
    Frames(8);
    // Lifting the character far away ends the contact, so the next Land is a new touch.
    Put(who, {0, 30, 0});
    who->Body()->SetUseGravity(false);
    Frames(3);
  }
  // Held a hair above the plate, as the character stands in the level: only its foot is in it.
  void StandOnFoot(Character* who) {
    // The leading 0.2 is the top of the plate: half of its 0.2 height, doubled by the frame's
    // scale.
    Put(who, {0, 0.2f + 0.9f + 0.1f, 0});
    who->Body()->SetUseGravity(false);
    Frames(3);
  }
  float LocalY() const { return press->GetTransform()->LocalPosition().y; }

  PressObject* press = nullptr;
};

TEST(PressObject, SinksOnceUnderThisDevicesCharacterAndNeverForOthers) {
  enum class Who { Local, Remote };
  struct Case {
    const char* name;
    std::vector<Who> landings;
    float localY;
    std::vector<std::int64_t> vibrations;
  };
  // clang-format off
  const Case cases[] = {
      {"the character presses it by the offset, 50 ms shake", {Who::Local},                       -0.3f, {50}},
      {"later landings move it no further",                   {Who::Local, Who::Local, Who::Local}, -0.3f, {50}},
      {"another player's copy: no press, no shake",           {Who::Remote, Who::Remote},           0.0f,  {}},
      {"a copy first, then the character",                    {Who::Remote, Who::Local},            -0.3f, {50}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A fresh rig for each row, because a pressed plate never comes back up.
    PressRig rig;
    for (Who who : c.landings) rig.Land(who == Who::Local ? rig.local : rig.remote);
    EXPECT_NEAR(rig.LocalY(), c.localY, 1e-5f) << c.name;
    EXPECT_EQ(rig.press->IsPressed(), c.localY != 0.0f) << c.name;
    EXPECT_EQ(HazardTestRig::Vibrations(), c.vibrations) << c.name;
  }
}

TEST(PressObject, TheFootOfThisDevicesCharacterPressesItAndAnotherPlayersFootDoesNot) {
  PressRig rig;
  // The remote character goes first: after a local press the plate could no longer show whether it
  // was ignored.
  rig.StandOnFoot(rig.remote);
  EXPECT_FALSE(rig.press->IsPressed());
  rig.StandOnFoot(rig.local);
  EXPECT_TRUE(rig.press->IsPressed());
  EXPECT_NEAR(rig.LocalY(), -0.3f, 1e-5f);
  EXPECT_EQ(HazardTestRig::Vibrations(), (std::vector<std::int64_t>{50}));
}

}  // namespace
}  // namespace Game::Scripts::Level::AnimateObjects
