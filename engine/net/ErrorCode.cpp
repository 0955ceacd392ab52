/*
 * Turns refusal codes into names and readable messages, and checks a received number before it
 * becomes a code. The switches have no default, so values outside the enum fall to the text after
 * them; a new code needs a case in both switches and a look at the range check.
 */
#include "engine/net/ErrorCode.h"

namespace Engine::Net {

const char* ErrorCodeName(ErrorCode code) {
  switch (code) {
    case ErrorCode::InvalidOperation: return "InvalidOperation";
    case ErrorCode::InvalidArguments: return "InvalidArguments";
    case ErrorCode::RoomNameExists: return "RoomNameExists";
    case ErrorCode::RoomFull: return "RoomFull";
    case ErrorCode::RoomClosed: return "RoomClosed";
    case ErrorCode::RoomNotFound: return "RoomNotFound";
    case ErrorCode::WrongPassword: return "WrongPassword";
    case ErrorCode::TooManyPasswordTries: return "TooManyPasswordTries";
    case ErrorCode::NoRandomMatchFound: return "NoRandomMatchFound";
    case ErrorCode::MaxRoomsReached: return "MaxRoomsReached";
    case ErrorCode::RejoinNotFound: return "RejoinNotFound";
    case ErrorCode::AlreadyActive: return "AlreadyActive";
    case ErrorCode::Throttled: return "Throttled";
  }
  return "Unknown";
}

bool TryParseErrorCode(std::int64_t value, ErrorCode& out) {
  // The range test works because the codes run from 1 to 13 without gaps; a code added after
  // Throttled must become the new upper bound. It compares in 64 bits before narrowing: 4294967297
  // would otherwise wrap to 1 and pass as InvalidOperation.
  if (value < static_cast<std::int64_t>(ErrorCode::InvalidOperation) ||
      value > static_cast<std::int64_t>(ErrorCode::Throttled))
    return false;
  // Written only on success, so a refused number leaves the caller's value as it was.
  out = static_cast<ErrorCode>(value);
  return true;
}

std::string ErrorCodeMessage(ErrorCode code) {
  switch (code) {
    case ErrorCode::InvalidOperation: return "Operation not allowed now";
    case ErrorCode::InvalidArguments: return "Invalid arguments";
    case ErrorCode::RoomNameExists: return "A room with this name already exists";
    case ErrorCode::RoomFull: return "Room is full";
    case ErrorCode::RoomClosed: return "Room is closed";
    case ErrorCode::RoomNotFound: return "Room does not exist";
    case ErrorCode::WrongPassword: return "Wrong password";
    case ErrorCode::TooManyPasswordTries: return "Too many password tries, wait a moment";
    case ErrorCode::NoRandomMatchFound: return "No open room found";
    case ErrorCode::MaxRoomsReached: return "Server has no room left";
    case ErrorCode::RejoinNotFound: return "No place to rejoin in this room";
    case ErrorCode::AlreadyActive: return "Already in this room";
    case ErrorCode::Throttled: return "Too many requests, wait a moment";
  }
  return "Unknown error";
}

}  // namespace Engine::Net
