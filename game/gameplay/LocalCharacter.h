#pragma once
// LocalCharacter: how a hazard tells this device's own character among the objects that touch
// it. Only that character is initialised here; the copies of other players' characters are
// moved by the network and answered by their own devices.
namespace Engine {
class GameObject;
}

namespace Game::Scripts::Level {

class Character;

class LocalCharacter {
 public:
  // The object is on the layer named "Character".
  static bool OnCharacterLayer(const Engine::GameObject* object);
  // The initialised character on the object or above it, or null.
  static Character* Of(const Engine::GameObject* object);
};

}  // namespace Game::Scripts::Level
