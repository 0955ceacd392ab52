/*
 * Runs one named sound from start to stop, with an optional delay before the start. PlayWithDelay
 * sets _waitingDelay, and until FinishDelay clears it, setters that go through Apply are queued
 * rather than sent to a stream that does not exist yet. FinishDelay then calls Play and replays
 * the queue in call order. Tracking is separate: TrackSource subscribes TrackTick to a relay,
 * which rewrites the volume from the camera distance. Release, a vanished source and direct calls
 * all end in StopSound, which clears the pending start, pinging and tracking before it raises
 * onComplete.
 */
#include "audio/game/Sound.h"

#include <algorithm>
#include <cmath>

#include "audio/game/AudioController.h"
#include "audio/game/MonobehSignals.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/core/DelayedCallHandler.h"

namespace Game::Scripts::Sounds::SoundsCore {

// A sound outside a shared_ptr gets an empty weak_from_this(), so its stream callbacks, delayed
// start and fade end would silently do nothing.
std::shared_ptr<Sound> Sound::Create(std::string name) { return std::make_shared<Sound>(std::move(name)); }

Sound::Sound(std::string name) : _name(std::move(name)), _pingLoop(*this, kDefaultPingStopTime) {}

// A pending start's callback holds the sound weakly and does nothing once it is gone.
Sound::~Sound() { StopTrackingSource(); }

Sound& Sound::Play(ORBEX::StreamGroup group) {
  _group = group;
  _soundTracker = ORBEX::AudioController::PlaySound(_name, group, 1, false);
  std::weak_ptr<Sound> weak = weak_from_this();
  _soundTracker.OnComplete([weak] {
    if (auto self = weak.lock()) self->onComplete.Invoke();
  });
  _soundTracker.OnStop([weak] {
    if (auto self = weak.lock()) self->onStreamStop.Invoke();
  });
  _volume.SetSoundTracker(_soundTracker);
  return *this;
}

Sound& Sound::PlayWithDelay(float delay, ORBEX::StreamGroup group) {
  _group = group;
  _waitingDelay = true;
  StartDelay(delay, group);
  return *this;
}

// Zero, negative, NaN and infinite delays all start within this call. The test is written as
// !(delay > 0) because every comparison with NaN is false.
void Sound::StartDelay(float delay, ORBEX::StreamGroup group) {
  if (!(delay > 0) || std::isinf(delay)) {
    FinishDelay(group);
    return;
  }
  std::weak_ptr<Sound> weak = weak_from_this();
  _delayCall = ORBEX::DelayedCallHandler::DelayedCall(
      [weak, group] {
        if (auto self = weak.lock()) self->FinishDelay(group);
      },
      delay);
}

void Sound::FinishDelay(ORBEX::StreamGroup group) {
  // StopSound clears the flag when it cancels, so a delayed call that still arrives must not start
  // the sound.
  if (!_waitingDelay) return;
  // Cleared before Play and the replay, so a setter called from either acts at once instead of
  // joining the queue.
  _waitingDelay = false;
  _delayCall = {};
  Play(group);
  // Taken out before it runs, so no action can change the vector being walked; clear() gives the
  // moved-from one a known state. For a delayed start followed by SetVolume(0.5) and Pause(), the
  // order is Play, volume, pause.
  auto actions = std::move(_delayedActions);
  _delayedActions.clear();
  for (auto& action : actions) action();
}

// Queued setters capture a bare this, which works because the queue belongs to the sound and is
// dropped with it.
Sound& Sound::Apply(std::function<void()> action) {
  if (_waitingDelay) _delayedActions.push_back(std::move(action));
  else action();
  return *this;
}

Sound& Sound::SetVolume(float value, float time) {
  return Apply([this, value, time] { _volume.SetVolume(value, time, {}, true); });
}

Sound& Sound::Loop(bool ping, float soundTime) {
  return Apply([this, ping, soundTime] {
    if (ping) {
      _pingLoop.SetSoundTime(soundTime);
      _pingLoop.StartPinging();
    }
    _soundTracker.Loop(true);
  });
}

Sound& Sound::Unloop() {
  return Apply([this] { _soundTracker.Loop(false); });
}
Sound& Sound::SetLoops(int loops) {
  return Apply([this, loops] { _soundTracker.Loops(loops); });
}
Sound& Sound::SetSpeed(float speed) {
  return Apply([this, speed] { _soundTracker.Pitch(speed); });
}
Sound& Sound::Pause() {
  return Apply([this] { _soundTracker.Pause(true); });
}
Sound& Sound::Continue() {
  return Apply([this] { _soundTracker.Pause(false); });
}

// Not queued: a ping goes straight to the ping loop, even while a start is pending.
Sound& Sound::Ping() {
  _pingLoop.Ping();
  return *this;
}

Sound& Sound::TrackSource(Engine::Transform* source, float maxVolumeTracking) {
  if (!source) return StopTrackingSource();
  // Subscribed once only. A later call while tracking just swaps the source, the volume limit and
  // the camera.
  if (!_isTrackingSound) {
    _relay = &MonobehSignals::Instance();
    _relay->OnUpdate().Add({this, &Sound::TrackTick});
  }
  _maxVolumeTracking = maxVolumeTracking;
  _source = source;
  _isTrackingSound = true;
  // Looked up here and not in TrackTick, so following another main camera takes a new TrackSource
  // call.
  _mainCamera = Engine::Camera::Main();
  return *this;
}

Sound& Sound::StopTrackingSource() {
  // The listener holds a bare this, so it has to be removed before the sound goes; the destructor
  // relies on this call. The stored reference may already be empty, and then there is nothing to
  // remove.
  if (auto* relay = _relay.Get()) relay->OnUpdate().RemoveTarget(this);
  _relay.Reset();
  _isTrackingSound = false;
  _source.Reset();
  return *this;
}

void Sound::TrackTick() {
  auto* camera = _mainCamera.Get();
  if (!camera) return;
  auto* source = _source.Get();
  // A destroyed source ends the sound, and with a start still pending it cancels that start.
  if (!source) {
    StopSound();
    return;
  }
  if (_waitingDelay) return;  // nothing plays yet; the first frame after the start sets it
  const auto from = camera->GetTransform()->Position();
  const auto to = source->Position();
  const float distance = std::hypot(to.x - from.x, to.y - from.y);
  // Linear falloff: with a hearing distance of 15 and a limit of 0.6, a source 3 across and 4 up
  // is 5 away and gives (1 - 5/15) * 0.6 = 0.4. The clamp keeps anything beyond 15 at 0.
  const float volume = std::clamp(1 - distance / _maxHearDistance, 0.0f, 1.0f) * _maxVolumeTracking;
  _volume.SetVolume(volume, 0, {}, true);
}

Sound& Sound::SetMaxHearDistance(float distance) {
  _maxHearDistance = distance;
  return *this;
}

// Listeners skip the queue, since cancelling a pending start empties it and would lose them before
// onComplete is raised.
Sound& Sound::OnComplete(CallBack callback) {
  onComplete.Add(std::move(callback));
  return *this;
}
Sound& Sound::OnStreamStop(CallBack callback) {
  onStreamStop.Add(std::move(callback));
  return *this;
}

void Sound::Release(float time) {
  if (_waitingDelay) {
    StopSound();
    return;
  }
  std::weak_ptr<Sound> weak = weak_from_this();
  _volume.SetVolume(0, time, [weak] {
    if (auto self = weak.lock()) self->StopSound();
  });
}

void Sound::StopSound() {
  auto keepAlive = weak_from_this().lock();  // the stop may drop the last list entry holding this sound
  if (_soundTracker != nullptr) _soundTracker.Stop();
  if (_waitingDelay) {
    _waitingDelay = false;
    ORBEX::DelayedCallHandler::StopDelayedCall(_delayCall);
    _delayCall = {};
    _delayedActions.clear();
  }
  _pingLoop.StopPinging();
  StopTrackingSource();
  // Raised last, when the sound is no longer waiting or tracking, so listeners see it in its final
  // state.
  onComplete.Invoke();
}

bool Sound::IsPlaying() const { return _soundTracker.IsPlaying(); }

Engine::AudioSource* Sound::GetAudioSource() const {
  Engine::AudioSource* source = nullptr;
  if (_soundTracker == nullptr) return nullptr;
  return _soundTracker.TryGetSource(source) ? source : nullptr;
}

float Sound::GetLength() const { return _waitingDelay ? 0.0f : _soundTracker.Length(); }

}  // namespace Game::Scripts::Sounds::SoundsCore
