#pragma once
// SoundsController: the game's sound starter. It plays named sounds as Sound objects, keeps
// the sounds that still play (a sound leaves the list when it completes, is stopped, or its
// stream is stopped by the audio core), keeps one background music, rate-limits "any voice"
// lines and logs each play while its debug switch is on. It reads no preferences. Main
// thread only; its state belongs to the current runtime.
#include <memory>
#include <string>
#include <vector>

#include "audio/game/Sound.h"
#include "audio/game/StreamGroup.h"

namespace Game::Scripts::Sounds {

class SoundsController {
 public:
  using Sound = SoundsCore::Sound;
  using SoundPtr = std::shared_ptr<Sound>;

  static constexpr float kVoiceCooldown = 5;  // s: the least time between two "any voice" lines

  static SoundPtr PlaySound(const std::string& soundName);
  static SoundPtr PlaySoundInStreamGroup(const std::string& soundName, ORBEX::StreamGroup group);
  // Releases the last "any voice" line at once first.
  static SoundPtr PlayVoice(const std::string& soundName);
  // Null, and nothing plays, within the cooldown (kVoiceCooldown unless above 0) of the last
  // one that played. The first request of a run always plays.
  static SoundPtr PlayAnyVoice(const std::string& soundName, float cooldown = -1);
  // Stops the previous background music at once and loops the new one in MUSIC.
  static SoundPtr PlayBgMusic(const std::string& soundName);
  static SoundPtr PlaySoundWithDelay(const std::string& soundName, float delay,
                                     ORBEX::StreamGroup group = ORBEX::StreamGroup::FX);
  // soundNames must not be empty.
  static SoundPtr PlayRandomSound(const std::vector<std::string>& soundNames);
  static void ReleaseSound(const SoundPtr& sound, float time = 0);
  static void ReleaseSounds(const std::string& soundName);
  static void ReleaseAllSound(float time = 0);
  static std::vector<SoundPtr> GetAllSound(ORBEX::StreamGroup streamGroup);
  // The sounds that still play (or wait for their start), in creation order.
  static const std::vector<SoundPtr>& PlayingSounds();
  static SoundPtr BackgroundMusic();
  static void MuteStreamGroup(ORBEX::StreamGroup streamGroup, bool mute);
  static void SetDebugEnabled(bool enabled);
  static bool IsDebugEnabled();
  static SoundPtr CreateNewSound(const std::string& soundName);
};

}  // namespace Game::Scripts::Sounds
