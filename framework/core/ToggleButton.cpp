/*
 * Connects a component to the toggle on its own object: Awake looks up the parts and subscribes,
 * OnDestroy unsubscribes, and SetToggle changes the state through the toggle.
 */
#include "framework/core/ToggleButton.h"

#include "engine/anim/Animator.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "framework/core/RectTransformUtils.h"

namespace ORBEX {

const bool ToggleButton::registered = Engine::TypeBuilder<ToggleButton>("ToggleButton")
                                          .Base<Engine::Behaviour>()
                                          .Field("center_pivot", &ToggleButton::center_pivot)
                                          .Done();

// A derived class that overrides Awake must still call this one, or its OnValueChanged is never
// subscribed.
void ToggleButton::Awake() {
  rectTransform = GetComponent<Engine::UI::RectTransform>();
  toggle = GetComponent<Engine::UI::Toggle>();
  if (toggle) toggle->OnValueChanged().Add({this, &ToggleButton::OnValueChanged});
  if (auto* animator = GetComponent<Engine::Animator>())
    animator->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
  if (center_pivot) RectTransformUtils::CenterPivot(rectTransform.Get());
}

void ToggleButton::OnDestroy() {
  // The subscription holds this object's address, so it must go before the object does.
  if (toggle) toggle->OnValueChanged().RemoveTarget(this);
}

void ToggleButton::SetToggle(bool param) {
  if (toggle) toggle->SetIsOn(param);
}

}  // namespace ORBEX
