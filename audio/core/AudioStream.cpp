/*
 * Drives one audio source from the start of a sound to its end. Play copies the handler's settings
 * to the source, then starts either the first clip directly or an AudioSequenceStream over the
 * whole list. A natural end arrives from EndMonitor or from the sequence and goes through
 * CompleteStream to Stop; a fade-out reaches Stop through the callback of the volume ramp. The
 * playing flag guards that path, so a second stop during the callbacks does nothing.
 */
#include "audio/core/AudioStream.h"

#include <algorithm>
#include <cmath>

#include "audio/core/AudioHandler.h"
#include "audio/core/AudioSequenceStream.h"
#include "audio/core/AudioStreamContainer.h"
#include "audio/core/PlayingSound.h"
#include "audio/core/WaitForEndAudio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/Utils.h"

namespace ORBEX::Audio {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

namespace {
// Compares byte by byte, ignoring case. The size check comes first because std::equal reads as
// many bytes of b as a has, and the unsigned char parameters keep negative char values out of
// tolower.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}
}  // namespace

std::shared_ptr<AudioStream> AudioStream::Create(Engine::AudioSource* src, AudioStreamContainer* container) {
  std::shared_ptr<AudioStream> stream(new AudioStream(src, container));
  // Binding needs a shared pointer to the finished stream, so it happens here and not in the
  // constructor.
  if (container) container->BindStream(stream);
  return stream;
}

AudioStream::AudioStream(Engine::AudioSource* source, AudioStreamContainer* group) : src(source), container(group) {
  if (source) source->SetPlayOnAwake(false);
}

// The routines run on this object's fields and must not outlive it. No stop or completion callback
// is run from here.
AudioStream::~AudioStream() {
  CoroutineHandler::Stop(sound_stop_monitor);
  CoroutineHandler::Stop(smooth_volume_change_action);
  if (sequence_playing) sequence_playing->Stop();
}

PlayingSound AudioStream::Play(AudioHandler& handler, bool firstOnly) {
  auto* source = src.Get();
  if (!source) {
    ORBEXDebugExtensions::Error(ORBEXDebug::Audio, "Play is called on null AudioSource");
    return PlayingSound::Empty();
  }
  OnComplete = handler.complete_action;
  if (Engine::Application::IsEditor() && handler.repeats < 0 && OnComplete) LogClip(wrongOnCompleteSubscribe, true);
  onStop.Clear();
  for (const auto& action : handler.stop_actions) onStop.Add(action);

  source->SetIgnoreListenerPause(handler.ignore_pause);
  source->SetOutputAudioMixerGroup(handler.mixer_group);
  // Pitch, mute and volume are all set anew because a group hands out used streams: one that faded
  // out still has an own volume of 0.
  SetPitch(handler.pitch);
  source->SetMute(container && container->IsMuted());
  playing = true;
  paused = false;
  mute_self = false;
  SetVolume(handler.volume);

  const auto& clips = handler.audio_clips;
  if (firstOnly) {
    source->SetLoop(handler.loop);
    source->SetClip(clips.front());
    const float length = clips.front() ? clips.front()->Length() : 0.0f;
    // A start beyond the end wraps around: 7.5 s into a 3 s clip starts at 1.5 s. A missing or
    // zero-length clip starts at 0, which also keeps fmod from dividing by zero.
    source->SetTime(handler.start_time > 0 && length > 0 ? std::fmod(handler.start_time, length) : 0.0f);
    source->Play();
    if (!handler.loop && handler.managed_call_stop) StartSoundStopMonitor();
    LogClip("Play");
  } else {
    // The sequence moves on when a clip ends, and a looping source would never get there.
    source->SetLoop(false);
    source->SetTime(0);
    // Stored before Start, because Start already runs the first steps and Stop must be able to
    // find the sequence. It keeps only a weak reference to this stream, so the two do not own each
    // other.
    sequence_playing = std::make_unique<AudioSequenceStream>(shared_from_this(), clips, handler.intervals,
                                                             handler.repeats, handler.CalculateFullLength());
    if (ORBEXDebugExtensions::IsEnabled(ORBEXDebug::Audio)) {
      std::string names;
      for (const auto& clip : clips) names += (names.empty() ? "" : ", ") + (clip ? clip->Name() : "null");
      ORBEXDebugExtensions::Log(ORBEXDebug::Audio, "Playing sequence [" + names + "]");
    }
    sequence_playing->Start();
  }
  return PlayingSound(shared_from_this());
}

void AudioStream::Stop() {
  if (!playing) return;
  auto self = shared_from_this();  // unbinding below may drop the group's share
  CoroutineHandler::Stop(smooth_volume_change_action);
  smooth_volume_change_action = {};
  if (sequence_playing) {
    sequence_playing->Stop();
    sequence_playing.reset();
  }
  // A stream on the group's own holder stays bound for GetEmpty to reuse; one on another object
  // leaves the group when its sound stops. A lost source counts as not attached, so that stream
  // leaves too.
  if (container && !IsAttachedTo(container->SourceHolder())) container->UnbindStream(this);
  KillSoundStopMonitor();
  playing = false;
  paused = false;
  if (auto* source = src.Get()) {
    LogClip("Stopped");
    source->Stop();
    source->SetClip(nullptr);
  } else {
    ORBEXDebugExtensions::Log(ORBEXDebug::Audio, "Stop is called on null AudioSource");
  }
  // Cleared before the stop callbacks run: one of them may start a new sound on this stream, and
  // its completion callback must survive.
  OnComplete = nullptr;
  onStop.InvokeAndClear();
}

void AudioStream::Stop(float fade_duration) {
  if (!playing) return;
  auto* source = src.Get();
  if (!source) {
    Stop();
    return;
  }
  // The fade is cut to what is left of the sound: 2 s asked with 0.5 s left fades in 0.5 s. A
  // looping source has no such end, so it keeps the full duration.
  if (!source->Loop()) fade_duration = std::min(fade_duration, GetTimeLeft());
  // The ramp's callback holds the stream weakly, so a pending fade does not keep it alive.
  std::weak_ptr<AudioStream> weak = weak_from_this();
  SetSmoothVolume(fade_duration, 0, [weak] {
    if (auto s = weak.lock()) s->Stop();
  });
}

void AudioStream::Pause(bool pause) {
  auto* source = src.Get();
  if (!source) {
    ORBEXDebugExtensions::Error(ORBEXDebug::Audio, "Pause is called on null AudioSource");
    return;
  }
  if (!playing) {
    ORBEXDebugExtensions::Error(ORBEXDebug::Audio, "Pause is called on non-playing AudioStream");
    return;
  }
  if (paused == pause) return;
  paused = pause;
  if (pause) source->Pause();
  else source->UnPause();
}

void AudioStream::SetVolume(float volume) {
  volume_self = volume;
  if (auto* source = src.Get()) source->SetVolume((container ? container->VolumeMultiplierForStreams() : 1) * volume);
}

void AudioStream::SetMute(bool mute) {
  mute_self = mute;
  if (auto* source = src.Get()) source->SetMute(mute || (container && container->IsMuted()));
}

bool AudioStream::FollowsTimeScale() const {
  auto* source = src.Get();
  return container && container->HandleTimeScale() && source && !source->IgnoreListenerPause();
}

// An own pitch of 1.2 at time scale 0.5 gives 0.6. pitch_self itself stays unscaled.
float AudioStream::EffectivePitch() const {
  return FollowsTimeScale() ? pitch_self * Engine::Time::TimeScale() : pitch_self;
}

void AudioStream::SetPitch(float pitch) {
  pitch_self = pitch;
  if (auto* source = src.Get()) source->SetPitch(EffectivePitch());
}

void AudioStream::SetLoops(int repetitions) {
  auto* source = src.Get();
  if (sequence_playing) {
    if (source) source->SetLoop(false);
    // The new count includes the pass now running: 3 set in the middle of a pass means this one
    // and two more.
    sequence_playing->SetRepeats(repetitions);
    return;
  }
  if (repetitions < 0) {
    if (source) source->SetLoop(true);
    // A looping clip has no end to wait for, so the monitor goes.
    KillSoundStopMonitor();
    return;
  }
  if (source) source->SetLoop(false);
  if (repetitions >= 2)
    LogClip(
        "Set repetitions not supported for started single play. Try set number of repetitions before Start playback.",
        true);
  // The clip plays once more to its end; the monitor then completes it and frees the source.
  if (playing) StartSoundStopMonitor();
}

void AudioStream::SetOutputMixerGroup(Engine::AudioMixerGroupPtr group) {
  if (auto* source = src.Get()) source->SetOutputAudioMixerGroup(std::move(group));
}

void AudioStream::SetSmoothVolume(float duration, float target, Callback callback) {
  // One ramp runs at a time. A replaced ramp leaves the volume where it was, and its callback is
  // not run.
  CoroutineHandler::Stop(smooth_volume_change_action);
  smooth_volume_change_action = {};
  if (duration > 0) {
    smooth_volume_change_action = CoroutineHandler::Start(SmoothVolume(duration, target, std::move(callback)));
    return;
  }
  SetVolume(target);
  if (callback) callback();
}

// The speed is fixed at the start: from 1 to 0.4 in 3 s is 0.2 per second, so a frame of 0.1 s
// moves 0.02. The last step is set to the target exactly, which is what lets the loop end on an
// equality test. A source that ignores the listener pause fades on unscaled time.
Engine::Routine AudioStream::SmoothVolume(float duration, float target, Callback callback) {
  target = std::clamp(target, 0.0f, 1.0f);
  const float rate = std::abs(volume_self - target) / duration;
  while (volume_self != target) {
    auto nextFrame = Engine::Wait::NextFrame();
    co_await nextFrame;
    auto* source = src.Get();
    const float frame = source && source->IgnoreListenerPause() ? Engine::Time::UnscaledDeltaTime()
                                                                : Engine::Time::DeltaTime();
    const float step = rate * frame;
    const float distance = target - volume_self;
    SetVolume(std::abs(distance) <= step ? target : volume_self + (distance > 0 ? step : -step));
  }
  // The handle is cleared before the callback, which may call Stop; Stop would otherwise stop the
  // very routine it is called from.
  smooth_volume_change_action = {};
  if (callback) callback();
}

float AudioStream::GetTimeLeft() const {
  if (!playing) return 0.1f;
  if (sequence_playing) return sequence_playing->TimeLeft();
  auto* source = src.Get();
  if (!source || !source->Clip()) return 0.1f;
  return source->Clip()->Length() / pitch_self - source->Time();
}

// A sequence returns the estimate fixed at Play, so later pitch or repeat changes do not show. A
// single clip is worked out now: 6 s at pitch 1.5 gives 4.
float AudioStream::GetLength() const {
  if (sequence_playing) return sequence_playing->Length();
  auto* source = src.Get();
  if (!source || !source->Clip()) return 0;
  return source->Clip()->Length() / std::abs(pitch_self);
}

// The whole-sequence search also matches clips already played or still to come; without it only
// the clip now on the source counts. A paused stream still counts as playing.
bool AudioStream::IsPlayingClip(const std::string& clip_name, bool searchInWholeSequence) const {
  if (!playing) return false;
  if (searchInWholeSequence && sequence_playing) {
    for (const auto& clip : sequence_playing->Clips())
      if (clip && SameName(clip->Name(), clip_name)) return true;
    return false;
  }
  return SameName(GetClipName(), clip_name);
}

std::string AudioStream::GetClipName() const {
  auto* source = src.Get();
  return source && source->Clip() ? source->Clip()->Name() : std::string();
}

bool AudioStream::IsAttachedTo(const Engine::GameObject* object) const {
  auto* source = src.Get();
  return object && source && source->GetGameObject() == object;
}

void AudioStream::StartSoundStopMonitor() {
  if (sound_stop_monitor.IsRunning()) return;
  sound_stop_monitor = CoroutineHandler::Start(EndMonitor());
}

Engine::Routine AudioStream::EndMonitor() {
  WaitForEndAudio wait(weak_from_this());
  co_await wait;
  // Cleared first, since CompleteStream leads to KillSoundStopMonitor, which would stop this
  // running routine.
  sound_stop_monitor = {};
  CompleteStream();
}

void AudioStream::KillSoundStopMonitor() {
  CoroutineHandler::Stop(sound_stop_monitor);
  sound_stop_monitor = {};
}

void AudioStream::CompleteStream() {
  if (!playing) return;
  auto self = shared_from_this();
  // Copied because Stop clears OnComplete. The copy runs once playing is false again, so it may
  // start a new sound on this stream.
  Callback complete = OnComplete;
  LogClip("Completed");
  Stop();
  if (!complete) return;
  try {
    complete();
  } catch (const std::exception& e) {
    Utils::LogException(e, "Audio On Complete");
  } catch (...) {
    Utils::LogUnknownException("Audio On Complete");
  }
}

void AudioStream::AddOnComplete(Callback action) {
  if (!action) return;
  if (!OnComplete) {
    OnComplete = std::move(action);
    return;
  }
  // Listeners run in the order added. If the first throws, the second is not reached.
  OnComplete = [first = std::move(OnComplete), second = std::move(action)] {
    first();
    second();
  };
}

void AudioStream::OnGroupVolume(float volume) {
  if (auto* source = src.Get()) source->SetVolume(volume_self * volume);
}

void AudioStream::ApplyGroupVolume(float groupFactor) { OnGroupVolume(groupFactor); }

void AudioStream::ApplyGroupMute(bool groupMuted) {
  // A stream muted on its own stays silent when the group is unmuted.
  if (mute_self) return;
  if (auto* source = src.Get()) source->SetMute(groupMuted);
}

void AudioStream::LogClip(const std::string& msg, bool error) const {
  if (!error && !ORBEXSettings::settings().audio_controller_debug) return;
  auto* source = src.Get();
  const std::string text = "Audio: " + (source ? source->Name() : std::string("source is missing")) + " [" +
                           GetClipName() + "] " + msg;
  if (error) Engine::Log::Error(text);
  else Engine::Log::Info(text);
}

}  // namespace ORBEX::Audio
