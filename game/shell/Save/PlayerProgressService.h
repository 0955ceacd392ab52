#pragma once
// PlayerProgressService (component): the older store of the player's record, under the
// preference "PlayerProgress" in the engine's JSON form. It loads once, when its game
// context is created, and writes the record back unchanged, flushing the whole preference
// store, on every change of the active scene, on focus loss and on quit; those flushes are
// also what make the live "Progress" record durable. An unreadable stored text is kept
// aside (UnreadableSave) before the store starts from a new record.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "game/shell/PlayerProgress.h"

namespace Engine {
class Scene;
}

namespace Game::Scripts::Save {

class PlayerProgressService : public Engine::Behaviour {
 public:
  static constexpr const char* PREFS_KEY = "PlayerProgress";

  void Initialize();
  void Save();

  std::shared_ptr<Infrastructure::PlayerProgress> Progress() const { return _progress; }
  void SetProgress(std::shared_ptr<Infrastructure::PlayerProgress> progress) { _progress = std::move(progress); }

  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

  static const bool registered;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnActiveSceneChanged(Engine::Scene* previous, Engine::Scene* next);

  std::shared_ptr<Infrastructure::PlayerProgress> _progress;
};

}  // namespace Game::Scripts::Save
