#pragma once
// RoomsList: the shown rows of the room list over the last list the service pushed. Rows are
// made from the row template on demand and reused: hidden rows go back to the pool.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/net/RoomInfo.h"
#include "engine/ui/ScrollRect.h"
#include "game/multiplayer/RoomItem.h"

namespace Game::Scripts::Menu::RoomsSelection::Extras {

class RoomsList {
 public:
  RoomsList(Engine::Ref<RoomItem> rowTemplate, Engine::Ref<Engine::Transform> rowsHolder,
            Engine::Ref<Engine::UI::ScrollRect> scroller);
  ~RoomsList();
  RoomsList(const RoomsList&) = delete;
  RoomsList& operator=(const RoomsList&) = delete;

  void UpdateRoomsList(const std::vector<Engine::Net::RoomInfo>& rooms) { _cachedRooms = rooms; }
  // Every cached room for empty input, else those whose name holds the input, ignoring case.
  void SearchRooms(const std::string& input);
  void HideAllRooms();

  const std::vector<Engine::Net::RoomInfo>& CachedRooms() const { return _cachedRooms; }
  const std::vector<Engine::Ref<RoomItem>>& ActiveRooms() const { return _activeRooms; }
  std::size_t PooledRooms() const { return _roomsPool.size(); }
  Engine::Event<const Engine::Net::RoomInfo&>& OnTryJoinRoom() { return _onTryJoinRoom; }

 private:
  void ShowRooms(const std::vector<const Engine::Net::RoomInfo*>& rooms);
  RoomItem* TakeRow();
  void RowPressed(const Engine::Net::RoomInfo& room) { _onTryJoinRoom.Invoke(room); }

  Engine::Ref<RoomItem> _template;
  Engine::Ref<Engine::Transform> _rowsHolder;
  Engine::Ref<Engine::UI::ScrollRect> _scroller;
  std::vector<Engine::Ref<RoomItem>> _roomsPool;
  std::vector<Engine::Ref<RoomItem>> _activeRooms;
  std::vector<Engine::Net::RoomInfo> _cachedRooms;
  Engine::Event<const Engine::Net::RoomInfo&> _onTryJoinRoom;
};

}  // namespace Game::Scripts::Menu::RoomsSelection::Extras
