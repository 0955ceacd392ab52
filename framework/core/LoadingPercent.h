#pragma once
// LoadingPercent: a text on the loading UI showing the scene loader's load progress as a
// percentage with one decimal ("45.6%"); empty when enabled, until the first report.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/LoadProgressListener.h"

namespace ORBEX::SceneManagement {

class LoadingPercent : public LoadProgressListener {
 protected:
  void Awake() override;
  void ResetDisplay() override;
  void OnLoadProgress(float progress) override;

 private:
  Engine::Ref<Engine::UI::Text> percent_field;  // taken from its own object

  static const bool registered;
};

}  // namespace ORBEX::SceneManagement
