/*
 * Links a settings button to the sound, vibration or stream group it switches. Each enable shows
 * the present state through SetValues, and a press comes back through OnValueChanged. The active
 * flag keeps the two apart: it is down while SetValues moves the button, so that change is not
 * taken for a press. As an on button means off, values go straight to Mute but inverted to
 * SetEnabled.
 */
#include "audio/core/AudioToggle.h"

#include "audio/core/AudioControllerBase.h"
#include "audio/core/Vibration.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace ORBEX::Audio {

namespace {
using T = AudioToggle::Toggles;
const bool names = Engine::EnumNames<T>::Register({{T::MusicDeprecated, "MusicDeprecated"},
                                                   {T::Sounds, "Sounds"},
                                                   {T::Vibro, "Vibro"},
                                                   {T::FX, "FX"},
                                                   {T::Music, "Music"},
                                                   {T::Voice, "Voice"}});

int GroupOf(T type) {
  switch (type) {
    case T::FX: return AudioGroupSettings::FX;
    case T::Music: return AudioGroupSettings::MUSIC;
    case T::Voice: return AudioGroupSettings::VOICE;
    default: return -1;
  }
}
}  // namespace

const bool AudioToggle::registered = Engine::TypeBuilder<AudioToggle>("AudioToggle")
                                         .Base<ToggleButton>()
                                         .Field("ToggleType", &AudioToggle::toggleType)
                                         .Done();

void AudioToggle::Awake() {
  const bool hidden = toggleType == Toggles::MusicDeprecated ||
                      (toggleType == Toggles::Vibro && !Vibration::IsAllowPlatform(Engine::Application::Platform()));
  if (hidden) {
    // The base Awake is skipped, so a hidden toggle is never set up as a button.
    GetGameObject()->SetActive(false);
    return;
  }
  ToggleButton::Awake();
}

void AudioToggle::OnEnable() { SetValues(); }

bool AudioToggle::IsOffNow() const {
  switch (toggleType) {
    case Toggles::MusicDeprecated: return false;
    // There is no separate mute state to ask, so a volume set to exactly 0 also shows as switched
    // off.
    case Toggles::Sounds: return AudioControllerBase::GetVolume() == 0.0f;
    case Toggles::Vibro: return !Vibration::IsEnabled();
    default: {
      auto* group = AudioControllerBase::GetGroup(GroupOf(toggleType));
      return group && group->IsMuted();
    }
  }
}

void AudioToggle::SetValues() {
  // Without this, showing a master volume of 0 would come back as Mute(true, true) and write the
  // preference.
  active = false;
  SetToggle(IsOffNow());
  active = true;
}

void AudioToggle::OnValueChanged(bool param) {
  if (!active) return;
  switch (toggleType) {
    case Toggles::MusicDeprecated: return;
    case Toggles::Sounds: AudioControllerBase::Mute(param, true); return;
    case Toggles::Vibro: Vibration::SetEnabled(!param, true); return;
    default:
      if (auto* group = AudioControllerBase::GetGroup(GroupOf(toggleType))) group->Mute(param, false);
  }
}

}  // namespace ORBEX::Audio
