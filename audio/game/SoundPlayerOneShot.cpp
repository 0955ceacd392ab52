/*
 * Plays a random entry of a fixed list, replacing the sound it started before. The single-entry
 * constructors wrap their argument in a one-element list and delegate, so Play handles only lists.
 * Each constructor fills one of the two lists and leaves the other empty.
 */
#include "audio/game/SoundPlayerOneShot.h"

#include "audio/core/AudioControllerBase.h"
#include "audio/game/SoundPlayerSettings.h"

namespace SoundComponents {

SoundPlayerOneShot::SoundPlayerOneShot(ORBEX::StreamGroup streamGroup, Engine::AudioClipPtr audioClip)
    : SoundPlayerOneShot(streamGroup, std::vector<Engine::AudioClipPtr>{std::move(audioClip)}) {}
SoundPlayerOneShot::SoundPlayerOneShot(ORBEX::StreamGroup streamGroup, std::vector<Engine::AudioClipPtr> audioClips)
    : streamGroup(streamGroup), audioClips(std::move(audioClips)) {}
SoundPlayerOneShot::SoundPlayerOneShot(ORBEX::StreamGroup streamGroup, std::string audioClip)
    : SoundPlayerOneShot(streamGroup, std::vector<std::string>{std::move(audioClip)}) {}
SoundPlayerOneShot::SoundPlayerOneShot(ORBEX::StreamGroup streamGroup, std::vector<std::string> audioClipNames)
    : streamGroup(streamGroup), audioClipNames(std::move(audioClipNames)) {}

void SoundPlayerOneShot::Play() {
  // The previous sound may be a different entry, which the no-duplicate setting would not replace,
  // so it is stopped explicitly.
  if (IsLive(_playingSound)) _playingSound->Stop();
  using Facade = ORBEX::Audio::AudioControllerBase;
  // An empty clip list means the player was built from names.
  auto request = !audioClips.empty() ? Facade::PlayRandom(audioClips) : Facade::PlayRandom(audioClipNames);
  _playingSound = ApplySettings(request, streamGroup, false).Start();
}

}  // namespace SoundComponents
