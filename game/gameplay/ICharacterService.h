#pragma once
// ICharacterService: the registry of the local player's character, its respawn pose and the
// death-to-respawn sequence. The character factory registers each character it makes.
#include "engine/core/Delegate.h"
#include "engine/core/MathTypes.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace Game::Scripts::Level {
class Character;
}

namespace Game::Scripts::Infrastructure {

class ICharacterService {
 public:
  virtual ~ICharacterService() = default;
  // The registered character; null before the first registration and after its scene went.
  virtual Level::Character* Character() = 0;
  virtual Engine::Vector3 LastSpawnPos() = 0;
  virtual void SetLastSpawnPos(Engine::Vector3 position) = 0;
  // Ends with the character once one is registered; a cancelled token fails the wait.
  virtual Engine::Task<Level::Character*> WaitForCharacter(Engine::CancellationToken token) = 0;
  virtual void Register(Level::Character* character, Engine::Vector3 spawnPos, Engine::Quaternion spawnRot) = 0;
  virtual void RespawnOnPoint(Engine::Vector3 newPoint) = 0;
};

}  // namespace Game::Scripts::Infrastructure
