/*
 * Plays the ad-break countdown as two tween sequences, one after the other. Show resets the
 * visuals and runs the intro, whose last callback starts the countdown, and that ends by raising
 * OnTimerCompleted. Both share _sequence, so at most one is kept at a time and StopSequence can
 * end whichever is running.
 */
#include "game/shell/CoffeeBreakPanel.h"

#include <string>

#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/shell/CounterPop.h"

namespace Game::Scripts::UI {

using Engine::UI::Text;

const bool CoffeeBreakPanel::registered = Engine::TypeBuilder<CoffeeBreakPanel>("CoffeeBreakPanel")
                                              .Base<Infrastructure::BaseWindow>()
                                              .Field("panel", &CoffeeBreakPanel::panel)
                                              .Field("adsText", &CoffeeBreakPanel::adsText)
                                              .Field("counterText", &CoffeeBreakPanel::counterText)
                                              .Done();

namespace {

// Reads the colour back first, so only the alpha changes; a null text is ignored.
void SetAlpha(Text* text, float alpha) {
  if (!text) return;
  Engine::Color color = text->GetColor();
  color.a = alpha;
  text->SetColor(color);
}

}  // namespace

void CoffeeBreakPanel::Show() {
  BaseWindow::Show();
  // A repeated Show must end the earlier run first, or both would go on to raise the event.
  StopSequence();
  if (panel) panel->GetTransform()->SetLocalScale(Engine::Vector3(0, 1, 1));
  SetAlpha(adsText.Get(), 0);
  SetAlpha(counterText.Get(), 0);
  // The callbacks hold this Ref and test it before use, because they run later, when the window
  // may be gone.
  Engine::Ref<CoffeeBreakPanel> self(this);
  Engine::Sequence intro = Engine::Tweens::CreateSequence();
  // If the panel or the ad text is missing, an interval of equal length takes its place, so
  // counting still starts at 0.4 + 0.2 + 0.2 = 0.8 s.
  if (panel)
    intro.Append(Engine::Tweens::ScaleX(panel->GetTransform(), 1.0f, kOpenSeconds).SetEase(Engine::Ease::OutBack));
  else intro.AppendInterval(kOpenSeconds);
  if (adsText)
    intro.Append(Engine::Tweens::On(
        adsText.Get(), [](const Text& t) { return t.GetColor().a; }, [](Text& t, float a) { SetAlpha(&t, a); }, 1.0f,
        kTextFadeSeconds));
  else intro.AppendInterval(kTextFadeSeconds);
  intro.AppendInterval(kBeforeCountSeconds).AppendCallback([self] {
    if (self) self->StartCountdown();
  });
  intro.SetUpdate(true);
  _sequence = intro;
}

void CoffeeBreakPanel::StartCountdown() {
  // Called from the intro's last callback, so the sequence dropped here is normally the intro
  // itself.
  StopSequence();
  Engine::Ref<CoffeeBreakPanel> self(this);
  Engine::Sequence countdown = Engine::Tweens::CreateSequence();
  // The callbacks land at 0, 1 and 2 s for "3", "2" and "1"; the interval after "1" puts the end
  // at 3 s.
  for (int digit = kCountFrom; digit > 0; --digit) {
    countdown.AppendCallback([self, digit] {
      if (self) self->ShowDigit(digit);
    });
    countdown.AppendInterval(1.0f);
  }
  countdown.AppendCallback([self] {
    if (self) self->_onTimerCompleted.Invoke();
  });
  countdown.SetUpdate(true);
  _sequence = countdown;
}

void CoffeeBreakPanel::ShowDigit(int digit) {
  if (!counterText) return;
  counterText->SetText(std::to_string(digit));
  SetAlpha(counterText.Get(), 1);
  CounterPop::Play(counterText->GetTransform(), /*unscaled=*/true);
}

void CoffeeBreakPanel::OnDisable() { StopSequence(); }

void CoffeeBreakPanel::StopSequence() {
  // Ends the sequence without raising OnTimerCompleted; the handle is then emptied, so a second
  // call does nothing.
  if (_sequence) _sequence.Kill(false);
  _sequence = {};
}

}  // namespace Game::Scripts::UI
