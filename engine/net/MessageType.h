#pragma once
// The kinds of message on the wire. Every packet is one byte of protocol version followed by
// a msgpack array whose first item is the message type and whose other items are its fields,
// in the order given beside each type. A reliable message larger than kMaxFragmentBytes
// travels in fragments (MessageFragments.h), which are not messages of their own.
#include <cstdint>

namespace Engine::Net {

enum class MessageType : std::uint8_t {
  // client to server
  Hello = 1,                // nickname, app version, rejoin token
  JoinLobby = 2,            // -
  CreateRoom = 3,           // name, options table, password, own player properties
  JoinRoom = 4,             // name, password, rejoin, own player properties
  JoinRandomRoom = 5,       // own player properties
  LeaveRoom = 6,            // become inactive
  SetProperties = 7,        // actor (0: the room), changes
  Rpc = 8,                  // view id, method, target, target actor, buffered, arguments
  Instantiate = 9,          // view id, resource path, position [3], rotation [4], data
  Destroy = 10,             // view id
  ViewUpdates = 11,         // [[view id, bytes], ...]  (unreliable channel)
  SetMasterClient = 12,     // actor
  ConnectionSettings = 13,  // disconnect time-out ms, send rate per s

  // server to client
  Welcome = 64,            // -
  JoinedLobby = 65,        // -
  RoomList = 66,           // list number, page, page count, [[name, players, max players, open, lobby properties], ...]
  RoomCreated = 67,        // -
  JoinedRoom = 68,         // room snapshot: name, properties, max, open, visible, master, own actor, players, events
  OperationFailed = 69,    // operation (message type), code, text
  LeftRoom = 70,           // -
  PlayerJoined = 71,       // actor, nickname, properties, rejoined
  PlayerLeft = 72,         // actor, became inactive
  PropertiesChanged = 73,  // actor (0: the room), changes, sender
  RpcEvent = 74,           // sender, view id, method, arguments
  InstantiateEvent = 75,   // owner, view id, resource path, position, rotation, data
  DestroyEvent = 76,       // view id
  ViewUpdateEvents = 77,   // sender, [[view id, bytes], ...]  (unreliable channel)
  MasterChanged = 78,      // actor
};

bool IsClientMessage(MessageType type);
bool IsServerMessage(MessageType type);
const char* MessageTypeName(MessageType type);

}  // namespace Engine::Net
