/*
 * Sets a playing sound's volume through its handle, either directly or by a tween, and keeps the
 * tween so that a later call can stop it.
 */
#include "audio/game/SoundVolume.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "framework/game/TweenHandleExtensions.h"

namespace Game::Scripts::Sounds::SoundsCore {

void SoundVolume::SetVolume(float volume, float time, Callback onComplete, bool killTween) {
  if (_soundTracker == nullptr) return;
  if (killTween) TweenHandleExtensions::KillIfValid(_volumeChangeTween);
  volume = std::max(0.0f, volume);
  if (time != 0) {
    // The lambdas capture a copy of the handle rather than this, so a running tween depends
    // neither on this object's lifetime nor on a later SetSoundTracker.
    ORBEX::Audio::PlayingSound tracker = _soundTracker;
    _volumeChangeTween = Engine::Tweens::To<float>([tracker] { return tracker.Volume(); },
                                                   [tracker](float v) { tracker.Volume(v); }, volume, time);
    if (onComplete) _volumeChangeTween.OnComplete(std::move(onComplete));
    return;
  }
  _soundTracker.Volume(volume);
  if (onComplete) onComplete();
}

bool SoundVolume::IsTweening() const { return _volumeChangeTween.IsActive(); }

}  // namespace Game::Scripts::Sounds::SoundsCore
