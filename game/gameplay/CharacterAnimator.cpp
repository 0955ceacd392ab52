/*
 * Maps ground contact and motion to one of three animation states and tells the animator through
 * triggers. UpdateAnimation picks the state, EnterState drops repeats, and the state machine calls
 * the state objects, which set or reset the trigger.
 */
#include "game/gameplay/CharacterAnimator.h"

#include "engine/io/TextFormatter.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Character {

using AnimationState = CharacterAnimator::AnimationState;

// Holds a plain reference to its owner, which must outlive it; the owner keeps the states inside
// its own _stateMachine.
class CharacterAnimator::AnimationTriggerState final : public Tools::IState<AnimationState> {
 public:
  AnimationTriggerState(AnimationState identifier, CharacterAnimator& owner) : _identifier(identifier), _owner(owner) {}
  AnimationState Identifier() const override { return _identifier; }
  // The animator is read at each use: the template may set it after the states are made.
  void Enter() override {
    if (Engine::Animator* animator = _owner._animator.Get())
      animator->SetTrigger(Engine::EnumNames<AnimationState>::Name(_identifier));
  }
  void Exit() override {
    if (Engine::Animator* animator = _owner._animator.Get())
      animator->ResetTrigger(Engine::EnumNames<AnimationState>::Name(_identifier));
  }

 private:
  const AnimationState _identifier;
  CharacterAnimator& _owner;
};

const bool CharacterAnimator::registered = [] {
  // These strings are what the animator receives as trigger names, so a change here must be
  // matched in the animator's set-up.
  Engine::EnumNames<AnimationState>::Register(
      {{AnimationState::Idle, "Idle"}, {AnimationState::Run, "Run"}, {AnimationState::Jump, "Jump"}});
  return Engine::TypeBuilder<CharacterAnimator>("CharacterAnimator")
      .Base<Engine::Behaviour>()
      .Field("_animatorSpeedSlider", &CharacterAnimator::_animatorSpeedSlider)
      .Field("_animatorSpeedText", &CharacterAnimator::_animatorSpeedText)
      .Field("_animator", &CharacterAnimator::_animator)
      .Done();
}();

CharacterAnimator::CharacterAnimator() {
  std::vector<std::shared_ptr<Tools::IState<AnimationState>>> states;
  for (AnimationState id : {AnimationState::Idle, AnimationState::Run, AnimationState::Jump})
    states.push_back(std::make_shared<AnimationTriggerState>(id, *this));
  _stateMachine = std::make_unique<Tools::StateMachine<AnimationState>>(std::move(states));
  // No animator is set yet, so this first Idle sends no trigger. Later Idle requests are dropped
  // as repeats until another state has been entered.
  _stateMachine->Enter(AnimationState::Idle);
}

void CharacterAnimator::UpdateAnimation(bool isGrounded, bool isMoving) {
  // Without a slider the animator's speed is left alone; the text is updated only alongside a
  // slider.
  if (Engine::UI::Slider* slider = _animatorSpeedSlider.Get()) {
    if (_animator) _animator->SetSpeed(slider->Value());
    if (_animatorSpeedText)
      _animatorSpeedText->SetText(Engine::TextFormatter::Format("Animator speed: {0:F2}", slider->Value()));
  }
  // Being off the ground wins over moving, so a running jump shows Jump.
  if (!isGrounded) EnterState(AnimationState::Jump);
  else EnterState(isMoving ? AnimationState::Run : AnimationState::Idle);
}

void CharacterAnimator::EnterState(AnimationState identifier) {
  if (_stateMachine->CurrentState() != identifier) _stateMachine->Enter(identifier);
}

}  // namespace Game::Scripts::Character
