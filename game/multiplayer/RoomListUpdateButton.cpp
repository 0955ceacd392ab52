/*
 * Passes a click on its button to the rooms service as an urgent list request. The service comes
 * in through Construct, and a click without one does nothing.
 */
#include "game/multiplayer/RoomListUpdateButton.h"

#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "game/multiplayer/NetServicesProvider.h"

namespace Game::Scripts::Menu::RoomsSelection::Extras {

// The && registers Construct for injection only once the type itself has registered.
const bool RoomListUpdateButton::registered = Engine::TypeBuilder<RoomListUpdateButton>("RoomListUpdateButton")
                                                  .Base<Engine::Behaviour>()
                                                  .Field("button", &RoomListUpdateButton::button)
                                                  .Done() &&
                                              Engine::InjectionRegistry::Register(&RoomListUpdateButton::Construct);

void RoomListUpdateButton::Construct(std::shared_ptr<CustomNet::NetServicesProvider> netServicesProvider) {
  _netServicesProvider = std::move(netServicesProvider);
}

void RoomListUpdateButton::Awake() {
  if (button) button->OnClick().Add({this, &RoomListUpdateButton::Click});
}

// The listener was added with this component as its target, so it must go before the component
// does, as the button is a separate object.
void RoomListUpdateButton::OnDestroy() {
  if (button) button->OnClick().RemoveTarget(this);
}

void RoomListUpdateButton::Click() {
  if (_netServicesProvider) _netServicesProvider->OnUrgentRoomListUpdate();
}

}  // namespace Game::Scripts::Menu::RoomsSelection::Extras
