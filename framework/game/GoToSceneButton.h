#pragma once
// GoToSceneButton: a click on its object switches to a scene: safeTarget when it names one,
// else the target member. It can also reset the analytics game mode first.
#include <string>

#include "framework/core/PointerClickBase.h"
#include "framework/game/Scenes.h"

namespace ORBEX::SceneManagement {

class GoToSceneButton : public PointerClickBase {
 public:
  std::string safeTarget;
  bool resetGameMode = false;
  Scenes target = Scenes::None;

  void Click(Engine::UI::PointerEventData* eventData = nullptr) override;

  static const bool registered;
};

}  // namespace ORBEX::SceneManagement
