#pragma once
// SoundPlayerOneShotAny: plays whatever clip or named sound it is given, once, in its group,
// never as a duplicate of the same clip already playing there. Without a source it stops
// the sound it started before and keeps the new handle; with a source (one that still
// exists) the sound plays on it, replacing what played there, and no handle is kept.
#include <optional>
#include <string>
#include <vector>

#include "audio/core/AudioHandler.h"
#include "audio/core/PlayingSound.h"
#include "audio/game/StreamGroup.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace SoundComponents {

class SoundPlayerOneShotAny {
 public:
  explicit SoundPlayerOneShotAny(ORBEX::StreamGroup streamGroup);
  SoundPlayerOneShotAny(ORBEX::StreamGroup streamGroup, Engine::AudioSource* audioSource);

  void Play(const Engine::AudioClipPtr& audioClip);
  // One of the list at random; the list must not be empty.
  void Play(const std::vector<Engine::AudioClipPtr>& audioClips);
  void Play(const std::string& audioName);
  void Play(const std::vector<std::string>& audioNames);

  const std::optional<ORBEX::Audio::PlayingSound>& PlayingSound() const { return _playingSound; }

 private:
  void PlayByHandler(ORBEX::Audio::AudioHandler audioHandler);

  const ORBEX::StreamGroup streamGroup;
  const Engine::Ref<Engine::AudioSource> audioSource;
  std::optional<ORBEX::Audio::PlayingSound> _playingSound;
};

}  // namespace SoundComponents
