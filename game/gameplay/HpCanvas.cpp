/*
 * Pushes health, name and hit feedback into UI widgets, each of which may be missing and is then
 * skipped. Awake or SetParts records the fill's normal colour, which Flash later restores; SetHp
 * and SetName write straight to the widgets and keep no copy of the values.
 */
#include "game/gameplay/HpCanvas.h"

#include <algorithm>

#include "engine/scene/TypeRegistry.h"
#include "engine/task/Tasks.h"
#include "framework/game/NumberFormatter.h"

namespace Game::Scripts::UI {

const bool HpCanvas::registered = Engine::TypeBuilder<HpCanvas>("HpCanvas")
                                      .Base<BaseCanvas>()
                                      .Field("name", &HpCanvas::name)
                                      .Field("slider", &HpCanvas::slider)
                                      .Field("fillImage", &HpCanvas::fillImage)
                                      .Field("counter", &HpCanvas::counter)
                                      .Field("sliderGroup", &HpCanvas::sliderGroup)
                                      .Field("hideWhenFull", &HpCanvas::hideWhenFull)
                                      .Done();

void HpCanvas::Awake() {
  if (fillImage) _defaultFillColor = fillImage->GetColor();
}

void HpCanvas::SetParts(Engine::UI::Text* nameText, Engine::UI::Slider* bar, Engine::UI::Image* fill,
                        Engine::UI::Text* counterText, Engine::UI::CanvasGroup* group) {
  name = nameText;
  slider = bar;
  fillImage = fill;
  counter = counterText;
  sliderGroup = group;
  // Awake may have run before there was a fill, so its colour is taken again here.
  if (fill) _defaultFillColor = fill->GetColor();
}

void HpCanvas::SetHp(int current, int max) {
  if (max <= 0) return;
  if (slider) {
    slider->SetMinValue(0);
    slider->SetMaxValue(static_cast<float>(max));
    slider->SetValue(static_cast<float>(std::clamp(current, 0, max)));
  }
  if (counter) {
    using Additional::NumberFormatter;
    counter->SetText(NumberFormatter::Format(current) + "/" + NumberFormatter::Format(max));
  }
  // Alpha hides the bar without deactivating it: 99 of 100 gives 1, 100 of 100 gives 0. With
  // hideWhenFull off the alpha is left as it was.
  if (hideWhenFull && sliderGroup) sliderGroup->SetAlpha(current < max ? 1.0f : 0.0f);
}

void HpCanvas::SetName(const std::string& text) {
  if (name) name->SetText(text);
}

void HpCanvas::FlashDamage() { Flash().Forget(); }

Engine::Task<> HpCanvas::Flash() {
  // Only locals after the wait: the panel may be gone by then.
  Engine::Ref<Engine::UI::Image> fill = fillImage;
  // The stored colour, not the current one: a second hit within 200 ms finds the fill already dark
  // red and would otherwise restore that.
  const Engine::Color restore = _defaultFillColor;
  if (!fill) co_return;
  fill->SetColor(kFlashColor);
  auto wait = Engine::Tasks::Delay(kFlashMilliseconds);
  co_await wait;
  if (fill) fill->SetColor(restore);
}

}  // namespace Game::Scripts::UI
