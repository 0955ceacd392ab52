#pragma once
// Why the server refused a create or join request. Sent on the wire as its number; the
// client reports it with the message text below.
#include <cstdint>
#include <string>

namespace Engine::Net {

enum class ErrorCode : std::int32_t {
  InvalidOperation = 1,  // not allowed in the client's state (not in the lobby, already in a room)
  InvalidArguments = 2,  // a name, option or property out of range
  RoomNameExists = 3,
  RoomFull = 4,
  RoomClosed = 5,
  RoomNotFound = 6,
  WrongPassword = 7,
  TooManyPasswordTries = 8,  // throttled: too many wrong passwords from this address
  NoRandomMatchFound = 9,
  MaxRoomsReached = 10,
  RejoinNotFound = 11,  // no inactive player of this client in the room
  AlreadyActive = 12,   // the client's player is still active in the room
  Throttled = 13,       // too many locked rooms made by this client lately, or the server is busy hashing
};

const char* ErrorCodeName(ErrorCode code);
bool TryParseErrorCode(std::int64_t value, ErrorCode& out);
// The message the client reports with the code.
std::string ErrorCodeMessage(ErrorCode code);

}  // namespace Engine::Net
