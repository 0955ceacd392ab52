/*
 * Gathers the settings of one play request and turns them into a running sound. Setters return the
 * request so that they chain: before the start they store into fields, and while the sound plays
 * they either refuse with an error or pass the value on to playingSound. Every start goes through
 * InternalStart, whose checks end the attempt early before a stream is taken. The stream then
 * reads the settings from the request, and the handle it returns is kept for later calls.
 */
#include "audio/core/AudioHandler.h"

#include <algorithm>
#include <cmath>

#include "audio/core/AudioControllerBase.h"
#include "audio/core/AudioStream.h"
#include "audio/core/AudioStreamContainer.h"
#include "engine/core/Time.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/ORBEXDebug.h"

namespace ORBEX::Audio {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

AudioHandler::AudioHandler(std::vector<Engine::AudioClipPtr> clips) : audio_clips(std::move(clips)) {}

// Started means playing now, not started at some time. Once the sound has ended, setters store
// into the fields again and Playing() starts a new sound.
bool AudioHandler::IsSoundStarted() const { return playingSound.IsPlaying(); }

// On false the caller leaves its field alone but still returns the request, so a chain goes on
// after a refused setting.
bool AudioHandler::CheckAllowSetBefore(const char* label) const {
  if (!IsSoundStarted()) return true;
  ORBEXDebugExtensions::Error(ORBEXDebug::Audio, std::string("Can't be changed ") + label + " after start");
  return false;
}

AudioHandler& AudioHandler::Group(int index) {
  if (CheckAllowSetBefore("Group")) stream_group_id = index;
  return *this;
}
AudioHandler& AudioHandler::LikeVoice() { return Group(AudioGroupSettings::VOICE); }
AudioHandler& AudioHandler::LikeMusic() { return Group(AudioGroupSettings::MUSIC); }

AudioHandler& AudioHandler::Intervals(std::vector<float> values) {
  if (CheckAllowSetBefore("Intervals")) intervals = std::move(values);
  return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& values) {
  if (values.empty() || !CheckAllowSetBefore("Intervals")) return *this;
  if (intervals.empty()) {
    intervals = values;
    return *this;
  }
  // Adds slot by slot and ignores values beyond the existing list: {1, 2} plus {0.5, 0.5, 3} gives
  // {1.5, 2.5}. Only an empty list takes over all the values.
  const std::size_t n = std::min(intervals.size(), values.size());
  for (std::size_t i = 0; i < n; ++i) intervals[i] += values[i];
  return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool allowed) {
  if (CheckAllowSetBefore("AllowDuplicate")) duplicates_allowed = allowed;
  return *this;
}
AudioHandler& AudioHandler::StartTime(float seconds) {
  if (CheckAllowSetBefore("StartTime")) start_time = seconds;
  return *this;
}
AudioHandler& AudioHandler::IgnorePause(bool ignore) {
  if (CheckAllowSetBefore("Ignore Pause")) ignore_pause = ignore;
  return *this;
}

AudioHandler& AudioHandler::Volume(float value) {
  // Below silence is silence: a negative volume never turns into full volume.
  value = std::max(0.0f, value);
  if (IsSoundStarted()) playingSound.Volume(value);
  else volume = value;
  return *this;
}

AudioHandler& AudioHandler::Loop(bool value) {
  if (IsSoundStarted()) {
    playingSound.Loop(value);
    return *this;
  }
  loop = value;
  // Loop and Loops write the same two fields, so the later call wins. A negative count means
  // endless.
  repeats = value ? -1 : 0;
  return *this;
}

AudioHandler& AudioHandler::Loops(int repetitions) {
  if (IsSoundStarted()) {
    playingSound.Loops(repetitions);
    return *this;
  }
  loop = repetitions < 0;
  repeats = repetitions;
  return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
  if (IsSoundStarted()) playingSound.Pitch(value);
  else pitch = value;
  return *this;
}

AudioHandler& AudioHandler::MixerGroup(Engine::AudioMixerGroupPtr group) {
  if (IsSoundStarted()) playingSound.MixerGroup(std::move(group));
  else mixer_group = std::move(group);
  return *this;
}

namespace {
void Combine(AudioHandler::Callback& into, AudioHandler::Callback action) {
  if (!action) return;
  if (!into) {
    into = std::move(action);
    return;
  }
  // The old callback moves into the lambda before the assignment replaces it, so the new function
  // doesn't call itself. Both run as one callback: if the first throws, the second is skipped.
  into = [first = std::move(into), second = std::move(action)] {
    first();
    second();
  };
}
}  // namespace

AudioHandler& AudioHandler::OnComplete(Callback action) {
  if (IsSoundStarted()) playingSound.OnComplete(std::move(action));
  else Combine(complete_action, std::move(action));
  return *this;
}

AudioHandler& AudioHandler::OnStop(Callback action) {
  if (IsSoundStarted()) {
    playingSound.OnStop(std::move(action));
  } else if (action) {
    stop_actions.push_back(std::move(action));
  }
  return *this;
}

AudioHandler& AudioHandler::DisableManagedStopCall() {
  managed_call_stop = false;
  return *this;
}

PlayingSound AudioHandler::Start(Engine::AudioSource* source) { return InternalStart(source); }

PlayingSound AudioHandler::Playing() {
  if (!IsSoundStarted()) Start();
  return playingSound;
}

PlayingSound AudioHandler::InternalStart(Engine::AudioSource* source) {
  // With nothing to play, the callbacks still come, one frame later and completion first, so a
  // caller waiting for them isn't left hanging.
  if (audio_clips.empty()) {
    if (complete_action) NextFrameCall::Add(complete_action);
    for (const auto& action : stop_actions) NextFrameCall::Add(action);
    playingSound = PlayingSound::Empty();
    return playingSound;
  }
  // A refused play calls its stop actions but not complete_action.
  if (!AudioControllerBase::IsValidPlay()) {
    // In real time and not bound to the scene: the transition that refused the play changes
    // the scene and may have stopped the clock.
    for (const auto& action : stop_actions) DelayedCallHandler::DelayedCall(action, 1.0f, true);
    playingSound = PlayingSound::Empty();
    return playingSound;
  }
  AudioStreamContainer* group = AudioControllerBase::GetGroup(stream_group_id);
  if (!group) {
    playingSound = PlayingSound::Empty();
    return playingSound;
  }
  // Only the first clip's name is compared, and that clip may be null.
  if (!duplicates_allowed && audio_clips.front()) {
    PlayingSound running = group->GetPlaying(audio_clips.front()->Name());
    if (running.IsPlaying()) {
      // The running sound takes over this request's values, defaults included: a sound at volume
      // 0.5 goes to 1 when the joining request set no volume.
      running.OnComplete(complete_action).Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
      for (const auto& action : stop_actions) running.OnStop(action);
      // A repeat count can't be set on a single play that has started, so it gets the loop flag
      // instead.
      if (running.IsSequence()) running.Loops(repeats);
      else running.Loop(loop);
      playingSound = running;
      return playingSound;
    }
  }
  group->OnPrepareNewSound();
  std::shared_ptr<AudioStream> stream = source ? AudioStream::Create(source, group) : group->GetEmpty();
  // Single mode needs at most one clip, no intervals and no real repetition. Loop(true) stores -1
  // and stays single; Loops(3) or one leading pause makes a sequence.
  const bool firstOnly = audio_clips.size() <= 1 && repeats <= 1 && intervals.empty();
  playingSound = stream->Play(*this, firstOnly);
  // Must follow Play, which reads the request. A later start of the same request doesn't call this
  // completion again.
  complete_action = nullptr;
  return playingSound;
}

PlayingSound AudioHandler::StartPhrase(std::function<void(bool)> animation_action) {
  if (!IsSoundStarted()) LikeVoice();
  AudioStreamContainer* group = AudioControllerBase::GetGroup(stream_group_id);
  // Checked before the animation is switched on, since a muted group starts no sound whose end
  // would switch it off.
  if (!group || group->IsMuted()) return PlayingSound::Empty();
  if (animation_action) {
    animation_action(true);
    OnComplete([animation_action] { animation_action(false); });
  }
  return Playing();
}

AudioHandler::operator float() {
  if (IsSoundStarted()) return playingSound.TimeLeft();
  auto stream = Start().Stream();
  // No stream comes from a start without clips, a refused one or one with an unknown group; 0.1
  // stands in for the length.
  return stream ? stream->GetLength() : 0.1f;
}

// Estimates one pass through the clips, with a margin of 0.1 s and one frame per clip. Pitch
// shortens clips but not pauses: two 1 s clips at pitch 2 with intervals {0, 0.5} give 0.1 + 0.5 +
// 0.5 + 0.5 = 1.6 s plus two frames.
float AudioHandler::CalculateFullLength() const {
  if (audio_clips.empty()) return 0.1f;
  float total = 0.1f;
  float carried = 0;
  // Pitch 0 counts as normal speed, which avoids dividing by zero; a negative pitch counts by its
  // size.
  const float speed = std::abs(pitch) > 0 ? std::abs(pitch) : 1.0f;
  for (std::size_t k = 0; k < audio_clips.size(); ++k) {
    if (k < intervals.size()) carried += intervals[k];
    // The pause of a null clip is carried to the next clip: intervals {0.5, 0.25} with a null
    // first clip put 0.75 before the second.
    if (!audio_clips[k]) continue;
    total += carried + audio_clips[k]->Length() / speed + Engine::Time::DeltaTime();
    carried = 0;
  }
  return total + carried;
}

}  // namespace ORBEX::Audio
