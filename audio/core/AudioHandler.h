#pragma once
// AudioHandler: a play request. Made by the facade's factories (AudioControllerBase::Play),
// configured by a chain of calls and then started. Group, intervals, duplicates, start time
// and the pause flag are fixed once started (a change is refused with an error); volume,
// loops, pitch, mixer group and callbacks act on the live sound while it plays.
#include <functional>
#include <string>
#include <vector>

#include "audio/core/PlayingSound.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"

namespace Engine {
class AudioSource;
}

namespace ORBEX::Audio {

class AudioStream;

class AudioHandler {
 public:
  using Callback = std::function<void()>;

  AudioHandler() = default;
  explicit AudioHandler(std::vector<Engine::AudioClipPtr> clips);

  // Fixed once started.
  AudioHandler& Group(int index);
  AudioHandler& LikeVoice();
  AudioHandler& LikeMusic();
  AudioHandler& Intervals(std::vector<float> intervals);
  AudioHandler& AddIntervals(const std::vector<float>& intervals);
  AudioHandler& AllowDuplicate(bool duplicates_allowed);
  AudioHandler& StartTime(float start_time);
  AudioHandler& IgnorePause(bool ignore_pause);

  // Follow the sound while it plays.
  AudioHandler& Volume(float volume);
  AudioHandler& Loop(bool loop);
  AudioHandler& Loops(int repetitions);
  AudioHandler& Pitch(float pitch);
  AudioHandler& MixerGroup(Engine::AudioMixerGroupPtr mixer_group);
  AudioHandler& OnComplete(Callback complete_action);
  AudioHandler& OnStop(Callback stop_action);

  AudioHandler& SetVolume(float volume = 1) { return Volume(volume); }
  AudioHandler& SetLoop(bool loop = false) { return Loop(loop); }
  AudioHandler& SetPitch(float pitch = 1) { return Pitch(pitch); }
  AudioHandler& SetIgnorePause(bool ignore_pause = false) { return IgnorePause(ignore_pause); }
  AudioHandler& SetIntervals(std::vector<float> intervals) { return Intervals(std::move(intervals)); }
  AudioHandler& SetMixerGroup(Engine::AudioMixerGroupPtr mixer_group) { return MixerGroup(std::move(mixer_group)); }
  // A caller's source is given to Start instead; kept so chains read the same everywhere.
  AudioHandler& Source(Engine::AudioSource*) { return *this; }
  AudioHandler& DisableManagedStopCall();
  AudioHandler& DisableWarning() { return *this; }

  bool Loop() const { return loop; }
  float Pitch() const { return pitch; }
  float Volume() const { return volume; }
  int GroupIndex() const { return stream_group_id; }
  int Repeats() const { return repeats; }
  bool IgnoresPause() const { return ignore_pause; }
  bool DuplicatesAllowed() const { return duplicates_allowed; }
  const std::vector<Engine::AudioClipPtr>& Clips() const { return audio_clips; }
  const std::vector<float>& IntervalList() const { return intervals; }
  bool IsSoundStarted() const;

  // Starts on a pooled source of the group, or on the caller's source when it exists.
  PlayingSound Start(Engine::AudioSource* source = nullptr);
  PlayingSound Play(Engine::AudioSource* source = nullptr) { return Start(source); }
  // Starts unless already started; the handle of the last start.
  PlayingSound Playing();
  PlayingSound Wait() { return Playing(); }
  // A voice phrase: the animation gets true now and false at the phrase's end. Nothing
  // starts (and Empty is returned) when the group is muted.
  PlayingSound StartPhrase(std::function<void(bool)> animation_action);
  // Started: the handle's time left; otherwise starts and gives the new stream's length.
  explicit operator float();
  float CalculateFullLength() const;

 private:
  friend class AudioStream;
  bool CheckAllowSetBefore(const char* label) const;
  PlayingSound InternalStart(Engine::AudioSource* source);

  bool loop = false;
  float volume = 1;
  int stream_group_id = 0;
  bool duplicates_allowed = true;
  bool ignore_pause = false;
  bool managed_call_stop = true;
  int repeats = 0;
  float pitch = 1;
  float start_time = 0;
  std::vector<float> intervals;
  Engine::AudioMixerGroupPtr mixer_group;
  Callback complete_action;
  std::vector<Callback> stop_actions;  // each its own handler: one that throws spares the others
  std::vector<Engine::AudioClipPtr> audio_clips;
  PlayingSound playingSound;
};

}  // namespace ORBEX::Audio
