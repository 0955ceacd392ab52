#pragma once
// AudioControllerBase: the framework's audio facade, static members only. It owns the stream
// groups (made once, on first use, from the project settings' audio_groups: FX 0, VOICE 1,
// MUSIC 2), the master volume (the listener's, stored as "ORBEXMainVolume" when asked), the
// factory of play requests and the transition rule: when a scene transition covers the
// screen every group that is not music-like stops and play requests are refused until the
// load progress passes 0.5 or the transition ends. The game's AudioController derives from it.
#include <initializer_list>
#include <string>
#include <vector>

#include "audio/core/AudioHandler.h"
#include "audio/core/AudioStreamContainer.h"
#include "audio/core/PlayingSound.h"
#include "engine/audio/AudioClip.h"

namespace Engine {
class Transform;
}

namespace ORBEX::Audio {

class AudioControllerBase {
 public:
  static constexpr const char* main_volume_settings_pref = "ORBEXMainVolume";
  static constexpr const char* PAUSE = "||";

  AudioControllerBase() = delete;

  // Requests: nothing plays until the request is started. Names are looked up in the
  // localized sound tables; several entries make a sequence, "||" + seconds a pause.
  static AudioHandler Play(const std::vector<std::string>& sound);
  static AudioHandler Play(std::initializer_list<std::string> sound) { return Play(std::vector<std::string>(sound)); }
  static AudioHandler Play(const std::vector<Engine::AudioClipPtr>& clip);
  static AudioHandler PlayRandom(const std::vector<std::string>& sound);
  static AudioHandler PlayRandom(std::initializer_list<std::string> sound) {
    return PlayRandom(std::vector<std::string>(sound));
  }
  static AudioHandler PlayRandom(const std::vector<Engine::AudioClipPtr>& clip);

  static PlayingSound PlayMusic(const std::string& name, float volume = 1, bool loop = true);
  static PlayingSound PlayMusic(const Engine::AudioClipPtr& clip, float volume = 1, bool loop = true);
  static PlayingSound PlayVoice(const std::string& snd_name, float volume_override = 1, bool loop = false);

  // The master volume; saved (with one save queued for the next frame) when asked.
  static void SetVolume(float volume, bool save_prefs = false);
  static float GetVolume();
  // Unmuting restores full volume, not the volume before muting.
  static void Mute(bool main_mute, bool save_prefs = false);
  static bool IsMuted();
  static void Pause(bool param);
  static bool IsPaused();
  static bool IsEnabledSounds();

  // Null (with a logged error) for an index outside the groups.
  static AudioStreamContainer* GetGroup(int index);
  static const std::vector<AudioStreamContainer*>& GetGroups();
  static std::vector<AudioStreamContainer*> GetGroups(bool music_like);
  static void SetSoundsVolume(float volume, bool save_prefs = false);
  static void SetMusicVolume(float volume, bool save_prefs = false);
  [[deprecated("Mute the master volume (Mute) or each group instead")]] static void MuteAllStreams(
      bool mute, bool save_prefs = false);
  [[deprecated("Mute the master volume (Mute) or each group instead")]] static void EnableSounds(
      bool enable, bool save_prefs = false);

  static Engine::AudioClipPtr GetSound(const std::string& snd_name);
  static int StopSound(const std::string& snd_name, float fade_duration = 0);
  static bool IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence = false);
  static void Release(bool leave_music = false);
  static void ReleaseLeaveMusic();

  static bool IsValidPlay();
  static void ReleaseOnChangeScene(bool enabled);
  static void OnSceneTransitionStart();
  static void OnSceneLoadProgressChange(float percent);

  // The hidden menu's "Enable Music" toggle, under the given row.
  static void AddMuteMusicToHiddenMenu(Engine::Transform* parent);

 private:
  static void EnsureStarted();
  static void MuteAllGroups(bool mute, bool save_prefs);
};

}  // namespace ORBEX::Audio
