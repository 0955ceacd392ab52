#pragma once
// LocalCharacter: how the level tells this device's own character among the objects that touch
// it. Hazards, pickups and stages act for the local player alone: other players' copies move
// through the same volumes on every device, are moved by the network and answered by their own
// devices, and acting on them here would hurt, pay or respawn for someone else's run.
namespace Engine {
class GameObject;
}

namespace Game::Scripts::Level {

class Character;

class LocalCharacter {
 public:
  // The object is on the layer named "Character".
  static bool OnCharacterLayer(const Engine::GameObject* object);
  // Outside a room (no view, or a view no client holds) the only character is the player's own;
  // in a room it is the one whose view this client owns.
  static bool IsLocalPlayers(const Character& character);
  // The local player's character on the object or above it, once it is initialised here; null
  // for other players' copies and for anything that is no character.
  static Character* Of(const Engine::GameObject* object);
};

}  // namespace Game::Scripts::Level
