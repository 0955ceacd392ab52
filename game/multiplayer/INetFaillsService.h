#pragma once
// INetFaillsService: failed joins and creates of rooms, with the networking service's text.
#include <string>

#include "engine/core/Delegate.h"

namespace Game::Scripts::CustomNet {

class INetFaillsService {
 public:
  using FailHandler = Engine::Delegate<void(const std::string& message)>;

  virtual ~INetFaillsService() = default;
  virtual void AddOnFailJoinRoom(FailHandler handler) = 0;
  virtual void RemoveOnFailJoinRoom(const FailHandler& handler) = 0;
  virtual void AddOnFailCreateRoom(FailHandler handler) = 0;
  virtual void RemoveOnFailCreateRoom(const FailHandler& handler) = 0;
};

}  // namespace Game::Scripts::CustomNet
