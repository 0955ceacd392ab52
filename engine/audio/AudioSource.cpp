/*
 * Holds the playback state of one source: a main clip with position, delay and pause, plus a list
 * of one-shots that run beside it. Play, PlayDelayed and PlayOneShot start voices, Advance moves
 * their positions and ends them, and CollectVoices lists what sounds now. EffectiveGain works out
 * the loudness from volume, mixer group and distance to the listener. Positions are kept in
 * seconds as doubles.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {
namespace {
// In double precision: a float length would end a clip one frame late or early.
double ExactLength(const AudioClip& clip) { return static_cast<double>(clip.Samples()) / clip.Frequency(); }

// Ids start at 1 and are shared by all sources, so no two voices carry the same one.
std::uint64_t NextVoiceId() {
  static std::uint64_t next = 0;
  return ++next;
}
}  // namespace

// Setting the clip it already has changes nothing and playback goes on. A different clip stops
// everything, one-shots included.
void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == _clip) return;
  Stop();
  _clip = std::move(clip);
  _time = 0;
}

// Shared start of Play and PlayDelayed; without a clip it silently does nothing.
void AudioSource::StartAt(double time, float delay) {
  if (!_clip) return;
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioSource on '" + GetGameObject()->Name() + "': cannot play a disabled audio source");
    return;
  }
  const double length = ExactLength(*_clip);
  // Backward playback from 0 would finish on its first step, so it begins at the end of the clip.
  if (_pitch < 0 && time <= 0) time = length;
  _time = std::clamp(time, 0.0, length);
  _delay = std::max(0.0f, delay);
  _playing = true;
  _paused = false;
  // A fresh id makes a restart count as a new voice, so the backend starts it at its new time.
  _voiceId = NextVoiceId();
}

// A running source restarts from 0, while a stopped one starts at a position set by SetTime. A
// paused source still counts as playing, so Play restarts it; UnPause is what resumes it.
void AudioSource::Play() { StartAt(_playing ? 0.0 : _time, 0.0f); }

void AudioSource::PlayDelayed(float delaySeconds) { StartAt(_playing ? 0.0 : _time, delaySeconds); }

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (!clip) {
    Log::Warning("AudioSource on '" + GetGameObject()->Name() + "': PlayOneShot without a clip");
    return;
  }
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioSource on '" + GetGameObject()->Name() + "': cannot play a disabled audio source");
    return;
  }
  // The start is computed before the clip is moved into the list. It uses the pitch of this
  // moment, while later steps in Advance follow the pitch as it changes.
  const double start = _pitch < 0 ? ExactLength(*clip) : 0.0;
  _oneShots.push_back({NextVoiceId(), std::move(clip), start, std::clamp(volumeScale, 0.0f, 1.0f)});
}

void AudioSource::Stop() {
  _playing = false;
  _paused = false;
  _delay = 0;
  _time = 0;
  _oneShots.clear();
}

void AudioSource::Pause() {
  // A stopped source cannot be paused, so a later Play is not affected.
  if (_playing) _paused = true;
}

void AudioSource::UnPause() { _paused = false; }

void AudioSource::SetTime(float seconds) {
  if (!_clip) return;
  const double length = ExactLength(*_clip);
  // The last sample is the end: a time at the length would finish the clip at once.
  const double last = std::max(0.0, length - 1.0 / _clip->Frequency());
  _time = std::clamp(static_cast<double>(seconds), 0.0, last);
}

int AudioSource::TimeSamples() const {
  if (!_clip) return 0;
  // The small addition undoes rounding: at 100 Hz, frame 29 is stored as 0.29 s, and 0.29 * 100
  // comes out just below 29 and would floor to 28. A position at the very end reports the last
  // frame.
  return std::min(_clip->Samples() - 1, static_cast<int>(std::floor(_time * _clip->Frequency() + 1e-6)));
}

void AudioSource::SetTimeSamples(int samples) {
  if (!_clip) return;
  samples = std::clamp(samples, 0, std::max(0, _clip->Samples() - 1));
  _time = static_cast<double>(samples) / _clip->Frequency();
}

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }
void AudioSource::SetPitch(float pitch) { _pitch = std::clamp(pitch, AudioLimits::kMinPitch, AudioLimits::kMaxPitch); }
void AudioSource::SetPriority(int priority) { _priority = std::clamp(priority, 0, AudioLimits::kLowestPriority); }
void AudioSource::SetSpatialBlend(float blend) { _spatialBlend = std::clamp(blend, 0.0f, 1.0f); }
// Keeps the minimum no larger than the maximum: with a maximum of 30, setting 50 raises both to
// 50. SetMaxDistance in turn does not go below the minimum.
void AudioSource::SetMinDistance(float distance) {
  _minDistance = std::max(0.0f, distance);
  _maxDistance = std::max(_maxDistance, _minDistance);
}
void AudioSource::SetMaxDistance(float distance) { _maxDistance = std::max(distance, _minDistance); }

// Linear with minimum 1 and maximum 11 gives 0.5 at distance 6. Logarithmic with minimum 1 gives
// 0.25 at distance 4. When both distances are equal, the linear case returns before its division
// by zero.
float AudioSource::Attenuation(float distance) const {
  if (distance <= _minDistance) return 1.0f;
  switch (_rolloff) {
    case AudioRolloffMode::Linear:
      if (distance >= _maxDistance) return 0.0f;
      return 1.0f - (distance - _minDistance) / (_maxDistance - _minDistance);
    case AudioRolloffMode::Logarithmic: break;
  }
  // Inverse distance, held constant past the maximum distance.
  return _minDistance / std::min(distance, _maxDistance);
}

// The factors multiply. Without an AudioSystem the listener volume counts as 1 and the ears sit at
// the origin. The blend mixes in distance: attenuation 0.25 at blend 0.5 scales the gain by 0.625.
float AudioSource::EffectiveGain() const {
  if (_mute) return 0.0f;
  auto* system = Runtime::Current().FindSystem<AudioSystem>();
  float gain = _volume * (system ? system->ListenerVolume() : 1.0f);
  if (_output) gain *= _output->Gain();
  if (_spatialBlend > 0.0f) {
    const Vector3 ears = system ? system->ListenerPose().position : Vector3{0, 0, 0};
    const float attenuation = Attenuation(Vector::Distance(ears, GetTransform()->Position()));
    gain *= Mathf::Lerp(1.0f, attenuation, _spatialBlend);
  }
  return gain;
}

void AudioSource::CollectVoices(std::vector<Voice>& out) const {
  // A delayed clip is left out until its delay has run out. Pause is not checked, so paused voices
  // stay listed and keep their ids.
  if (_playing && _delay <= 0 && _clip) out.push_back({_voiceId, _clip.get(), _time, 1.0f, false});
  for (const auto& shot : _oneShots) out.push_back({shot.id, shot.clip.get(), shot.time, shot.volumeScale, true});
}

// Moves a position and returns whether the voice goes on. In a 2 s loop, 1.9 + 0.3 wraps to 0.2,
// and 0.1 - 0.3 wraps to 1.8. The length test comes first because fmod by zero gives NaN.
bool AudioSource::AdvanceTime(double& time, double length, double step, bool loop) const {
  time += step;
  if (length <= 0) return false;
  if (loop) {
    time = std::fmod(time, length);
    if (time < 0) time += length;
    return true;
  }
  if (step > 0) return time < length;
  if (step < 0) return time > 0;
  return true;  // pitch 0 holds the position
}

void AudioSource::Advance(double unscaledDelta, bool listenerPaused) {
  if (IsHeld(listenerPaused)) return;
  const double step = unscaledDelta * _pitch;
  // One-shots never loop, and they are stepped before the early return below because they run even
  // when the main clip is stopped or delayed.
  std::erase_if(_oneShots,
                [&](OneShot& shot) { return !AdvanceTime(shot.time, ExactLength(*shot.clip), step, false); });

  if (!_playing || !_clip) return;
  double dt = unscaledDelta;
  if (_delay > 0) {
    _delay -= dt;
    if (_delay > 0) return;
    // With 0.05 s of delay left and a 0.08 s frame, the delay falls to -0.03 and the clip advances
    // by 0.03 s, so the start does not slip to a frame boundary.
    dt = -_delay;  // the part of the frame after the delay ran out
    _delay = 0;
  }
  if (!AdvanceTime(_time, ExactLength(*_clip), dt * _pitch, _loop)) {
    _playing = false;
    _paused = false;
    // Back to 0 so that the next Play begins afresh, or from the end when the pitch is negative.
    _time = 0;
  }
}

void AudioSource::OnEnable() {
  Runtime::Current().GetSystem<AudioSystem>().AddSource(this);
  if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
  // Clears position, delay and one-shots, so enabling again does not resume where the source left
  // off.
  Stop();
  if (auto* system = Runtime::Current().FindSystem<AudioSystem>()) system->RemoveSource(this);
}

namespace {
// Statics in one source file are initialized in order of definition, so these names exist before
// the AudioSource type is registered below.
const bool rolloffNames = EnumNames<AudioRolloffMode>::Register(
    {{AudioRolloffMode::Logarithmic, "Logarithmic"}, {AudioRolloffMode::Linear, "Linear"}});

// Values with a range go through their setters, so a file cannot store one out of range.
template <typename F>
void AddSetting(TypeBuilder<AudioSource>& type, const char* name, F (AudioSource::*get)() const,
                void (AudioSource::*set)(F)) {
  type.Property<F>(
      name, [get](const AudioSource& s) { return (s.*get)(); }, [set](AudioSource& s, F value) { (s.*set)(value); });
}
}  // namespace

// Scene files place a source as {"type": "AudioSource", "clip": "Sounds/NonLanguage/reward",
// "playOnAwake": true, "loop": true, "spatialBlend": 1, "minDistance": 1, "maxDistance": 30}.
// The clip is set before the source is enabled, so play-on-awake plays it.
const bool AudioSource::registered = [] {
  TypeBuilder<AudioSource> type("AudioSource");
  type.Base<Behaviour>()
      .Field("clip", &AudioSource::_clip)
      .Field("playOnAwake", &AudioSource::_playOnAwake)
      .Field("loop", &AudioSource::_loop)
      .Field("mute", &AudioSource::_mute)
      .Field("ignoreListenerPause", &AudioSource::_ignoreListenerPause)
      .Field("rolloffMode", &AudioSource::_rolloff);
  AddSetting(type, "volume", &AudioSource::Volume, &AudioSource::SetVolume);
  AddSetting(type, "pitch", &AudioSource::Pitch, &AudioSource::SetPitch);
  AddSetting(type, "priority", &AudioSource::Priority, &AudioSource::SetPriority);
  AddSetting(type, "spatialBlend", &AudioSource::SpatialBlend, &AudioSource::SetSpatialBlend);
  AddSetting(type, "minDistance", &AudioSource::MinDistance, &AudioSource::SetMinDistance);
  AddSetting(type, "maxDistance", &AudioSource::MaxDistance, &AudioSource::SetMaxDistance);
  return type.Done();
}();

}  // namespace Engine
