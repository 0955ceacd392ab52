#pragma once
// SoundPlayerSingle: plays one clip or named sound in its group, optionally looping, with
// play, pause, resume and stop. A looping sound that is live is resumed rather than started
// again, so calling SwitchPlayPause(true) every frame starts the loop once.
#include <optional>
#include <string>

#include "audio/core/PlayingSound.h"
#include "audio/game/StreamGroup.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace SoundComponents {

class SoundPlayerSingle {
 public:
  SoundPlayerSingle(ORBEX::StreamGroup streamGroup, Engine::AudioClipPtr audioClip, bool loop,
                    Engine::AudioSource* audioSource);
  SoundPlayerSingle(ORBEX::StreamGroup streamGroup, std::string audioClipName, bool loop);

  void Play();
  void Pause();
  void Stop();
  // true: Play(), false: Pause().
  void SwitchPlayPause(bool value);

  const std::optional<ORBEX::Audio::PlayingSound>& PlayingSound() const { return _playingSound; }

 private:
  const ORBEX::StreamGroup streamGroup;
  const Engine::AudioClipPtr audioClip;
  const std::string audioClipName;
  const Engine::Ref<Engine::AudioSource> audioSource;
  const bool loop;
  std::optional<ORBEX::Audio::PlayingSound> _playingSound;
};

}  // namespace SoundComponents
