/*
 * Passes the clicks of the wired button on as OnButtonClick, from Awake until OnDestroy.
 */
#include "game/gameplay/InteractionButton.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::UI {

const bool InteractionButton::registered = Engine::TypeBuilder<InteractionButton>("InteractionButton")
                                               .Base<BaseCanvas>()
                                               .Field("button", &InteractionButton::button)
                                               .Done();

void InteractionButton::Awake() {
  // The button must be set before this runs, since SetButton itself subscribes nothing.
  if (button) button->OnClick().Add(Engine::Event<>::Handler(this, &InteractionButton::OnClick));
}

void InteractionButton::OnDestroy() {
  // Names the same object and method as Awake did, so that this subscription is the one removed.
  if (button) button->OnClick().Remove(Engine::Event<>::Handler(this, &InteractionButton::OnClick));
  BaseCanvas::OnDestroy();
}

}  // namespace Game::Scripts::UI
