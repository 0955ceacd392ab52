#pragma once
// AudioSource: plays one clip (and any number of one-shots) from its game object. It can be
// added at run time like any component.
//
// Playback follows one set of rules on every backend; the deterministic model below is the
// authority and a device backend only follows it:
//   - time advances once per frame, at the frame's start, by the unscaled frame delta × pitch;
//     a source started during a frame first advances at the next frame's start;
//   - a paused source, and one held by the listener pause (unless it ignores that pause),
//     keeps its time and does not advance; mute and volume never stop time;
//   - at the end of a clip a looping source wraps, any other stops with time 0;
//   - a delayed play waits its delay (unscaled, held like playback) before time moves;
//   - a negative pitch plays backwards, starting from the clip's end.
// IsPlaying() is true from Play until Stop or the natural end, including a pending delay and
// the listener pause, and false while paused. One-shots play beside the clip, share the
// source's pitch, volume and pause, and do not change IsPlaying(); Stop ends them too.
// Disabling the source (or its object) stops it; enabling a play-on-awake source plays it.
// Scene files name the clip by resource path; ranged values there pass through the setters.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace Engine {

enum class AudioRolloffMode { Logarithmic, Linear };

namespace AudioLimits {
inline constexpr float kMinPitch = -3.0f;  // playback speed range of the mixer
inline constexpr float kMaxPitch = 3.0f;
inline constexpr int kLowestPriority = 256;
}  // namespace AudioLimits

class AudioSource final : public Behaviour {
 public:
  const AudioClipPtr& Clip() const { return _clip; }
  // Changing the clip of a playing source stops it first.
  void SetClip(AudioClipPtr clip);

  // Starts the clip from the time set while stopped (0 by default); restarts a playing or
  // paused source from 0. Nothing plays without a clip or on a disabled source (warned).
  void Play();
  void PlayDelayed(float delaySeconds);
  // Plays a clip once beside the main clip at volume × volumeScale (clamped to 0..1).
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();

  bool IsPlaying() const { return _playing && !_paused; }
  bool IsPaused() const { return _playing && _paused; }
  int OneShotCount() const { return static_cast<int>(_oneShots.size()); }
  float Time() const { return static_cast<float>(_time); }
  // Clamped into the clip; ignored without a clip.
  void SetTime(float seconds);
  int TimeSamples() const;
  void SetTimeSamples(int samples);

  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  float Volume() const { return _volume; }
  void SetVolume(float volume);  // clamped to 0..1
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);  // clamped to the mixer's range
  bool Mute() const { return _mute; }
  void SetMute(bool mute) { _mute = mute; }
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool value) { _playOnAwake = value; }
  bool IgnoreListenerPause() const { return _ignoreListenerPause; }
  void SetIgnoreListenerPause(bool value) { _ignoreListenerPause = value; }
  int Priority() const { return _priority; }  // 0 most important .. 256 least
  void SetPriority(int priority);
  const AudioMixerGroupPtr& OutputAudioMixerGroup() const { return _output; }
  void SetOutputAudioMixerGroup(AudioMixerGroupPtr group) { _output = std::move(group); }

  // 0: heard the same everywhere (2D); 1: fully placed in the world and attenuated (3D).
  float SpatialBlend() const { return _spatialBlend; }
  void SetSpatialBlend(float blend);  // clamped to 0..1
  float MinDistance() const { return _minDistance; }
  void SetMinDistance(float distance);  // at least 0, pushes the maximum up if needed
  float MaxDistance() const { return _maxDistance; }
  void SetMaxDistance(float distance);  // at least the minimum distance
  AudioRolloffMode RolloffMode() const { return _rolloff; }
  void SetRolloffMode(AudioRolloffMode mode) { _rolloff = mode; }

  // Loudness at the active listener (0..1): listener volume × volume × output group ×
  // mute × distance attenuation blended by the spatial blend. Time and pauses do not enter.
  float EffectiveGain() const;
  // Distance attenuation alone for a listener at that distance.
  float Attenuation(float distance) const;

  // What the device backend mirrors: every voice that is sounding or held this frame.
  struct Voice {
    std::uint64_t id;  // new for every start, so a backend restarts on a new id
    const AudioClip* clip;
    double time;
    float volumeScale;
    bool oneShot;
  };
  void CollectVoices(std::vector<Voice>& out) const;
  bool IsHeld(bool listenerPaused) const { return _paused || (listenerPaused && !_ignoreListenerPause); }

  // Moves playback on by one frame; the audio system calls it at each frame's start.
  void Advance(double unscaledDelta, bool listenerPaused);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct OneShot {
    std::uint64_t id;
    AudioClipPtr clip;
    double time;
    float volumeScale;
  };
  void StartAt(double time, float delay);
  bool AdvanceTime(double& time, double length, double step, bool loop) const;

  AudioClipPtr _clip;
  AudioMixerGroupPtr _output;
  std::vector<OneShot> _oneShots;
  std::uint64_t _voiceId = 0;
  double _time = 0;
  double _delay = 0;
  bool _playing = false;
  bool _paused = false;
  bool _loop = false;
  bool _mute = false;
  bool _playOnAwake = true;
  bool _ignoreListenerPause = false;
  float _volume = 1.0f;
  float _pitch = 1.0f;
  int _priority = 128;
  float _spatialBlend = 0.0f;
  float _minDistance = 1.0f;    // m: full loudness inside
  float _maxDistance = 500.0f;  // m: attenuation stops (logarithmic) or reaches 0 (linear)
  AudioRolloffMode _rolloff = AudioRolloffMode::Logarithmic;
};

}  // namespace Engine
