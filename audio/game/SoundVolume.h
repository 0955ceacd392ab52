#pragma once
// SoundVolume: the volume of one playing sound, set at once or tweened. It does nothing at
// all (not even the completion call) while it has no live handle, so a finished sound is
// never faded and never told it faded.
#include <functional>

#include "audio/core/PlayingSound.h"
#include "engine/tween/Tween.h"

namespace Game::Scripts::Sounds::SoundsCore {

class SoundVolume {
 public:
  using Callback = std::function<void()>;

  void SetSoundTracker(ORBEX::Audio::PlayingSound soundTracker) { _soundTracker = std::move(soundTracker); }
  // A volume of 0 or less is 0. A time of 0 sets it at once; any other tweens it from the
  // sound's own volume with the tween defaults. killTween stops a tween still running.
  void SetVolume(float volume, float time = 0, Callback onComplete = {}, bool killTween = true);
  // True while a tween of this sound's volume runs.
  bool IsTweening() const;

 private:
  ORBEX::Audio::PlayingSound _soundTracker;
  Engine::Tween _volumeChangeTween;
};

}  // namespace Game::Scripts::Sounds::SoundsCore
