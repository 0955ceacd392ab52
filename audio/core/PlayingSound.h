#pragma once
// PlayingSound: the caller's handle on a started sound. It is live while its stream plays;
// when the stream stops (at its end or on request) every handle on it becomes finished, and
// from then on each call is a harmless no-op returning a default. Copies share one handle.
// Two handles are equal when both are finished, or both are live on the same stream; a
// handle equals nullptr once finished. As a routine wait it waits while live and while play
// is refused during a scene transition:
//   auto wait = sound.Wait();
//   co_await wait;
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Routine.h"

namespace Engine {
class AudioSource;
}

namespace ORBEX::Audio {

class AudioStream;

class PlayingSound {
 public:
  using Callback = std::function<void()>;

  PlayingSound();  // finished, silent on use
  explicit PlayingSound(const std::shared_ptr<AudioStream>& stream);
  // The shared finished handle given when nothing plays.
  static const PlayingSound& Empty();

  bool IsPlaying() const;
  bool IsSequence() const;
  bool IsPaused() const;
  float Volume() const;
  const PlayingSound& Volume(float volume) const;  // a negative value is silence (0)
  bool Mute() const;
  const PlayingSound& Mute(bool mute) const;
  float Pitch() const;
  const PlayingSound& Pitch(float pitch) const;
  bool Loop() const;
  const PlayingSound& Loop(bool loop) const;
  int Loops() const;
  const PlayingSound& Loops(int repetitions) const;
  bool IgnoreListenerPause() const;
  Engine::AudioClipPtr Clip() const;
  float Time() const;
  const PlayingSound& Time(float seconds) const;
  Engine::AudioMixerGroupPtr MixerGroup() const;
  const PlayingSound& MixerGroup(Engine::AudioMixerGroupPtr group) const;
  float Length() const;
  float TimeLeft() const;
  const PlayingSound& FadeVolume(float target, float duration, Callback callback = {}) const;
  // On a finished handle both callbacks still run, at the next frame.
  const PlayingSound& OnComplete(Callback action) const;
  const PlayingSound& OnStop(Callback action) const;
  const PlayingSound& Pause(bool paused) const;
  const PlayingSound& Stop() const;
  const PlayingSound& Stop(float fadeDuration) const;
  // True with the source when the sound plays on a pooled source of its group.
  bool TryGetSource(Engine::AudioSource*& source) const;
  // Lets go of the stream: this handle (and its copies) is finished from now on.
  void Dispose() const;

  // The routine wait: keeps waiting while live or while play is refused.
  bool KeepWaiting() const;
  Engine::WaitAwaiter Wait() const;
  explicit operator float() const { return TimeLeft(); }

  bool operator==(const PlayingSound& other) const;
  bool operator==(std::nullptr_t) const { return !Live(); }
  // True only for another handle live on the same stream.
  bool Equals(const PlayingSound& other) const;
  std::size_t Hash() const;

  // The stream while live, else null.
  std::shared_ptr<AudioStream> Stream() const;

 private:
  struct State;
  bool Live() const;
  // False (with the completed-stream log for a handle that was live) when finished.
  bool CheckAllow() const;
  std::shared_ptr<State> _state;
};

}  // namespace ORBEX::Audio
