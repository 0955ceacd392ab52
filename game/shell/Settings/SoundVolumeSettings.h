#pragma once
// SoundVolumeSettings: an older settings slider bound straight to the volume of one stream
// group. It shows the group's volume when it is enabled; from its first frame on, every move
// sets that volume and stores it.
#include "audio/game/StreamGroup.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace Game::Scripts::Infrastructure::Settings {

class SoundVolumeSettings : public Engine::Behaviour {
 public:
  ORBEX::StreamGroup Group() const { return groupSettings; }
  void SetUp(Engine::UI::Slider* value, ORBEX::StreamGroup group);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnValueChanged(float value);

  ORBEX::StreamGroup groupSettings = ORBEX::StreamGroup::FX;
  Engine::Ref<Engine::UI::Slider> slider;
  bool _listening = false;
};

}  // namespace Game::Scripts::Infrastructure::Settings
