#pragma once
// GameContext (component): the persistent object that carries the older progress store. A
// start-up hook makes it from the template "[GAME CONTEXT]" before the first scene loads and
// keeps it across scene loads; when it awakes it becomes Instance and loads its store.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shell/Save/PlayerProgressService.h"

namespace Game::Scripts::Infrastructure {

class GameContext : public Engine::Behaviour {
 public:
  static constexpr const char* PrefabPath = "[GAME CONTEXT]";

  static GameContext* Instance();
  // Makes the context from its template (the start-up hook's work).
  static void Initialize();

  Engine::Ref<Save::PlayerProgressService> PlayerProgressService;
  // The older store's record.
  std::shared_ptr<Infrastructure::PlayerProgress> PlayerProgress() const;

  static const bool registered;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Game::Scripts::Infrastructure
