/*
 * Implements a handle on a sound that callers may keep after the sound has ended. Copies share one
 * State, which points weakly at the stream; when the stream stops, its stop event calls Release
 * and all copies go dead together. Members look the stream up anew on each call, and on a dead
 * handle they return a neutral value or do nothing. Completion and stop callbacks given to a dead
 * handle run on the next frame, so code that waits for the end still gets its call.
 */
#include "audio/core/PlayingSound.h"

#include <algorithm>

#include "audio/core/AudioControllerBase.h"
#include "audio/core/AudioSequenceStream.h"
#include "audio/core/AudioStream.h"
#include "audio/core/AudioStreamContainer.h"
#include "engine/audio/AudioSource.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/ORBEXDebug.h"

namespace ORBEX::Audio {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

// Shared by the copies of one handle; the stream calls Release when it stops.
struct PlayingSound::State {
  // Weak, so a forgotten handle does not keep a finished stream alive.
  std::weak_ptr<AudioStream> stream;
  // Set only for a handle that once had a playing stream: a stale handle logs its misuse, an empty
  // one stays quiet.
  bool allowWarnings = false;

  // Unsubscribes before it lets go, as the stream is needed for that. A second call finds no
  // stream and does nothing.
  void Release() {
    if (auto s = stream.lock()) s->OnStop().Remove(ReleaseDelegate());
    stream.reset();
  }
  // Built from the same object and method each time, so that Remove finds what Add put in.
  Engine::Delegate<void()> ReleaseDelegate() { return {this, &State::Release}; }
  // The stop event holds a plain pointer to this state, so the subscription must not outlive it.
  ~State() { Release(); }
};

PlayingSound::PlayingSound() : _state(std::make_shared<State>()) {}

PlayingSound::PlayingSound(const std::shared_ptr<AudioStream>& stream) : _state(std::make_shared<State>()) {
  // A stream that has already ended would not announce its stop to this handle, so the handle
  // starts dead.
  if (!stream || !stream->IsPlaying()) return;
  _state->stream = stream;
  _state->allowWarnings = true;
  stream->OnStop().Add(_state->ReleaseDelegate());
}

const PlayingSound& PlayingSound::Empty() {
  static const PlayingSound empty;
  return empty;
}

std::shared_ptr<AudioStream> PlayingSound::Stream() const { return _state->stream.lock(); }
bool PlayingSound::Live() const { return Stream() != nullptr; }

bool PlayingSound::CheckAllow() const {
  if (Live()) return true;
  if (_state->allowWarnings)
    ORBEXDebugExtensions::Log(ORBEXDebug::Audio, "Can not access the stream because it is already completed!");
  return false;
}

// Asks without CheckAllow, since asking whether a finished sound still plays is normal and
// deserves no log line.
bool PlayingSound::IsPlaying() const {
  auto s = Stream();
  return s && s->IsPlaying();
}
bool PlayingSound::IsSequence() const {
  auto s = Stream();
  return s && s->IsSequence();
}
bool PlayingSound::IsPaused() const { return CheckAllow() && Stream()->IsPaused(); }

float PlayingSound::Volume() const { return CheckAllow() ? Stream()->OwnVolume() : 1.0f; }
const PlayingSound& PlayingSound::Volume(float volume) const {
  // Negative values become 0, and so does NaN, because std::max keeps its first argument when the
  // comparison is false. No upper limit is set here.
  if (CheckAllow()) Stream()->SetVolume(std::max(0.0f, volume));
  return *this;
}
bool PlayingSound::Mute() const { return CheckAllow() && Stream()->OwnMute(); }
const PlayingSound& PlayingSound::Mute(bool mute) const {
  if (CheckAllow()) Stream()->SetMute(mute);
  return *this;
}
float PlayingSound::Pitch() const { return CheckAllow() ? Stream()->OwnPitch() : 1.0f; }
const PlayingSound& PlayingSound::Pitch(float pitch) const {
  if (CheckAllow()) Stream()->SetPitch(pitch);
  return *this;
}

bool PlayingSound::Loop() const {
  if (!CheckAllow()) return false;
  auto s = Stream();
  // Only endless repetition counts as looping: a sequence with 3 repeats gives false here and 3
  // from Loops(). A single clip reports just -1 or 0 there.
  if (s->Sequence()) return s->Sequence()->Repeats() == -1;
  return s->Source() && s->Source()->Loop();
}
const PlayingSound& PlayingSound::Loop(bool loop) const {
  if (CheckAllow()) Stream()->SetLoops(loop ? -1 : 0);
  return *this;
}
int PlayingSound::Loops() const {
  if (!CheckAllow()) return 0;
  auto s = Stream();
  if (s->Sequence()) return s->Sequence()->Repeats();
  return s->Source() && s->Source()->Loop() ? -1 : 0;
}
const PlayingSound& PlayingSound::Loops(int repetitions) const {
  if (CheckAllow()) Stream()->SetLoops(repetitions);
  return *this;
}

bool PlayingSound::IgnoreListenerPause() const {
  if (!CheckAllow()) return false;
  auto* src = Stream()->Source();
  return src && src->IgnoreListenerPause();
}

Engine::AudioClipPtr PlayingSound::Clip() const {
  auto s = Stream();
  return s && s->Source() ? s->Source()->Clip() : nullptr;
}

float PlayingSound::Time() const {
  if (!CheckAllow()) return 0;
  auto* src = Stream()->Source();
  return src ? src->Time() : 0.0f;
}
const PlayingSound& PlayingSound::Time(float seconds) const {
  if (CheckAllow())
    if (auto* src = Stream()->Source()) src->SetTime(seconds);
  return *this;
}

Engine::AudioMixerGroupPtr PlayingSound::MixerGroup() const {
  if (!CheckAllow()) return nullptr;
  auto* src = Stream()->Source();
  return src ? src->OutputAudioMixerGroup() : nullptr;
}
const PlayingSound& PlayingSound::MixerGroup(Engine::AudioMixerGroupPtr group) const {
  if (CheckAllow()) Stream()->SetOutputMixerGroup(std::move(group));
  return *this;
}

float PlayingSound::Length() const {
  auto s = Stream();
  // A dead handle gives 0.1 and not 0, here and in TimeLeft, so a result of 0 is no test for the
  // end.
  return s ? s->GetLength() : 0.1f;
}
float PlayingSound::TimeLeft() const { return CheckAllow() ? Stream()->GetTimeLeft() : 0.1f; }

// On a dead handle the callback is dropped, unlike in OnComplete and OnStop. The stream takes the
// duration before the target, the reverse of the order here.
const PlayingSound& PlayingSound::FadeVolume(float target, float duration, Callback callback) const {
  if (CheckAllow()) Stream()->SetSmoothVolume(duration, target, std::move(callback));
  return *this;
}

const PlayingSound& PlayingSound::OnComplete(Callback action) const {
  if (!action) return *this;
  if (!CheckAllow()) {
    // Deferred, so the callback never runs inside the caller's own call.
    NextFrameCall::Add(std::move(action));
    return *this;
  }
  auto s = Stream();
  // An endless sound does not complete by itself. The editor logs this, but the callback is added
  // all the same.
  if (Engine::Application::IsEditor() && Loops() < 0) s->LogClip(AudioStream::wrongOnCompleteSubscribe, true);
  s->AddOnComplete(std::move(action));
  return *this;
}

const PlayingSound& PlayingSound::OnStop(Callback action) const {
  if (!action) return *this;
  if (!CheckAllow()) {
    NextFrameCall::Add(std::move(action));
    return *this;
  }
  Stream()->OnStop().Add(std::move(action));
  return *this;
}

const PlayingSound& PlayingSound::Pause(bool paused) const {
  if (CheckAllow()) Stream()->Pause(paused);
  return *this;
}
const PlayingSound& PlayingSound::Stop() const {
  if (auto s = Stream()) s->Stop();
  return *this;
}
const PlayingSound& PlayingSound::Stop(float fadeDuration) const {
  if (auto s = Stream()) s->Stop(fadeDuration);
  return *this;
}

// Hands out only sources that sit on the group's holder. A sound playing on a caller's own source
// gives false, and source is null after each failure.
bool PlayingSound::TryGetSource(Engine::AudioSource*& source) const {
  source = nullptr;
  if (!CheckAllow()) return false;
  auto s = Stream();
  auto* holder = s->Container() ? s->Container()->SourceHolder() : nullptr;
  if (!holder || !s->IsAttachedTo(holder)) return false;
  source = s->Source();
  return source != nullptr;
}

// Cuts every copy of the handle off from the stream, while the sound itself plays on.
void PlayingSound::Dispose() const { _state->Release(); }

// Even a dead handle keeps waiting while IsValidPlay is false.
bool PlayingSound::KeepWaiting() const { return Live() || !AudioControllerBase::IsValidPlay(); }

Engine::WaitAwaiter PlayingSound::Wait() const {
  struct Waiter : Engine::CustomWait {
    explicit Waiter(PlayingSound s) : sound(std::move(s)) {}
    bool KeepWaiting() override { return sound.KeepWaiting(); }
    // A copy, so the wait shares the handle's state and does not depend on the caller's object
    // living on.
    PlayingSound sound;
  };
  return Engine::Wait::Custom(std::make_shared<Waiter>(*this));
}

// Two dead handles are equal here, since both have no stream; Equals wants a live one.
bool PlayingSound::operator==(const PlayingSound& other) const { return Stream() == other.Stream(); }

bool PlayingSound::Equals(const PlayingSound& other) const {
  auto s = Stream();
  return s && s == other.Stream();
}

// Agrees with operator==, so dead handles share one hash. The value changes when the sound ends,
// and a handle used as a key in a hash table can then no longer be found.
std::size_t PlayingSound::Hash() const { return std::hash<const AudioStream*>{}(Stream().get()); }

}  // namespace ORBEX::Audio
