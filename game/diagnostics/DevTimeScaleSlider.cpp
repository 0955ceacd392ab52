/*
 * Maps slider values to the engine's time scale, one unit being _steep, and mirrors the scale in a
 * label. OnEnable sets range, position and label from the current scale before it subscribes;
 * after that OnValueChanged writes scale and label, while Update polls the pause state. The scale
 * is read only in OnEnable, so a change made elsewhere shows on the slider after the next enable.
 */
#include "game/diagnostics/DevTimeScaleSlider.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/PauseManager.h"

namespace DevTools {

const bool DevTimeScaleSlider::registered = Engine::TypeBuilder<DevTimeScaleSlider>("DevTimeScaleSlider")
                                                .Base<Engine::Behaviour>()
                                                .Field("_slider", &DevTimeScaleSlider::_slider)
                                                .Field("_text", &DevTimeScaleSlider::_text)
                                                .Field("_blocker", &DevTimeScaleSlider::_blocker)
                                                .Field("_steep", &DevTimeScaleSlider::_steep)
                                                .Field("_maxTimeScale", &DevTimeScaleSlider::_maxTimeScale)
                                                .Done();

int DevTimeScaleSlider::MaxSteps() const {
  // The defaults give 3 / 0.25 = 12. A step of zero or less gives 0 without dividing.
  return _steep > 0 ? static_cast<int>(std::nearbyint(_maxTimeScale / _steep)) : 0;
}

std::string DevTimeScaleSlider::ScaleText(float scale) {
  // The small addend keeps a product that lands just under a whole hundredth from being cut one
  // too low. 1.256 becomes 125.6, then 125, then 1.25.
  const double cut = std::trunc(static_cast<double>(scale) * 100.0 + 1e-6) / 100.0;
  return fmt::format("{}", cut);
}

void DevTimeScaleSlider::SetUp(Engine::UI::Slider* slider, Engine::UI::Text* text, Engine::GameObject* blocker) {
  const bool wasEnabled = IsActiveAndEnabled();
  // OnDisable removes the handler from whatever _slider holds, so it has to run before the
  // reference is replaced.
  if (wasEnabled) OnDisable();
  _slider = slider;
  _text = text;
  _blocker = blocker;
  if (wasEnabled) OnEnable();
}

void DevTimeScaleSlider::OnEnable() {
  if (!_slider) return;
  _slider->SetMaxValue(static_cast<float>(MaxSteps()));
  _slider->SetValueWithoutNotify(_steep > 0 ? Engine::Time::TimeScale() / _steep : 0);
  if (_text) _text->SetText(ScaleText(Engine::Time::TimeScale()));
  _handler = _slider->OnValueChanged().Add(Engine::Delegate<void(float)>(this, &DevTimeScaleSlider::OnValueChanged));
}

void DevTimeScaleSlider::OnDisable() {
  if (_slider) _slider->OnValueChanged().Remove(_handler);
}

void DevTimeScaleSlider::OnValueChanged(float value) {
  const float scale = _steep * value;
  Engine::Time::SetTimeScale(scale);
  if (_text) _text->SetText(ScaleText(scale));
}

void DevTimeScaleSlider::Update() {
  const bool paused = ORBEX::PauseManager::IsPaused();
  if (_slider) _slider->SetInteractable(!paused);
  if (_blocker && _blocker->ActiveSelf() != paused) _blocker->SetActive(paused);
}

}  // namespace DevTools
