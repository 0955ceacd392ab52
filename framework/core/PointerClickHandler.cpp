/*
 * Passes each click to the subscribers in `_click`, along with the event data, which is null when
 * Click is called without any.
 */
#include "framework/core/PointerClickHandler.h"

#include "engine/scene/TypeRegistry.h"

namespace ORBEX {

const bool PointerClickHandler::registered =
    Engine::TypeBuilder<PointerClickHandler>("PointerClickHandler").Base<PointerClickBase>().Done();

PointerClickHandler* PointerClickHandler::OnClick(ClickAction click) {
  _click.Add(std::move(click));
  return this;
}

void PointerClickHandler::Click(Engine::UI::PointerEventData* eventData) {
  if (_click.Count() > 0) _click.Invoke(eventData);
}

}  // namespace ORBEX
