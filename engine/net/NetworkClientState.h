#pragma once
// The connection states of a NetworkClient, in the order a session passes through them.
namespace Engine::Net {

enum class NetworkClientState {
  Disconnected,
  Connecting,         // transport handshake and hello under way
  ConnectedToMaster,  // connected and ready: may join the lobby or a room
  JoiningLobby,
  InLobby,
  Joining,  // a create or join request awaits the answer
  InRoom,
  Leaving,
  Disconnecting,
};

const char* NetworkClientStateName(NetworkClientState state);

}  // namespace Engine::Net
