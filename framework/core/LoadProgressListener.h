#pragma once
// LoadProgressListener: the base of the loading-UI components that show the scene loader's
// load progress. It listens to the reports only while enabled and resets what it shows each
// time it is enabled.
#include "engine/core/Component.h"
#include "framework/core/SceneLoaderBase.h"

namespace ORBEX::SceneManagement {

class LoadProgressListener : public Engine::Behaviour {
 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;
  virtual void ResetDisplay() = 0;
  virtual void OnLoadProgress(float progress) = 0;

 private:
  SceneLoaderBase::ProgressHandler Handler();  // equal for every call: removable

  static const bool registered;
};

}  // namespace ORBEX::SceneManagement
