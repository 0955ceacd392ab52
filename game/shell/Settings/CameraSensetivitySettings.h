#pragma once
// CameraSensetivitySettings: an older settings slider bound straight to the stored camera
// sensitivity (GameBuffer). It shows the stored value when it is enabled and hands the slider's
// value back when it is disabled, which tells the follow camera even when it was not moved.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace Game::Scripts::Infrastructure::Settings {

class CameraSensetivitySettings : public Engine::Behaviour {
 public:
  Engine::UI::Slider* GetSlider() const { return slider.Get(); }
  void SetSlider(Engine::UI::Slider* value) { slider = value; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::UI::Slider> slider;
};

}  // namespace Game::Scripts::Infrastructure::Settings
