#include "engine/net/AnimatorSync.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/net/NetworkView.h"
#include "engine/net/ViewStream.h"

namespace Engine::Net {
namespace {

using Type = AnimatorControllerParameterType;

// Idle, Run and Jump, with the parameters a character's animator has; no transitions, so a
// state changes only when the sync asks for it.
std::shared_ptr<AnimatorController> CharacterController(bool withSpeed = true) {
  auto controller = std::make_shared<AnimatorController>();
  if (withSpeed) controller->AddParameter("Speed", Type::Float);
  controller->AddParameter("Grounded", Type::Bool);
  controller->AddParameter("State", Type::Int);
  controller->AddParameter("Jump", Type::Trigger);
  controller->AddState("Idle");
  controller->AddState("Run");
  controller->AddState("Jump");
  controller->SetDefaultState(0);
  return controller;
}

// A networked object whose animator sits on a child, as a character's model does.
struct Synced {
  GameObject* object = GameObject::Create("Character");
  NetworkView* view = object->AddComponent<NetworkView>();
  Animator* animator = nullptr;

  explicit Synced(std::shared_ptr<AnimatorController> controller) {
    object->AddComponent<AnimatorSync>();
    GameObject* model = GameObject::Create("Model");
    model->GetTransform()->SetParent(object->GetTransform());
    animator = model->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(std::move(controller));
  }
};

void Send(Synced& owner, Synced& copy) {
  ViewStream out;
  owner.view->Serialize(out);
  ViewStream in(out.Bytes().data(), out.Bytes().size());
  copy.view->Serialize(in);
}

TEST(AnimatorSync, CopiesTakeTheOwnersParametersAndState) {
  Runtime runtime;
  Synced owner(CharacterController()), copy(CharacterController());
  runtime.Step();
  owner.animator->SetFloat("Speed", 3.5f);
  owner.animator->SetBool("Grounded", true);
  owner.animator->SetInteger("State", 2);
  owner.animator->Play("Run");
  runtime.Step();
  Send(owner, copy);
  EXPECT_FLOAT_EQ(copy.animator->GetFloat("Speed"), 3.5f);
  EXPECT_TRUE(copy.animator->GetBool("Grounded"));
  EXPECT_EQ(copy.animator->GetInteger("State"), 2);
  runtime.Step();
  EXPECT_TRUE(copy.animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));

  // A trigger that is set when the update goes out is set on the copy too.
  owner.animator->SetTrigger("Jump");
  Send(owner, copy);
  EXPECT_TRUE(copy.animator->GetBool("Jump"));
}

TEST(AnimatorSync, ParametersTheCopyLacksAreSkippedAndTheStreamStaysReadable) {
  Runtime runtime;
  Synced owner(CharacterController(true)), copy(CharacterController(false));
  // A later observer's fields still read right after the animator's.
  float ownerTail = 42, copyTail = 0;
  owner.view->AddObserver([&](ViewStream& s) { s.Serialize(ownerTail); });
  copy.view->AddObserver([&](ViewStream& s) { s.Serialize(copyTail); });
  runtime.Step();
  owner.animator->SetFloat("Speed", 2);
  owner.animator->SetInteger("State", 5);
  Send(owner, copy);
  EXPECT_EQ(copy.animator->GetInteger("State"), 5);
  EXPECT_EQ(copyTail, 42);
}

TEST(AnimatorSync, ABrokenUpdateChangesNothing) {
  Runtime runtime;
  Synced owner(CharacterController()), copy(CharacterController());
  runtime.Step();
  owner.animator->SetInteger("State", 7);
  ViewStream out;
  owner.view->Serialize(out);
  // clang-format off
  const std::vector<std::size_t> cuts{0, 3, 4, 10, out.Bytes().size() - 1};
  // clang-format on
  for (std::size_t cut : cuts) {
    ViewStream in(out.Bytes().data(), cut);
    copy.view->Serialize(in);
    EXPECT_EQ(copy.animator->GetInteger("State"), 0) << "cut at " << cut;
  }
}

}  // namespace
}  // namespace Engine::Net
