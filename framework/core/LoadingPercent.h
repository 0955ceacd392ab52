#pragma once
// LoadingPercent: a text on the loading UI showing the scene loader's load progress as a
// percentage with one decimal ("45.6%"); empty when enabled, until the first report.
// It listens to the reports only while enabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/SceneLoaderBase.h"

namespace ORBEX::SceneManagement {

class LoadingPercent : public Engine::Behaviour {
 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLoadProgress(float progress);
  SceneLoaderBase::ProgressHandler Handler();  // equal for every call: removable

  Engine::Ref<Engine::UI::Text> percent_field;  // taken from its own object

  static const bool registered;
};

}  // namespace ORBEX::SceneManagement
