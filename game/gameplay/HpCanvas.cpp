#include "game/gameplay/HpCanvas.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::UI {

const bool HpCanvas::registered = Engine::TypeBuilder<HpCanvas>("HpCanvas")
                                      .Base<Engine::Behaviour>()
                                      .Field("name", &HpCanvas::name)
                                      .Field("slider", &HpCanvas::slider)
                                      .Field("fillImage", &HpCanvas::fillImage)
                                      .Done();

void HpCanvas::Awake() {
  if (fillImage) _defaultFillColor = fillImage->GetColor();
}

void HpCanvas::LateUpdate() {
  Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return;
  Engine::Transform* self = GetTransform();
  Engine::Transform* eye = camera->GetTransform();
  const Engine::Vector3 away = self->Position() - eye->Position();
  if (glm::dot(away, away) < 1e-8f) return;
  self->SetRotation(Engine::Rotation::LookRotation(away, eye->Up()));
}

void HpCanvas::SetParts(Engine::UI::Text* nameText, Engine::UI::Slider* hpSlider, Engine::UI::Image* fill) {
  name = nameText;
  slider = hpSlider;
  fillImage = fill;
  if (fillImage) _defaultFillColor = fillImage->GetColor();
}

void HpCanvas::SetHp(int current, int max) {
  if (max <= 0 || !slider) return;
  slider->SetMinValue(0);
  slider->SetMaxValue(static_cast<float>(max));
  slider->SetValue(static_cast<float>(std::clamp(current, 0, max)));
}

void HpCanvas::SetName(const std::string& text) {
  if (name) name->SetText(text);
}

std::string HpCanvas::NameText() const { return name ? name->GetText() : std::string(); }

void HpCanvas::FlashDamage() {
  if (!fillImage || !IsActiveAndEnabled()) return;
  StopRoutine(_flash);
  _flash = StartRoutine(Flash());
}

Engine::Routine HpCanvas::Flash() {
  fillImage->SetColor(kDamageColor);
  co_await Engine::Wait::Seconds(kFlashSeconds);
  if (fillImage) fillImage->SetColor(_defaultFillColor);
}

}  // namespace Game::Scripts::UI
