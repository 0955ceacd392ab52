#pragma once
// AudioStream: one audio source of a stream group and what plays on it: one clip, or a
// sequence of clips with pauses and repeats. It holds the sound's own volume, mute and pitch,
// its completion and stop callbacks, a volume ramp and the monitor that notices the end of a
// single clip. Source volume = group volume x group multiplier x own volume; source mute =
// own mute or group mute. On a natural end the stop callbacks run first, then the completion
// callbacks; a stop runs only the stop callbacks. Streams are shared: handles and waits keep
// one alive while they need it.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/SafeEvent.h"

namespace Engine {
class AudioSource;
class GameObject;
}  // namespace Engine

namespace ORBEX::Audio {

class AudioHandler;
class AudioSequenceStream;
class AudioStreamContainer;
class PlayingSound;

class AudioStream : public std::enable_shared_from_this<AudioStream> {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* wrongOnCompleteSubscribe =
      "You are trying to add a listener to the OnComplete event, while the sound is in the loop. Under these "
      "conditions, the event will never be triggered.\nYou can use the Onstop event that will be triggered when "
      "sound is interrupted.\nThe subscription will still be successful if you are confident that you are doing.";

  // Made and bound to its group; the source's play-on-awake is turned off.
  static std::shared_ptr<AudioStream> Create(Engine::AudioSource* src, AudioStreamContainer* container);
  ~AudioStream();

  PlayingSound Play(AudioHandler& handler, bool firstOnly);
  void Stop();
  void Stop(float fade_duration);
  void Pause(bool pause);
  void SetVolume(float volume);
  void SetMute(bool mute);
  void SetPitch(float pitch);
  void SetLoops(int repetitions);
  void SetOutputMixerGroup(Engine::AudioMixerGroupPtr group);
  void SetSmoothVolume(float duration, float target, Callback callback);
  float GetTimeLeft() const;
  float GetLength() const;
  bool IsSequence() const { return sequence_playing != nullptr; }
  bool IsPlaying() const { return playing; }
  bool IsPaused() const { return paused; }
  bool IsPlayingClip(const std::string& clip_name, bool searchInWholeSequence) const;
  std::string GetClipName() const;
  bool IsAttachedTo(const Engine::GameObject* object) const;
  void StartSoundStopMonitor();
  void KillSoundStopMonitor();
  void CompleteStream();
  void OnGroupVolume(float volume);
  void LogClip(const std::string& msg, bool error = false) const;
  explicit operator bool() const { return src.IsAlive(); }

  // Re-applies the group's volume and mute to the source.
  void ApplyGroupVolume(float groupFactor);
  void ApplyGroupMute(bool groupMuted);
  // The pitch the source should have now (own pitch, times the time scale where it applies).
  float EffectivePitch() const;
  bool FollowsTimeScale() const;

  Engine::AudioSource* Source() const { return src.Get(); }
  AudioStreamContainer* Container() const { return container; }
  float OwnVolume() const { return volume_self; }
  bool OwnMute() const { return mute_self; }
  float OwnPitch() const { return pitch_self; }
  bool HasCompleteListeners() const { return static_cast<bool>(OnComplete); }
  AudioSequenceStream* Sequence() const { return sequence_playing.get(); }
  void AddOnComplete(Callback action);
  SafeEvent<void()>& OnStop() { return onStop; }

 private:
  AudioStream(Engine::AudioSource* src, AudioStreamContainer* container);
  Engine::Routine SmoothVolume(float duration, float target, Callback callback);
  Engine::Routine EndMonitor();

  Engine::Ref<Engine::AudioSource> src;
  AudioStreamContainer* container;
  bool playing = false;
  bool paused = false;
  bool mute_self = false;
  float volume_self = 1;
  float pitch_self = 1;
  Callback OnComplete;
  SafeEvent<void()> onStop;
  std::unique_ptr<AudioSequenceStream> sequence_playing;
  Engine::RoutineHandle sound_stop_monitor;
  Engine::RoutineHandle smooth_volume_change_action;
};

}  // namespace ORBEX::Audio
