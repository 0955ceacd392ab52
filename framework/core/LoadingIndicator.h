#pragma once
// LoadingIndicator: an image on the loading UI whose fill amount shows the scene loader's
// load progress; empty (0) when enabled.
// It listens to the reports only while enabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/core/SceneLoaderBase.h"

namespace ORBEX::SceneManagement {

class LoadingIndicator : public Engine::Behaviour {
 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLoadProgress(float progress);
  SceneLoaderBase::ProgressHandler Handler();  // equal for every call: removable

  Engine::Ref<Engine::UI::Image> indicator;  // taken from its own object

  static const bool registered;
};

}  // namespace ORBEX::SceneManagement
