/*
 * Raises a camera's priority at Start and drops it to 0 from a timed routine, whose handle also
 * marks the preview as running.
 */
#include "game/gameplay/MapPreview.h"

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Cameras {

const bool MapPreview::registered = Engine::TypeBuilder<MapPreview>("MapPreview")
                                        .Base<Engine::Behaviour>()
                                        .Field("virtualCamera", &MapPreview::virtualCamera)
                                        .Done();

void MapPreview::Start() {
  if (virtualCamera) virtualCamera->SetPriority(kShowPriority);
  if (!_preview) _preview = StartRoutine(Preview());
}

Engine::Routine MapPreview::Preview() {
  co_await Engine::Wait::Seconds(kShowSeconds);
  // Tested again here because the reference may have become empty during the wait.
  if (virtualCamera) virtualCamera->SetPriority(0);
  _preview = {};
}

}  // namespace Game::Scripts::Cameras
