/*
 * Plays a list of clips on one source from a coroutine that alternates pause and clip, then either
 * begins another pass or completes the stream. Run moves index and delayNow; TimeLeft reads the
 * same two fields, together with pauseEndsAt, to tell which phase is running and add up what
 * remains. The stream is held weakly, and once it is gone the routine ends at its next turn. The
 * routine works on this object's fields, so the destructor stops it.
 */
#include "audio/core/AudioSequenceStream.h"

#include <cmath>

#include "audio/core/AudioStream.h"
#include "audio/core/WaitForEndAudio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "framework/core/CoroutineHandler.h"

namespace ORBEX::Audio {

namespace {
double Now(bool realTime) { return realTime ? Engine::Time::UnscaledTime() : Engine::Time::GameTime(); }
}  // namespace

AudioSequenceStream::AudioSequenceStream(const std::shared_ptr<AudioStream>& owner,
                                         std::vector<Engine::AudioClipPtr> sequenceClips, std::vector<float> pauses,
                                         int repetitions, float estimate)
    : stream(owner), clips(std::move(sequenceClips)), intervals(std::move(pauses)), length(estimate),
      repeats(repetitions) {}

AudioSequenceStream::~AudioSequenceStream() { Stop(); }

void AudioSequenceStream::Start() { routine = CoroutineHandler::Start(Run()); }

void AudioSequenceStream::Reset() {
  index = 0;
  delayNow = true;
}

void AudioSequenceStream::Stop() {
  CoroutineHandler::Stop(routine);
  routine = {};
}

Engine::Routine AudioSequenceStream::Run() {
  while (true) {
    auto owner = stream.lock();
    if (!owner) co_return;
    Engine::AudioSource* source = owner->Source();
    // An interval at index clips.size() is the trailing pause: with two clips and three intervals,
    // intervals[2] is waited out after the second clip, before the repeat check.
    if (delayNow && index < intervals.size()) {
      const float pause = intervals[index];
      delayNow = false;
      if (pause > 0) {
        pauseRealTime = source && source->IgnoreListenerPause();
        pauseEndsAt = Now(pauseRealTime) + pause;
        // The strong reference is dropped before waiting, or the suspended routine would itself
        // keep the stream alive. The next turn of the loop locks it again.
        owner.reset();
        auto wait = pauseRealTime ? Engine::Wait::RealSeconds(pause) : Engine::Wait::Seconds(pause);
        co_await wait;
        pauseEndsAt = -1;
      }
      continue;
    }
    if (index < clips.size()) {
      const Engine::AudioClipPtr clip = clips[index];
      delayNow = true;
      ++index;
      if (clip && source) {
        source->SetClip(clip);
        source->Play();
        WaitForEndAudio wait(stream);
        owner.reset();
        co_await wait;
      }
      continue;
    }
    if (repeats == 0 || repeats == 1) {
      // Completing the stream destroys this sequence: nothing of it is touched afterwards.
      owner->CompleteStream();
      co_return;
    }
    // With repeats = 3 the value drops to 2 and then 1, where the check above completes the
    // stream: three passes. A negative value is left as it is.
    if (repeats > 0) --repeats;
    Reset();
    if (PassLengthFrom(0, true) <= 0) {
      // Nothing of the pass takes time: repeat at the next frame, not in this one for ever.
      owner.reset();
      auto frame = Engine::Wait::NextFrame();
      co_await frame;
    }
  }
}

float AudioSequenceStream::Pitch() const {
  auto owner = stream.lock();
  const float pitch = owner ? std::abs(owner->OwnPitch()) : 1.0f;
  // A pitch of zero would make clip lengths infinite, so it counts as 1.
  return pitch > 0 ? pitch : 1.0f;
}

float AudioSequenceStream::ClipLength(std::size_t clipIndex) const {
  const auto& clip = clips[clipIndex];
  return clip ? clip->Length() / Pitch() : 0.0f;
}

float AudioSequenceStream::PassLengthFrom(std::size_t clipIndex, bool withPauseBefore) const {
  float total = 0;
  // Goes one step past the last clip to take in the trailing pause. Clips of 4 and 2 s at pitch 1
  // with intervals 1, 0.5 and 3, taken from clip 1 without its pause, give 2 + 3 = 5.
  for (std::size_t k = clipIndex; k <= clips.size(); ++k) {
    if (k < intervals.size() && (k > clipIndex || withPauseBefore)) total += intervals[k];
    if (k < clips.size()) total += ClipLength(k);
  }
  return total;
}

float AudioSequenceStream::TimeLeft() const {
  float rest;
  if (pauseEndsAt >= 0) {
    rest = static_cast<float>(pauseEndsAt - Now(pauseRealTime)) + PassLengthFrom(index, false);
  } else if (index > 0 && delayNow) {
    // Clip index - 1 is sounding now.
    auto owner = stream.lock();
    const auto* source = owner ? owner->Source() : nullptr;
    const float played = source ? source->Time() / Pitch() : 0.0f;
    rest = std::max(0.0f, ClipLength(index - 1) - played) + PassLengthFrom(index, true);
  } else {
    rest = PassLengthFrom(index, delayNow);
  }
  // The count includes the pass in progress, so 3 adds two full passes.
  const int furtherPasses = repeats >= 2 ? repeats - 1 : 0;
  return std::max(0.0f, rest) + static_cast<float>(furtherPasses) * PassLengthFrom(0, true);
}

}  // namespace ORBEX::Audio
