#pragma once
// DebugSceneButton: a button of the debug scene that switches to its scene through the game's
// scene facade. It wakes named after its scene, its label showing the name with the words split.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/PointerClickBase.h"
#include "framework/game/Scenes.h"

namespace DevTools::DebugScene {

class DebugSceneButton final : public ORBEX::PointerClickBase {
 public:
  void Click(Engine::UI::PointerEventData* eventData = nullptr) override;

  ORBEX::Scenes Scene() const { return _scene; }
  void SetUp(ORBEX::Scenes scene, Engine::UI::Text* label);

  static const bool registered;

 protected:
  void Awake() override;

 private:
  void ShowName();

  ORBEX::Scenes _scene = ORBEX::Scenes::MainMenu;
  Engine::Ref<Engine::UI::Text> _label;
};

}  // namespace DevTools::DebugScene
