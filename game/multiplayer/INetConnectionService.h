#pragma once
// INetConnectionService: connecting to the real-time networking service with the player's
// name. The answer is whether the client reports itself connected at once; the connection
// itself completes later.
#include <string>

namespace Game::Scripts::CustomNet {

class INetConnectionService {
 public:
  virtual ~INetConnectionService() = default;
  virtual bool TryConnect(const std::string& nickname) = 0;
};

}  // namespace Game::Scripts::CustomNet
