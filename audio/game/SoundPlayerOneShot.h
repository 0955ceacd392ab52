#pragma once
// SoundPlayerOneShot: plays one random clip or named sound of a fixed list in its group,
// stopping the one it played before. Clips and names alike play once, never as a duplicate
// of the same clip already playing in the group. The list must hold at least one entry.
#include <optional>
#include <string>
#include <vector>

#include "audio/core/PlayingSound.h"
#include "audio/game/StreamGroup.h"
#include "engine/audio/AudioClip.h"

namespace SoundComponents {

class SoundPlayerOneShot {
 public:
  SoundPlayerOneShot(ORBEX::StreamGroup streamGroup, Engine::AudioClipPtr audioClip);
  SoundPlayerOneShot(ORBEX::StreamGroup streamGroup, std::vector<Engine::AudioClipPtr> audioClips);
  SoundPlayerOneShot(ORBEX::StreamGroup streamGroup, std::string audioClip);
  SoundPlayerOneShot(ORBEX::StreamGroup streamGroup, std::vector<std::string> audioClipNames);

  void Play();
  // The handle of the last sound started; empty before the first.
  const std::optional<ORBEX::Audio::PlayingSound>& PlayingSound() const { return _playingSound; }

 private:
  const ORBEX::StreamGroup streamGroup;
  const std::vector<Engine::AudioClipPtr> audioClips;
  const std::vector<std::string> audioClipNames;
  std::optional<ORBEX::Audio::PlayingSound> _playingSound;
};

}  // namespace SoundComponents
