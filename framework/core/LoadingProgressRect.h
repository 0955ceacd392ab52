#pragma once
// LoadingProgressRect: a bar on the loading UI whose right edge (its maximum anchor) follows the
// scene loader's load progress; collapsed to its left edge when enabled.
// It listens to the reports only while enabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SceneLoaderBase.h"

namespace ORBEX::SceneManagement {

class LoadingProgressRect : public Engine::Behaviour {
 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLoadProgress(float progress);
  SceneLoaderBase::ProgressHandler Handler();  // equal for every call: removable

  Engine::Ref<Engine::UI::RectTransform> transform;  // taken from its own object

  static const bool registered;
};

}  // namespace ORBEX::SceneManagement
