/*
 * Keeps a slider and a stream group's volume in step: enabling copies the volume to the slider,
 * and a move of the slider writes it back. The subscription is made in Start and dropped in
 * OnDestroy or by a new SetUp, with _listening recording whether it exists.
 */
#include "game/shell/Settings/SoundVolumeSettings.h"

#include "audio/core/AudioStreamContainer.h"
#include "audio/game/AudioController.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Infrastructure::Settings {

const bool SoundVolumeSettings::registered =
    Engine::EnumNames<ORBEX::StreamGroup>::Register(
        {{ORBEX::StreamGroup::FX, "FX"}, {ORBEX::StreamGroup::VOICE, "VOICE"}, {ORBEX::StreamGroup::MUSIC, "MUSIC"}}) &&
    Engine::TypeBuilder<SoundVolumeSettings>("SoundVolumeSettings")
        .Base<Engine::Behaviour>()
        .Field("groupSettings", &SoundVolumeSettings::groupSettings)
        .Field("slider", &SoundVolumeSettings::slider)
        .Done();

void SoundVolumeSettings::SetUp(Engine::UI::Slider* value, ORBEX::StreamGroup group) {
  // The old slider must be released before the field is overwritten, because Remove goes through
  // it.
  if (_listening && slider) slider->OnValueChanged().Remove({this, &SoundVolumeSettings::OnValueChanged});
  _listening = false;
  slider = value;
  groupSettings = group;
}

void SoundVolumeSettings::Start() {
  // Without the _listening test a repeated call would add the handler twice; with no slider there
  // is nothing to follow.
  if (_listening || !slider) return;
  slider->OnValueChanged().Add({this, &SoundVolumeSettings::OnValueChanged});
  _listening = true;
}

void SoundVolumeSettings::OnEnable() {
  if (!slider) return;
  if (const auto* group = ORBEX::AudioController::GetGroup(groupSettings)) slider->SetValue(group->Volume());
}

void SoundVolumeSettings::OnDestroy() {
  if (_listening && slider) slider->OnValueChanged().Remove({this, &SoundVolumeSettings::OnValueChanged});
}

void SoundVolumeSettings::OnValueChanged(float value) {
  // A group the project lacks is logged by the lookup.
  if (auto* group = ORBEX::AudioController::GetGroup(groupSettings)) group->SetVolume(value, true);
}

}  // namespace Game::Scripts::Infrastructure::Settings
