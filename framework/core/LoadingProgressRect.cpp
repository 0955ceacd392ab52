#include "framework/core/LoadingProgressRect.h"

#include "engine/scene/TypeRegistry.h"

namespace ORBEX::SceneManagement {

const bool LoadingProgressRect::registered =
    Engine::TypeBuilder<LoadingProgressRect>("LoadingProgressRect").Base<Engine::Behaviour>().Done();

void LoadingProgressRect::Awake() { transform = GetComponent<Engine::UI::RectTransform>(); }

void LoadingProgressRect::OnEnable() {
  if (auto* target = transform.Get()) target->SetAnchorMax({0, 1});
  SceneLoaderBase::AddLoadProgressHandler(Handler());
}

void LoadingProgressRect::OnDisable() { SceneLoaderBase::RemoveLoadProgressHandler(Handler()); }

SceneLoaderBase::ProgressHandler LoadingProgressRect::Handler() {
  return {this, &LoadingProgressRect::OnLoadProgress};
}

void LoadingProgressRect::OnLoadProgress(float progress) {
  if (auto* target = transform.Get()) target->SetAnchorMax({progress, 1});
}

}  // namespace ORBEX::SceneManagement
