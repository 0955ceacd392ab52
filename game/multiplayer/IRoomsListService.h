#pragma once
// IRoomsListService: the last room list of the lobby, pushed to listeners at most once per
// interval; none before the first delivery reads as an empty list.
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/net/RoomInfo.h"

namespace Game::Scripts::CustomNet {

class IRoomsListService {
 public:
  using RoomsHandler = Engine::Delegate<void(const std::vector<Engine::Net::RoomInfo>& rooms)>;

  virtual ~IRoomsListService() = default;
  virtual void AddOnRoomsListChange(RoomsHandler handler) = 0;
  virtual void RemoveOnRoomsListChange(const RoomsHandler& handler) = 0;
  virtual const std::vector<Engine::Net::RoomInfo>& Rooms() = 0;
};

}  // namespace Game::Scripts::CustomNet
