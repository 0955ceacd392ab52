/*
 * Turns pings into Continue and Pause calls on a sound it only refers to, which must outlive it.
 * Ping merely sets a flag; Tick acts on it at the next relay update.
 */
#include "audio/game/PingLoop.h"

#include "audio/game/MonobehSignals.h"
#include "audio/game/Sound.h"
#include "engine/core/Time.h"

namespace Game::Scripts::Sounds::SoundsCore {

PingLoop::PingLoop(Sound& sound, float timeToStop) : _sound(sound), _timeToStop(timeToStop) {}

// The relay's delegate points at this object, so it must be removed before the object goes.
PingLoop::~PingLoop() { StopPinging(); }

void PingLoop::Ping() {
  _soundTrigger = true;
  _soundTimePassed = 0;
}

void PingLoop::StartPinging() {
  if (_isWorking) return;
  _relay = &MonobehSignals::Instance();
  _relay->OnUpdate().Add({this, &PingLoop::Tick});
  _isWorking = true;
}

void PingLoop::StopPinging() {
  if (!_isWorking) return;
  _isWorking = false;
  if (auto* relay = _relay.Get()) relay->OnUpdate().RemoveTarget(this);
  _relay.Reset();
}

void PingLoop::Tick() {
  if (_soundTrigger) {
    _sound.Continue();
    _soundTimePassed = 0;
    _soundTrigger = false;
    _isSoundActive = true;
  } else if (!_isSoundActive) {
    return;
  }
  // With a stop time of 0.5 and 0.2 s frames, the pause comes on the third tick after the ping's.
  if (_soundTimePassed >= _timeToStop) {
    _sound.Pause();
    _isSoundActive = false;
  }
  _soundTimePassed += Engine::Time::DeltaTime();
}

}  // namespace Game::Scripts::Sounds::SoundsCore
