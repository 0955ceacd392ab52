/*
 * Fills one row from a room and reports a click on its join button together with that room. Init
 * keeps its own copy, so the row can raise OnTryJoin later without the list it was filled from.
 */
#include "game/multiplayer/RoomItem.h"

#include <string>

#include "engine/scene/TypeRegistry.h"
#include "game/multiplayer/NetExtensions.h"

namespace Game::Scripts::Menu::RoomsSelection::Extras {

const bool RoomItem::registered = Engine::TypeBuilder<RoomItem>("RoomItem")
                                      .Base<Engine::Behaviour>()
                                      .Field("joinButton", &RoomItem::joinButton)
                                      .Field("nameLabel", &RoomItem::nameLabel)
                                      .Field("playersLabel", &RoomItem::playersLabel)
                                      .Field("lockMark", &RoomItem::lockMark)
                                      .Done();

// The button leads to TryJoin, which sends whatever room the last Init stored.
void RoomItem::Awake() {
  if (joinButton) joinButton->OnClick().Add({this, &RoomItem::TryJoin});
}

void RoomItem::OnDestroy() {
  if (joinButton) joinButton->OnClick().RemoveTarget(this);
}

// May be called again to reuse the row, as every part is overwritten. One player in a room for two
// reads "1/2".
void RoomItem::Init(const Engine::Net::RoomInfo& room) {
  _room = room;
  GetGameObject()->SetName(room.Name);  // a row is found by its room, in logs and scenarios
  if (nameLabel) nameLabel->SetText(room.Name);
  if (playersLabel) playersLabel->SetText(std::to_string(room.PlayerCount) + "/" + std::to_string(room.MaxPlayers));
  if (lockMark) lockMark->SetActive(CustomNet::Extensions::NetExtensions::IsLocked(room));
}

}  // namespace Game::Scripts::Menu::RoomsSelection::Extras
