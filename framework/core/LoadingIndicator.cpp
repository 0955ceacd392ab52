#include "framework/core/LoadingIndicator.h"

#include "engine/scene/TypeRegistry.h"

namespace ORBEX::SceneManagement {

const bool LoadingIndicator::registered =
    Engine::TypeBuilder<LoadingIndicator>("LoadingIndicator").Base<Engine::Behaviour>().Done();

void LoadingIndicator::Awake() { indicator = GetComponent<Engine::UI::Image>(); }

void LoadingIndicator::OnEnable() {
  if (auto* target = indicator.Get()) target->SetFillAmount(0);
  SceneLoaderBase::AddLoadProgressHandler(Handler());
}

void LoadingIndicator::OnDisable() { SceneLoaderBase::RemoveLoadProgressHandler(Handler()); }

SceneLoaderBase::ProgressHandler LoadingIndicator::Handler() {
  return {this, &LoadingIndicator::OnLoadProgress};
}

void LoadingIndicator::OnLoadProgress(float progress) {
  if (auto* target = indicator.Get()) target->SetFillAmount(progress);
}

}  // namespace ORBEX::SceneManagement
