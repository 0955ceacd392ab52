/*
 * Runs the timed parts of the die window: a countdown routine, a width tween, and a delayed hide
 * that is created only when the tween completes. Show clears what an earlier show left running
 * before it starts again, and Hide stops everything before the base window hides.
 */
#include "game/shell/DiePanel.h"

#include <string>

#include "audio/game/SoundsController.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "framework/core/LocalizationManager.h"
#include "game/shell/CounterPop.h"

namespace Game::Scripts::UI {

using Engine::UI::RectTransform;

const bool DiePanel::registered = Engine::TypeBuilder<DiePanel>("DiePanel")
                                      .Base<Infrastructure::BaseWindow>()
                                      .Field("counterText", &DiePanel::counterText)
                                      .Field("content", &DiePanel::content)
                                      .Field("targetWidth", &DiePanel::targetWidth)
                                      .Field("duration", &DiePanel::duration)
                                      .Field("hideDelay", &DiePanel::hideDelay)
                                      .Done();

void DiePanel::Show() {
  BaseWindow::Show();
  // Without this, showing the window twice would leave two routines writing to the same counter.
  StopRoutine(_countdown);
  _countdown = StartRoutine(Countdown());
  StopTweens();
  Sounds::SoundsController::PlaySound(kSound);
  // Without content there is no width tween and so no timed hide; the window then stays until Hide
  // is called.
  if (!content) return;
  content->SetSizeDelta(Engine::Vector2(0, content->SizeDelta().y));
  // The callbacks run later and test this reference first, since the panel may be gone by then.
  Engine::Ref<DiePanel> self(this);
  _tween = Engine::Tweens::On(
      content.Get(), [](const RectTransform& r) { return r.SizeDelta().x; },
      [](RectTransform& r, float width) { r.SetSizeDelta(Engine::Vector2(width, r.SizeDelta().y)); }, targetWidth,
      duration);
  _tween.SetEase(Engine::Ease::OutBack).OnComplete([self] {
    if (!self) return;
    // An unscaled wait: the window goes away on time also while the game stands still.
    self->_hideLater = Engine::Tweens::CreateSequence().AppendInterval(self->hideDelay).AppendCallback([self] {
      if (self) self->Hide();
    });
    self->_hideLater.SetUpdate(true);
  });
}

void DiePanel::Hide() {
  StopRoutine(_countdown);
  StopTweens();
  BaseWindow::Hide();
}

void DiePanel::StopTweens() {
  if (_tween) _tween.Kill(false);
  if (_hideLater) _hideLater.Kill(false);
  _tween = {};
  _hideLater = {};
}

Engine::Routine DiePanel::Countdown() {
  const std::string prefix = ORBEX::LocalizationManager::GetString(kTextKey, "Respawn in: ");
  // Shows 3, 2 and 1, then ends a second after the 1. It never shows 0 and does not hide the
  // window.
  for (int left = kCountFrom; left > 0; --left) {
    if (counterText) {
      counterText->SetText(prefix + std::to_string(left));
      CounterPop::Play(counterText->GetTransform());
    }
    co_await Engine::Wait::Seconds(1.0f);
  }
}

}  // namespace Game::Scripts::UI
