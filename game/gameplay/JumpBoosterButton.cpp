/*
 * Takes the booster button through three states: ready, boosting and waiting. TryActivate leaves
 * the ready state, and Update makes the other two moves, following the booster's own timer during
 * the boost and advancing restartTimer itself during the wait. SetUp and then Initialize have to
 * come first, since the click is attached to the button known at that time and Update stops early
 * without a booster.
 */
#include "game/gameplay/JumpBoosterButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputAction.h"
#include "engine/io/TextFormatter.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/CharacterJumpBooster.h"

namespace Game::Scripts::Level::UserInterface {

const bool JumpBoosterButton::registered = Engine::TypeBuilder<JumpBoosterButton>("JumpBoosterButton")
                                               .Base<Engine::Behaviour>()
                                               .Field("_button", &JumpBoosterButton::_button)
                                               .Field("_progressBar", &JumpBoosterButton::_progressBar)
                                               .Field("timerRestartText", &JumpBoosterButton::timerRestartText)
                                               .Field("_characterJumpBooster",
                                                      &JumpBoosterButton::_characterJumpBooster)
                                               .Done();

void JumpBoosterButton::Initialize(Scripts::Character::CharacterJumpBooster* booster) {
  _characterJumpBooster = booster;
  // Without a booster the wait is 0 long, but Update returns before it would use the timer.
  restartTimer = TimerModule::Timer(booster ? booster->BoosterRestartDuration() : 0.0f);
  if (_button) _button->OnClick().Add({this, &JumpBoosterButton::TryActivate});
}

void JumpBoosterButton::OnDestroy() {
  if (auto* button = _button.Get()) button->OnClick().RemoveTarget(this);
  // The action is shared with whoever received it from InitializeInputAction and may outlive this
  // button, so it is switched off explicitly.
  if (_useBoosterInputAction) _useBoosterInputAction->Disable();
}

void JumpBoosterButton::TryActivate() {
  // Clicks and the gamepad action both arrive here, so this one check refuses a press during the
  // boost and during the wait.
  if (!_canActivate || !_characterJumpBooster) return;
  _isActivated = true;
  _canActivate = false;
  _characterJumpBooster->Activate();
}

// While the boost runs the fill empties with it; then the restart wait counts down, and the
// button is free again only when that is over.
void JumpBoosterButton::Update() {
  // Read before the state is handled, so a gamepad press takes effect within the same Update.
  if (_useBoosterInputAction && _useBoosterInputAction->WasPressedThisFrame()) TryActivate();
  auto* booster = _characterJumpBooster.Get();
  if (!booster) return;
  if (_isActivated) {
    const TimerModule::Timer& boost = booster->Timer();
    if (boost.IsRunning() && !boost.IsCompleted()) {
      // The fraction grows from 0 towards 1: 30 s into a 60 s boost gives 0.5.
      if (_progressBar) _progressBar->SetFillAmount(boost.GetElapsedTime() / boost.Duration());
    } else {
      _isActivated = false;
      restartTimer.Start();
    }
    return;
  }
  // A timer that never started means the button is unused so far, and a completed one means the
  // wait is over; both leave it ready.
  if (!restartTimer.IsRunning() || restartTimer.IsCompleted()) {
    if (_progressBar) _progressBar->SetFillAmount(0);
    if (timerRestartText) timerRestartText->GetGameObject()->SetActive(false);
    _canActivate = true;
    return;
  }
  restartTimer.Update(Engine::Time::DeltaTime());
  if (timerRestartText) {
    timerRestartText->GetGameObject()->SetActive(true);
    // Shows the time left, so 5.5 s into a 15 s wait reads "9.5".
    timerRestartText->SetText(
        Engine::TextFormatter::Format("{0:F1}", booster->BoosterRestartDuration() - restartTimer.GetElapsedTime()));
  }
}

std::shared_ptr<Engine::InputAction> JumpBoosterButton::InitializeInputAction(Engine::Gamepad&) {
  // Kept in a member as well as returned, because Update polls it for the press.
  _useBoosterInputAction = std::make_shared<Engine::InputAction>("UseSpring", Engine::InputActionType::Value,
                                                                 "<Gamepad>/rightShoulder");
  _useBoosterInputAction->Enable();
  return _useBoosterInputAction;
}

}  // namespace Game::Scripts::Level::UserInterface
