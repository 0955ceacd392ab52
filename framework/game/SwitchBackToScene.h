#pragma once
// SwitchBackToScene: the back key (Escape, the phone's back button) switches to a scene while
// this component is enabled: sceneName when it names one, else target_scene. The key listener
// ignores the key while a transition runs.
#include <string>

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"
#include "framework/game/Scenes.h"

namespace ORBEX::SceneManagement {

class SwitchBackToScene : public Engine::Behaviour {
 public:
  std::string sceneName;
  Scenes target_scene = Scenes::None;

  void Action();

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ProcessKey(Engine::KeyCode key);
};

}  // namespace ORBEX::SceneManagement
