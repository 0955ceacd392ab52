#pragma once
// CharacterAnimator: the character's three animation states, Idle, Run and Jump, chosen every
// frame from whether it stands on ground and moves. Each state sets the animator trigger of its
// own name on entry and clears it on exit; an unchanged state sets nothing.
#include <cstdint>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gameplay/StateMachine.h"

namespace Game::Scripts::Character {

class CharacterAnimator : public Engine::Behaviour {
 public:
  // A member's name is also the animator trigger of that state.
  enum class AnimationState : std::uint8_t { Idle = 0, Run = 1, Jump = 2 };

  CharacterAnimator();  // starts in Idle

  // Every frame from the character: Run on the ground while moving, Idle on it while still,
  // Jump in the air.
  void UpdateAnimation(bool isGrounded, bool isMoving);
  void EnterState(AnimationState identifier);
  // The replay bots' way in: the same as EnterState.
  void SetState(AnimationState state) { EnterState(state); }
  AnimationState CurrentAnimationState() const { return _stateMachine->CurrentState(); }

  Engine::Animator* GetAnimator() const { return _animator.Get(); }
  void SetAnimator(Engine::Animator* animator) { _animator = animator; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  class AnimationTriggerState;

  Engine::Ref<Engine::UI::Slider> _animatorSpeedSlider;
  Engine::Ref<Engine::UI::Text> _animatorSpeedText;
  Engine::Ref<Engine::Animator> _animator;
  std::unique_ptr<Tools::StateMachine<AnimationState>> _stateMachine;
};

}  // namespace Game::Scripts::Character
