#pragma once
// AudioToggle: a settings-screen toggle that switches the master sound, the vibration or one
// stream group. A toggle that is on means that what it names is off. The master sound and the
// vibration are saved; the group toggles hold for the current run only. Showing the current
// state (each time the toggle is enabled) never writes anything.
#include "framework/core/ToggleButton.h"

namespace ORBEX::Audio {

class AudioToggle : public ToggleButton {
 public:
  enum class Toggles { MusicDeprecated = 0, Sounds = 1, Vibro = 2, FX = 3, Music = 4, Voice = 5 };

  void SetValues();
  void OnValueChanged(bool param) override;
  Toggles ToggleType() const { return toggleType; }
  void SetToggleType(Toggles type) { toggleType = type; }

  static const bool registered;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  bool IsOffNow() const;
  Toggles toggleType = Toggles::Sounds;
  bool active = false;
};

}  // namespace ORBEX::Audio
