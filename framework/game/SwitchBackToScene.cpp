/*
 * Registers the component's two scene fields for loading by name and ties its key handler to the
 * enabled state. A press goes from KeyListener through ProcessKey to Action, which picks the
 * loader call.
 */
#include "framework/game/SwitchBackToScene.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/core/KeyListener.h"
#include "framework/game/SceneLoader.h"

namespace ORBEX::SceneManagement {

const bool SwitchBackToScene::registered = Engine::TypeBuilder<SwitchBackToScene>("SwitchBackToScene")
                                               .Base<Engine::Behaviour>()
                                               .Field("sceneName", &SwitchBackToScene::sceneName)
                                               .Field("target_scene", &SwitchBackToScene::target_scene)
                                               .Done();

void SwitchBackToScene::OnEnable() {
  // Built from the object and the method, so OnDisable can build the same handler again to remove
  // it.
  KeyListener::AddKey(Engine::KeyCode::Escape, KeyListener::Handler(this, &SwitchBackToScene::ProcessKey));
}

// The key stays watched: other listeners may still want it.
void SwitchBackToScene::OnDisable() {
  KeyListener::RemovePressHandler(KeyListener::Handler(this, &SwitchBackToScene::ProcessKey));
}

void SwitchBackToScene::ProcessKey(Engine::KeyCode key) {
  // The handler is removed without naming a key, so the key is checked here.
  if (key == Engine::KeyCode::Escape) Action();
}

void SwitchBackToScene::Action() {
  if (sceneName.empty()) SceneLoader::SwitchToScene(target_scene, -1);
  else SceneLoaderBase::SwitchToScene(sceneName, -1);
}

}  // namespace ORBEX::SceneManagement
