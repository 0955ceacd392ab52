/*
 * Turns each kind of argument into a request and sends it through PlayByHandler, which applies the
 * shared settings and picks where the sound plays. Single items are wrapped in a one-element list,
 * while lists go to a random pick.
 */
#include "audio/game/SoundPlayerOneShotAny.h"

#include "audio/core/AudioControllerBase.h"
#include "audio/game/SoundPlayerSettings.h"

namespace SoundComponents {

using Facade = ORBEX::Audio::AudioControllerBase;

SoundPlayerOneShotAny::SoundPlayerOneShotAny(ORBEX::StreamGroup streamGroup) : streamGroup(streamGroup) {}
SoundPlayerOneShotAny::SoundPlayerOneShotAny(ORBEX::StreamGroup streamGroup, Engine::AudioSource* audioSource)
    : streamGroup(streamGroup), audioSource(audioSource) {}

void SoundPlayerOneShotAny::Play(const Engine::AudioClipPtr& audioClip) {
  PlayByHandler(Facade::Play(std::vector<Engine::AudioClipPtr>{audioClip}));
}
void SoundPlayerOneShotAny::Play(const std::vector<Engine::AudioClipPtr>& audioClips) {
  PlayByHandler(Facade::PlayRandom(audioClips));
}
void SoundPlayerOneShotAny::Play(const std::string& audioName) {
  PlayByHandler(Facade::Play(std::vector<std::string>{audioName}));
}
void SoundPlayerOneShotAny::Play(const std::vector<std::string>& audioNames) {
  PlayByHandler(Facade::PlayRandom(audioNames));
}

void SoundPlayerOneShotAny::PlayByHandler(ORBEX::Audio::AudioHandler audioHandler) {
  // Only sounds started without a source leave a handle, so this never stops one playing on a
  // given source.
  if (IsLive(_playingSound)) _playingSound->Stop();
  // The settings change the request in place, so they must come before either Start below.
  ApplySettings(audioHandler, streamGroup, false);
  if (auto* source = audioSource.Get()) {
    audioHandler.Start(source);
    return;
  }
  // A source given at construction that has gone falls back to the group's pooled sources.
  _playingSound = audioHandler.Start();
}

}  // namespace SoundComponents
