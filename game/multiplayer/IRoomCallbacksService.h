/*
 * Join, create and exit are each announced through a delegate without arguments, so a listener
 * learns that it happened but not in which room.
 */
#pragma once
// IRoomCallbacksService: the room events the menus listen to.
#include "engine/core/Delegate.h"

namespace Game::Scripts::CustomNet {

class IRoomCallbacksService {
 public:
  using RoomHandler = Engine::Delegate<void()>;

  virtual ~IRoomCallbacksService() = default;
  virtual void AddOnSuccessfulJoinRoom(RoomHandler handler) = 0;
  // Removal takes the handler itself, so a listener keeps what it added.
  virtual void RemoveOnSuccessfulJoinRoom(const RoomHandler& handler) = 0;
  virtual void AddOnSuccessfulCreateRoom(RoomHandler handler) = 0;
  virtual void RemoveOnSuccessfulCreateRoom(const RoomHandler& handler) = 0;
  virtual void AddOnExitRoom(RoomHandler handler) = 0;
  virtual void RemoveOnExitRoom(const RoomHandler& handler) = 0;
};

}  // namespace Game::Scripts::CustomNet
