/*
 * Plays one fixed clip or name and keeps the handle of the last start, which Play, Pause and Stop
 * all consult before acting. Play either makes a new request or, for a loop still running, lifts
 * its pause.
 */
#include "audio/game/SoundPlayerSingle.h"

#include "audio/core/AudioControllerBase.h"
#include "audio/game/SoundPlayerSettings.h"

namespace SoundComponents {

using Facade = ORBEX::Audio::AudioControllerBase;

SoundPlayerSingle::SoundPlayerSingle(ORBEX::StreamGroup streamGroup, Engine::AudioClipPtr audioClip, bool loop,
                                     Engine::AudioSource* audioSource)
    : streamGroup(streamGroup), audioClip(std::move(audioClip)), audioSource(audioSource), loop(loop) {}
SoundPlayerSingle::SoundPlayerSingle(ORBEX::StreamGroup streamGroup, std::string audioClipName, bool loop)
    : streamGroup(streamGroup), audioClipName(std::move(audioClipName)), loop(loop) {}

void SoundPlayerSingle::Play() {
  // A new request is made when nothing is live, the stream has ended, or the sound does not loop.
  // Resuming relies on a paused stream still counting as playing.
  if (!IsLive(_playingSound) || !_playingSound->IsPlaying() || !loop) {
    auto request = audioClip ? Facade::Play(std::vector<Engine::AudioClipPtr>{audioClip})
                             : Facade::Play(std::vector<std::string>{audioClipName});
    ApplySettings(request, streamGroup, loop);
    // The source is null when none was given or it has since been destroyed.
    _playingSound = request.Start(audioSource.Get());
    return;
  }
  if (_playingSound->IsPaused()) _playingSound->Pause(false);
}

void SoundPlayerSingle::Pause() {
  if (IsLive(_playingSound) && _playingSound->IsPlaying() && !_playingSound->IsPaused()) _playingSound->Pause(true);
}

void SoundPlayerSingle::Stop() {
  if (IsLive(_playingSound) && _playingSound->IsPlaying()) _playingSound->Stop();
}

void SoundPlayerSingle::SwitchPlayPause(bool value) {
  if (value) Play();
  else Pause();
}

}  // namespace SoundComponents
