#pragma once
// IGameFactory: creates the player's networked character ("Prefabs/Character") with its
// services injected and registers it with the character registry; CreateCamera makes the
// camera rig "Prefabs/[Cameras]" and points it at a character. Both tasks end with the
// character, or fail with the asset provider's error (a missing template names its path).
#include "engine/core/MathTypes.h"
#include "engine/task/Task.h"

namespace Game::Scripts::Level {
class Character;
}

namespace Game::Scripts::Infrastructure::Factories::Game {

class IGameFactory {
 public:
  virtual ~IGameFactory() = default;
  virtual Engine::Task<::Game::Scripts::Level::Character*> CreateCharacter(Engine::Vector3 at) = 0;
  virtual Engine::Task<::Game::Scripts::Level::Character*> CreateCamera(
      Engine::Vector3 at, ::Game::Scripts::Level::Character* character) = 0;
};

}  // namespace Game::Scripts::Infrastructure::Factories::Game
