/*
 * Maps each connection state to its enumerator's spelling. The switch has no default, so a value
 * outside the enumeration reaches the final "Unknown"; the results are string literals, which
 * callers may keep and must not free.
 */
#include "engine/net/NetworkClientState.h"

namespace Engine::Net {

const char* NetworkClientStateName(NetworkClientState state) {
  switch (state) {
    case NetworkClientState::Disconnected: return "Disconnected";
    case NetworkClientState::Connecting: return "Connecting";
    case NetworkClientState::ConnectedToMaster: return "ConnectedToMaster";
    case NetworkClientState::JoiningLobby: return "JoiningLobby";
    case NetworkClientState::InLobby: return "InLobby";
    case NetworkClientState::Joining: return "Joining";
    case NetworkClientState::InRoom: return "InRoom";
    case NetworkClientState::Leaving: return "Leaving";
    case NetworkClientState::Disconnecting: return "Disconnecting";
  }
  return "Unknown";
}

}  // namespace Engine::Net
