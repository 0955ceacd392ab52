#pragma once
// LoadingIndicator: an image on the loading UI whose fill amount shows the scene loader's
// load progress; empty (0) when enabled.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/core/LoadProgressListener.h"

namespace ORBEX::SceneManagement {

class LoadingIndicator : public LoadProgressListener {
 protected:
  void Awake() override;
  void ResetDisplay() override;
  void OnLoadProgress(float progress) override;

 private:
  Engine::Ref<Engine::UI::Image> indicator;  // taken from its own object

  static const bool registered;
};

}  // namespace ORBEX::SceneManagement
