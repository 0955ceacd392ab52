#pragma once
// AudioSequenceStream: plays a stream's clips one after another with a pause before each
// (intervals[k] before clip k, and an optional trailing pause), repeated `repeats` times
// (0 and 1 play once, negative repeats without end), then completes the stream. Pauses wait
// in real time when the source ignores the listener pause, else in game time.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"

namespace ORBEX::Audio {

class AudioStream;

class AudioSequenceStream {
 public:
  AudioSequenceStream(const std::shared_ptr<AudioStream>& stream, std::vector<Engine::AudioClipPtr> clips,
                      std::vector<float> intervals, int repeats, float length);
  ~AudioSequenceStream();

  const std::vector<Engine::AudioClipPtr>& Clips() const { return clips; }
  float Length() const { return length; }
  int Repeats() const { return repeats; }
  void SetRepeats(int value) { repeats = value; }
  // What is left of the sequence: the rest of the current clip and pause, every later clip
  // and pause, and the further repetitions (endless: the rest of this pass).
  float TimeLeft() const;
  // Runs the sequence on the persistent routine host, at once up to its first wait.
  void Start();
  void Reset();
  void Stop();

 private:
  Engine::Routine Run();
  float PassLengthFrom(std::size_t clipIndex, bool withPauseBefore) const;
  float ClipLength(std::size_t clipIndex) const;
  float Pitch() const;

  std::weak_ptr<AudioStream> stream;
  std::vector<Engine::AudioClipPtr> clips;
  std::vector<float> intervals;
  float length;
  int repeats;
  std::size_t index = 0;
  bool delayNow = true;
  double pauseEndsAt = -1;  // the clock reading at which the running pause ends, or -1
  bool pauseRealTime = false;
  Engine::RoutineHandle routine;
};

}  // namespace ORBEX::Audio
