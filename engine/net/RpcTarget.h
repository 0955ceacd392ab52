#pragma once
// Who a remote procedure call runs on. The caller runs its own share at once; the server
// relays the rest.
namespace Engine::Net {

enum class RpcTarget { All = 0, Others = 1, MasterClient = 2, Player = 3 };

}  // namespace Engine::Net
