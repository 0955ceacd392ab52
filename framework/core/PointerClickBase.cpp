/*
 * Filters pointer clicks for its subclasses: Awake looks up the control once, and OnPointerClick
 * asks it at each click before calling Click.
 */
#include "framework/core/PointerClickBase.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Selectable.h"

namespace ORBEX {

const bool PointerClickBase::registered =
    Engine::TypeBuilder<PointerClickBase>("PointerClickBase").Base<Engine::Behaviour>().Done();

void PointerClickBase::Awake() { selectable = GetComponent<Engine::UI::Selectable>(); }

void PointerClickBase::OnPointerClick(Engine::UI::PointerEventData& eventData) {
  if (selectable && !selectable->IsInteractable()) return;
  Click(&eventData);
}

}  // namespace ORBEX
