#pragma once
// CharacterService: the run-long registry of the local player's character, its respawn pose
// and the death-to-respawn sequence.
//
// The character factory registers each character with its spawn pose; the registry then
// answers the character's death: the die window is shown (made on the first death and kept
// while its scene lives), and after kDieMilliseconds of game time (a pause holds it) the
// character is back at LastSpawnPos with the spawn rotation, at full health, and the window is
// hidden. A die window that cannot be made is logged and the respawn comes all the same, so a
// dead character is never left without control.
//
// The character and the window go with their scene: Character() then reads as null and
// WaitForCharacter waits again for the next registration. A respawn due for a character that
// is gone or was replaced meanwhile does nothing.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/gameplay/ICharacterService.h"
#include "game/shell/IUiFactory.h"

// Declared only: a window's header brings the scene's field codecs, whose Json clashes with the
// progress store's in the composition root that binds this service.
namespace Game::Scripts::Character {
class CharacterStateMachine;
}
namespace Game::Scripts::UI {
class DiePanel;
}

namespace Game::Scripts::Infrastructure {

class CharacterService final : public ICharacterService {
 public:
  using CharacterStateMachine = ::Game::Scripts::Character::CharacterStateMachine;
  static constexpr int kDieMilliseconds = 3000;  // of game time, from the death to the respawn

  explicit CharacterService(std::shared_ptr<Factories::IUiFactory> uiFactory);
  ~CharacterService() override;

  Level::Character* Character() override { return _character.Get(); }
  Engine::Vector3 LastSpawnPos() override { return _lastSpawnPos; }
  void SetLastSpawnPos(Engine::Vector3 position) override { _lastSpawnPos = position; }
  Engine::Task<Level::Character*> WaitForCharacter(Engine::CancellationToken token) override;
  void Register(Level::Character* character, Engine::Vector3 spawnPos, Engine::Quaternion spawnRot) override;
  // Puts the character at the point with the spawn rotation; LastSpawnPos and the window stay.
  void RespawnOnPoint(Engine::Vector3 newPoint) override;
  // Puts the character at LastSpawnPos and hides the die window.
  void Respawn();

  UI::DiePanel* Panel() const { return _panel.Get(); }

 private:
  void OnCharacterDeath();
  Engine::Task<> DeathToRespawn(Engine::Ref<CharacterStateMachine> died);
  void Unsubscribe();

  std::shared_ptr<Factories::IUiFactory> _uiFactory;
  Engine::Ref<Level::Character> _character;
  Engine::Ref<CharacterStateMachine> _stateMachine;
  Engine::Vector3 _lastSpawnPos{};
  Engine::Quaternion _lastSpawnRot = Engine::IdentityRotation();
  Engine::Ref<UI::DiePanel> _panel;
};

}  // namespace Game::Scripts::Infrastructure
