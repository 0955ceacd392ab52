#pragma once
// NetExtensions: the room password's property, the shortest room names and passwords the game
// sends, the lock test of a listed room and the room log.
//
// The room server keeps a room's password (hashed) and checks it on every join; the lobby
// lists a locked room only with a marker under the password property. So the lock test says
// whether a room asks for a password and never what it is, and no log line holds one.
#include <string>

#include "engine/net/NetworkRoom.h"
#include "engine/net/RoomInfo.h"

namespace Game::Scripts::CustomNet::Extensions {

class NetExtensions {
 public:
  static constexpr int MIN_ROOM_NAME_LENGTH = 3;  // characters
  static constexpr int MIN_PASSWORD_LENGTH = 4;   // characters
  static constexpr const char* ROOM_PASSWORD_PROPERTY_NAME = "pass";

  // Whether a listed room asks for a password: its password property holds non-empty text.
  // Logs the room, then "NO LOCK!" when it has no such property, else
  // "TRY CHEK ROOM LOCKING: True" or "... False".
  static bool IsLocked(const Engine::Net::RoomInfo& room);
  // One information line describing the room, its password property left out.
  static void LogProperties(const Engine::Net::RoomInfo& room);
  static void LogProperties(const Engine::Net::NetworkRoom& room);
  // The text a room log line is made of (what LogProperties writes).
  static std::string Describe(const std::string& name, int maxPlayers, int playerCount,
                              const Engine::Net::PropertyTable& customProperties);
  // Counted in characters (UTF-8 code points), as a player types them.
  static bool IsLongEnoughRoomName(const std::string& name);
  static int CharacterCount(const std::string& text);
};

}  // namespace Game::Scripts::CustomNet::Extensions
