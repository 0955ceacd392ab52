/*
 * Routes left clicks and submits through Press, so both obey its rules; code listeners run before
 * bound calls, and only accepted submits are consumed.
 */
#include "engine/ui/Button.h"

namespace Engine::UI {

bool Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return false;
  _onClick.Invoke();
  _onClickBound.Invoke();
  return true;
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData& eventData) {
  if (Press()) eventData.Use();
}

}  // namespace Engine::UI
