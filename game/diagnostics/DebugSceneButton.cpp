/*
 * Labels a button with its scene's name and loads that scene on a click. The one _scene value
 * decides the object name, the label and the target, so they cannot disagree once ShowName has
 * run.
 */
#include "game/diagnostics/DebugSceneButton.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/game/SceneLoader.h"
#include "game/diagnostics/DebugLabels.h"

namespace DevTools::DebugScene {

const bool DebugSceneButton::registered = Engine::TypeBuilder<DebugSceneButton>("DebugSceneButton")
                                              .Base<ORBEX::PointerClickBase>()
                                              .Field("_scene", &DebugSceneButton::_scene)
                                              .Field("_label", &DebugSceneButton::_label)
                                              .Done();

void DebugSceneButton::SetUp(ORBEX::Scenes scene, Engine::UI::Text* label) {
  _scene = scene;
  _label = label;
  ShowName();
}

void DebugSceneButton::Awake() {
  // This override replaces the base version, so the base set-up happens only through this call.
  PointerClickBase::Awake();
  ShowName();
}

void DebugSceneButton::ShowName() {
  const std::string name = ORBEX::SceneName(_scene);
  GetGameObject()->SetName(name);
  if (auto* label = _label.Get()) label->SetText(SplitWords(name));
}

// The event data is not read, so code may call Click without any.
void DebugSceneButton::Click(Engine::UI::PointerEventData*) { ORBEX::SceneLoader::SwitchToScene(_scene, -1); }

}  // namespace DevTools::DebugScene
