/*
 * Ties a component's enabled state to its subscription for load progress.
 */
#include "framework/core/LoadProgressListener.h"

#include "engine/scene/TypeRegistry.h"

namespace ORBEX::SceneManagement {

// Initialising this static runs the builder, so the type is registered without an explicit call.
const bool LoadProgressListener::registered =
    Engine::TypeBuilder<LoadProgressListener>("LoadProgressListener").Base<Engine::Behaviour>().Done();

void LoadProgressListener::OnEnable() {
  // The reset comes before the subscription, so it cannot wipe a value that a report has shown.
  ResetDisplay();
  SceneLoaderBase::AddLoadProgressHandler(Handler());
}

void LoadProgressListener::OnDisable() { SceneLoaderBase::RemoveLoadProgressHandler(Handler()); }

SceneLoaderBase::ProgressHandler LoadProgressListener::Handler() {
  return {this, &LoadProgressListener::OnLoadProgress};
}

}  // namespace ORBEX::SceneManagement
