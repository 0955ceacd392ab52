#pragma once
// HpCanvas: the panel over a character: the player's name and a health bar with an optional
// "current/max" counter, which can hide while health is full. A hit flashes the bar's fill.
#include <string>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gameplay/BaseCanvas.h"

namespace Game::Scripts::UI {

class HpCanvas final : public BaseCanvas {
 public:
  static constexpr int kFlashMilliseconds = 200;
  static constexpr Engine::Color kFlashColor{0.5f, 0, 0, 1};

  // Ignored when max <= 0; current is shown clamped into 0..max on the bar, as it is on the counter.
  void SetHp(int current, int max);
  void SetName(const std::string& text);
  // The fill turns dark red for a moment, then back to its own colour; the caller goes on at once.
  void FlashDamage();

  std::string NameText() const { return name ? name->GetText() : std::string(); }
  Engine::UI::Text* NameLabel() const { return name.Get(); }
  Engine::UI::Slider* Bar() const { return slider.Get(); }
  Engine::UI::Text* Counter() const { return counter.Get(); }
  Engine::UI::CanvasGroup* SliderGroup() const { return sliderGroup.Get(); }
  Engine::UI::Image* Fill() const { return fillImage.Get(); }
  bool HideWhenFull() const { return hideWhenFull; }
  void SetHideWhenFull(bool value) { hideWhenFull = value; }
  // For a panel put together in code.
  void SetParts(Engine::UI::Text* nameText, Engine::UI::Slider* bar, Engine::UI::Image* fill,
                Engine::UI::Text* counterText = nullptr, Engine::UI::CanvasGroup* group = nullptr);

  static const bool registered;

 protected:
  void Awake() override;

 private:
  Engine::Task<> Flash();

  Engine::Ref<Engine::UI::Text> name;
  Engine::Ref<Engine::UI::Slider> slider;
  Engine::Ref<Engine::UI::Image> fillImage;
  Engine::Ref<Engine::UI::Text> counter;
  Engine::Ref<Engine::UI::CanvasGroup> sliderGroup;
  bool hideWhenFull = false;
  Engine::Color _defaultFillColor = Engine::Color::White();
};

}  // namespace Game::Scripts::UI
