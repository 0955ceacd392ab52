#pragma once
// AudioStreamContainer: one stream group: a named channel with a volume, a mute switch, a solo
// rule, a pool of reusable audio sources (kept on one persistent holder object) and the
// streams that play in it. Volume and mute are user settings read from the preferences
// ("orbexgroupvolume" / "orbexgroupmuted" + the group name) when the group is made and written
// back when a caller asks. Clip names compare by ordinal characters, ignoring case.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/core/PlayingSound.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/ORBEXSettingsData.h"
#include "framework/core/SafeEvent.h"

namespace Engine {
class GameObject;
}

namespace ORBEX::Audio {

class AudioStream;

class AudioStreamContainer {
 public:
  static constexpr const char* settings_volume_pref = "orbexgroupvolume";
  static constexpr const char* settings_muted_pref = "orbexgroupmuted";
  // Listeners may add to the counter: sounds playing elsewhere, or streams stopped. The name
  // is empty when the question concerns every sound.
  using CounterCallback = Engine::Delegate<void(const std::string& snd_name, int& counter)>;
  using VolumeCallback = Engine::Delegate<void(float)>;

  AudioStreamContainer(AudioGroupSettings group_settings, std::string name);
  ~AudioStreamContainer();
  AudioStreamContainer(const AudioStreamContainer&) = delete;
  AudioStreamContainer& operator=(const AudioStreamContainer&) = delete;

  const std::string& Name() const { return stream_type_name; }
  const AudioGroupSettings& Settings() const { return group_settings; }
  bool IsMusicLike() const { return group_settings.isMusicLike; }
  bool IsMuted() const { return mute; }
  float Volume() const { return volume; }
  void Volume(float value) { SetVolume(value, false); }
  bool Solo() const { return solo_playing; }
  void Solo(bool value) { solo_playing = value; }
  bool HandleTimeScale() const { return handle_time_scale; }
  void HandleTimeScale(bool value);
  float VolumeMultiplierForStreams() const { return volume * group_settings.volume_multiplier; }

  void SetVolume(float volume, bool save_prefs = false);
  void SetVolume(float volume, float duration, bool save_prefs = false);
  void Mute(bool param, bool save_prefs = false);

  int StopSound(const std::string& snd_name, float fade_duration = 0);
  void StopSounds(float fade_duration = 0);
  void Release() { StopSounds(0); }
  bool IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence = false);
  bool IsSoundPlayingAny();
  // A handle on the first stream playing that clip (whole sequences searched); finished when
  // none does.
  PlayingSound GetPlaying(const std::string& snd_name);
  std::vector<PlayingSound> GetAllPlaying();

  // The solo rule, before a new stream starts in the group.
  void OnPrepareNewSound();
  // An idle pooled stream, or a new one on a new source of the holder.
  std::shared_ptr<AudioStream> GetEmpty();
  void BindStream(const std::shared_ptr<AudioStream>& stream);
  void UnbindStream(const AudioStream* stream);

  // The holder of the pooled sources (made again if something destroyed it).
  Engine::GameObject* SourceHolder();
  // The streams bound now (streams whose source is gone are dropped first).
  std::vector<std::shared_ptr<AudioStream>> Elements();

  // Events for extensions; nothing in the program subscribes to the first three.
  void AddSoundPlayingRequest(CounterCallback callback);
  void RemoveSoundPlayingRequest(const CounterCallback& callback);
  void AddStopSound(CounterCallback callback);
  void RemoveStopSound(const CounterCallback& callback);
  void AddGroupVolumeChanged(VolumeCallback callback);
  void RemoveGroupVolumeChanged(const VolumeCallback& callback);
  SafeEvent<void(bool)>& OnGroupMuted() { return groupMuted; }

 private:
  void PruneLostStreams();
  void ApplyVolumeToStreams();
  void RaiseVolumeChanged(float effective);
  int RaiseCounter(std::vector<CounterCallback>& listeners, const std::string& snd_name, int counter);
  Engine::Routine FadeGroupVolume(float target, float duration);

  std::string stream_type_name;
  AudioGroupSettings group_settings;
  Engine::Ref<Engine::GameObject> src_parent;
  std::vector<std::shared_ptr<AudioStream>> elements;
  float volume = 1;
  bool handle_time_scale = false;
  bool mute = false;
  bool solo_playing = false;
  Engine::RoutineHandle fadeVolumeAction;
  std::vector<CounterCallback> soundPlayingRequest;
  std::vector<CounterCallback> stopSound;
  std::vector<VolumeCallback> groupVolumeChanged;
  SafeEvent<void(bool)> groupMuted;
};

}  // namespace ORBEX::Audio
