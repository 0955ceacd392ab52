/*
 * Reports a leftover object as an error that names the object, the current scene and the
 * registered comment text, then switches off the whole game object rather than this component
 * alone.
 */
#include "framework/core/ObsoletedPrefabComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/SceneLoaderBase.h"

namespace ORBEX::Utility {

void ObsoletedPrefabComponent::Start() {
  Engine::Log::Error("Game object " + GetGameObject()->Name() + " on scene " +
                     SceneManagement::SceneLoaderBase::GetCurrentSceneName() + " are obsoleted: " + comment);
  // Comes after the error, so the report is written before deactivation can set off other code.
  GetGameObject()->SetActive(false);
}

const bool ObsoletedPrefabComponent::registered = Engine::TypeBuilder<ObsoletedPrefabComponent>(
                                                      "ObsoletedPrefabComponent")
                                                      .Base<Engine::Behaviour>()
                                                      .Field("comment", &ObsoletedPrefabComponent::comment)
                                                      .Done();

}  // namespace ORBEX::Utility
