#pragma once
// NetworkSession: the run's network client, for the code that needs it and is not handed
// it: the host that makes the client sets it before the game's services are built, and
// clears it before the client goes. Null while no client is set (unit tests, tools).
#include "engine/core/Runtime.h"

namespace Engine::Net {

class NetworkClient;

class NetworkSession : public RuntimeSystem {
 public:
  static NetworkSession& Current() { return Runtime::Current().GetSystem<NetworkSession>(); }
  // Null when there is no runtime either.
  static NetworkClient* CurrentClient() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? runtime->GetSystem<NetworkSession>().Client() : nullptr;
  }

  void Use(NetworkClient* client) { _client = client; }
  NetworkClient* Client() const { return _client; }

 private:
  NetworkClient* _client = nullptr;
};

}  // namespace Engine::Net
