/*
 * Looks up the Image on its own object once, in Awake, and writes 0 or the reported fraction to
 * its fill amount; with no Image, resets and reports do nothing.
 */
#include "framework/core/LoadingIndicator.h"

#include "engine/scene/TypeRegistry.h"

namespace ORBEX::SceneManagement {

const bool LoadingIndicator::registered =
    Engine::TypeBuilder<LoadingIndicator>("LoadingIndicator").Base<LoadProgressListener>().Done();

void LoadingIndicator::Awake() { indicator = GetComponent<Engine::UI::Image>(); }

void LoadingIndicator::ResetDisplay() {
  if (auto* target = indicator.Get()) target->SetFillAmount(0);
}

void LoadingIndicator::OnLoadProgress(float progress) {
  if (auto* target = indicator.Get()) target->SetFillAmount(progress);
}

}  // namespace ORBEX::SceneManagement
