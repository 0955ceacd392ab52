#pragma once
// CoffeeBreakPanel: the countdown window before an ad break. A window of the level flow, made by
// the window factory from "Prefabs/UI/CoffeeBreakPanel"; the ad-break service shows it and
// waits for OnTimerCompleted.
//
// Show opens the panel sideways (horizontal scale 0 to 1 in 0.4 s, out-back), fades the ad text
// in over 0.2 s and, 0.2 s later, counts "3", "2", "1" 1 s apart; 1 s after "1" it raises
// OnTimerCompleted. The whole run ignores the time scale: the game is paused for the break.
// Disabling the window stops it, and then nothing is raised.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/BaseWindow.h"

namespace Game::Scripts::UI {

class CoffeeBreakPanel : public Infrastructure::BaseWindow {
 public:
  static constexpr float kOpenSeconds = 0.4f;
  static constexpr float kTextFadeSeconds = 0.2f;
  static constexpr float kBeforeCountSeconds = 0.2f;
  static constexpr int kCountFrom = 3;

  void Show() override;
  Engine::Event<>& OnTimerCompleted() { return _onTimerCompleted; }

  Engine::UI::Text* AdsText() const { return adsText.Get(); }
  Engine::UI::Text* CounterText() const { return counterText.Get(); }

  static const bool registered;

 protected:
  void OnDisable() override;

 private:
  void StartCountdown();
  void ShowDigit(int digit);
  void StopSequence();

  Engine::Ref<Engine::UI::RectTransform> panel;
  Engine::Ref<Engine::UI::Text> adsText;
  Engine::Ref<Engine::UI::Text> counterText;
  Engine::Event<> _onTimerCompleted;
  Engine::Tween _sequence;
};

}  // namespace Game::Scripts::UI
