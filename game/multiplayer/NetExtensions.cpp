/*
 * Measures room names in characters, writes rooms to the log and tells whether a listed room is
 * locked. Both LogProperties overloads pass their room's fields to Describe, the one place where
 * the text is built and the password property is dropped. IsLocked logs the room before it tests
 * it, so each call writes two entries.
 */
#include "game/multiplayer/NetExtensions.h"

#include "engine/core/Log.h"

namespace Game::Scripts::CustomNet::Extensions {

// Each UTF-8 character has exactly one byte that is not of the form 10xxxxxx. "Zoé" takes four
// bytes, the last of them 0xA9, a continuation byte, so the count is 3 and the name is just long
// enough.
int NetExtensions::CharacterCount(const std::string& text) {
  int count = 0;
  for (unsigned char byte : text) count += (byte & 0xC0) != 0x80 ? 1 : 0;  // continuation bytes are no character
  return count;
}

bool NetExtensions::IsLongEnoughRoomName(const std::string& name) {
  return CharacterCount(name) >= MIN_ROOM_NAME_LENGTH;
}

std::string NetExtensions::Describe(const std::string& name, int maxPlayers, int playerCount,
                                    const Engine::Net::PropertyTable& customProperties) {
  std::string text = "[Room Created]\n- Name: " + name + "\n";
  text += "- MaxPlayers: " + std::to_string(maxPlayers) + "\n";
  text += "- PlayerCount: " + std::to_string(playerCount) + "\n";
  if (customProperties.empty()) return text + "- Custom Properties: (none)\n";
  text += "- Custom Properties:\n";
  for (const auto& [key, value] : customProperties) {
    if (key == ROOM_PASSWORD_PROPERTY_NAME) continue;  // never a password in a log
    std::string shown;
    if (!value.TryGetString(shown)) shown = value.ToString();  // text shows bare
    text += "    " + key + " = " + shown + "\n";
  }
  return text;
}

void NetExtensions::LogProperties(const Engine::Net::RoomInfo& room) {
  Engine::Log::Info(Describe(room.Name, room.MaxPlayers, room.PlayerCount, room.CustomProperties));
}

void NetExtensions::LogProperties(const Engine::Net::NetworkRoom& room) {
  Engine::Log::Info(Describe(room.Name, room.MaxPlayers, room.PlayerCount(), room.CustomProperties));
}

bool NetExtensions::IsLocked(const Engine::Net::RoomInfo& room) {
  LogProperties(room);
  auto it = room.CustomProperties.find(ROOM_PASSWORD_PROPERTY_NAME);
  if (it == room.CustomProperties.end()) {
    Engine::Log::Info("NO LOCK!");
    return false;
  }
  std::string marker;
  // A value that is not text counts as unlocked, the same as empty text.
  const bool locked = it->second.TryGetString(marker) && !marker.empty();
  Engine::Log::Info(std::string("TRY CHEK ROOM LOCKING: ") + (locked ? "True" : "False"));
  return locked;
}

}  // namespace Game::Scripts::CustomNet::Extensions
