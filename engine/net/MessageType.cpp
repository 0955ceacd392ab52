/*
 * Sorts message types by direction and gives their names as text. The two tests compare the number
 * with the first and last type of a block, 1 to 13 for client messages and 64 to 78 for server
 * messages. MessageReader::Parse() uses both to refuse unknown types.
 */
#include "engine/net/MessageType.h"

namespace Engine::Net {

// A client type added after ConnectionSettings stays unknown to the reader until this upper bound
// moves to it. Unassigned values such as 0 and 14 fail here.
bool IsClientMessage(MessageType type) {
  auto v = static_cast<std::uint8_t>(type);
  return v >= static_cast<std::uint8_t>(MessageType::Hello) &&
         v <= static_cast<std::uint8_t>(MessageType::ConnectionSettings);
}

// The same holds for MasterChanged as the last server type; 63 and 79 are refused.
bool IsServerMessage(MessageType type) {
  auto v = static_cast<std::uint8_t>(type);
  return v >= static_cast<std::uint8_t>(MessageType::Welcome) &&
         v <= static_cast<std::uint8_t>(MessageType::MasterChanged);
}

const char* MessageTypeName(MessageType type) {
  switch (type) {
    case MessageType::Hello: return "Hello";
    case MessageType::JoinLobby: return "JoinLobby";
    case MessageType::CreateRoom: return "CreateRoom";
    case MessageType::JoinRoom: return "JoinRoom";
    case MessageType::JoinRandomRoom: return "JoinRandomRoom";
    case MessageType::LeaveRoom: return "LeaveRoom";
    case MessageType::SetProperties: return "SetProperties";
    case MessageType::Rpc: return "Rpc";
    case MessageType::Instantiate: return "Instantiate";
    case MessageType::Destroy: return "Destroy";
    case MessageType::ViewUpdates: return "ViewUpdates";
    case MessageType::SetMasterClient: return "SetMasterClient";
    case MessageType::ConnectionSettings: return "ConnectionSettings";
    case MessageType::Welcome: return "Welcome";
    case MessageType::JoinedLobby: return "JoinedLobby";
    case MessageType::RoomList: return "RoomList";
    case MessageType::RoomCreated: return "RoomCreated";
    case MessageType::JoinedRoom: return "JoinedRoom";
    case MessageType::OperationFailed: return "OperationFailed";
    case MessageType::LeftRoom: return "LeftRoom";
    case MessageType::PlayerJoined: return "PlayerJoined";
    case MessageType::PlayerLeft: return "PlayerLeft";
    case MessageType::PropertiesChanged: return "PropertiesChanged";
    case MessageType::RpcEvent: return "RpcEvent";
    case MessageType::InstantiateEvent: return "InstantiateEvent";
    case MessageType::DestroyEvent: return "DestroyEvent";
    case MessageType::ViewUpdateEvents: return "ViewUpdateEvents";
    case MessageType::MasterChanged: return "MasterChanged";
  }
  // Reached by a value outside the enum, such as 200 cast to MessageType. The switch has no
  // default, so compilers can warn when a new type lacks a case.
  return "Unknown";
}

}  // namespace Engine::Net
