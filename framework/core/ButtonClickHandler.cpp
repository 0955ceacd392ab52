/*
 * Connects a component to the button on its own object from Awake until OnDestroy, and registers
 * the type with its `center_pivot` field.
 */
#include "framework/core/ButtonClickHandler.h"

#include "engine/anim/Animator.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/RectTransformUtils.h"

namespace ORBEX {

const bool ButtonClickHandler::registered = Engine::TypeBuilder<ButtonClickHandler>("ButtonClickHandler")
                                                .Base<Engine::Behaviour>()
                                                .Field("center_pivot", &ButtonClickHandler::center_pivot)
                                                .Done();

void ButtonClickHandler::Awake() {
  rectTransform = GetComponent<Engine::UI::RectTransform>();
  button = GetComponent<Engine::UI::Button>();
  // A missing button is allowed: the component then gets no clicks, and OnDestroy skips the
  // removal.
  if (button) button->OnClick().Add({this, &ButtonClickHandler::OnButtonClick});
  if (auto* animator = GetComponent<Engine::Animator>())
    animator->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
  if (center_pivot) RectTransformUtils::CenterPivot(rectTransform.Get());
}

void ButtonClickHandler::OnDestroy() {
  // The subscription holds `this`, so it must be removed before the component is gone.
  if (button) button->OnClick().RemoveTarget(this);
}

}  // namespace ORBEX
