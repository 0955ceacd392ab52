/*
 * Moves the maximum anchor of its own RectTransform: a report of 0.456 gives {0.456, 1}. The
 * vertical part is written as 1 each time, so another value set there does not last.
 */
#include "framework/core/LoadingProgressRect.h"

#include "engine/scene/TypeRegistry.h"

namespace ORBEX::SceneManagement {

const bool LoadingProgressRect::registered =
    Engine::TypeBuilder<LoadingProgressRect>("LoadingProgressRect").Base<LoadProgressListener>().Done();

void LoadingProgressRect::Awake() { transform = GetComponent<Engine::UI::RectTransform>(); }

void LoadingProgressRect::ResetDisplay() {
  if (auto* target = transform.Get()) target->SetAnchorMax({0, 1});
}

void LoadingProgressRect::OnLoadProgress(float progress) {
  if (auto* target = transform.Get()) target->SetAnchorMax({progress, 1});
}

}  // namespace ORBEX::SceneManagement
