#pragma once
// AudioBackend: a sound device that mirrors the audio model. Once per frame, after the model
// has advanced, it gets the listener and every voice's state and makes the device match:
// new voice ids start at their time, missing ids stop, held voices pause. Loudness comes
// from the model (EffectiveGain), so the device applies no distance rules of its own.
#include <vector>

#include "engine/core/MathTypes.h"

namespace Engine {

class AudioClip;

struct AudioVoiceState {
  unsigned long long id;
  const AudioClip* clip;
  double time;  // s into the clip
  float gain;   // final loudness, 0..1
  float pitch;
  bool loop;
  bool held;     // paused or held by the listener pause
  bool spatial;  // placed at `position`, else heard from the listener's own place
  Vector3 position;
};

struct AudioListenerPose {
  Vector3 position{0, 0, 0};
  Vector3 forward{0, 0, 1};
  Vector3 up{0, 1, 0};
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Sync(const AudioListenerPose& listener, const std::vector<AudioVoiceState>& voices) = 0;
};

}  // namespace Engine
