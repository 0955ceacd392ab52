#include "engine/di/ProjectContext.h"

#include "engine/scene/SceneManager.h"

namespace Engine {

ProjectContext::ProjectContext() : _runtime(Runtime::Current()) {}

ProjectContext::~ProjectContext() {
  if (_tickHandler) _runtime.RemoveStageHandler(_tickHandler);
  _container.Dispose();
}

void ProjectContext::Build() {
  if (_container.IsBuilt()) {
    Log::Warning("ProjectContext: the project container is already built");
    return;
  }
  _container.Build();
  // Objects of every scene loaded from now on get their services before they awake.
  SceneManager::SceneBuilt().Add([this](Scene* scene) { _container.InjectScene(scene); });
  _tickHandler = _runtime.AddStageHandler(FrameOrder::kServiceTicks, [this] { _container.Tick(); });
}

}  // namespace Engine
