#pragma once
// LoadingProgressRect: a bar on the loading UI whose right edge (its maximum anchor) follows the
// scene loader's load progress; collapsed to its left edge when enabled.
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/LoadProgressListener.h"

namespace ORBEX::SceneManagement {

class LoadingProgressRect : public LoadProgressListener {
 protected:
  void Awake() override;
  void ResetDisplay() override;
  void OnLoadProgress(float progress) override;

 private:
  Engine::Ref<Engine::UI::RectTransform> transform;  // taken from its own object

  static const bool registered;
};

}  // namespace ORBEX::SceneManagement
