#pragma once
// PingLoop: keeps a looping sound playing only while pings keep coming: each ping resumes
// it, and it pauses once the stop time has passed since the last ping (scaled time). Before
// the first ping the sound plays on. The looper runs on the per-frame relay while pinging.
#include <memory>

#include "engine/core/Ref.h"

namespace Game::Scripts::Sounds {
class MonobehSignals;
}

namespace Game::Scripts::Sounds::SoundsCore {

class Sound;

class PingLoop {
 public:
  PingLoop(Sound& sound, float timeToStop);
  ~PingLoop();
  PingLoop(const PingLoop&) = delete;
  PingLoop& operator=(const PingLoop&) = delete;

  void Ping();
  void StartPinging();
  void StopPinging();
  void SetSoundTime(float time) { _timeToStop = time; }
  bool IsWorking() const { return _isWorking; }

 private:
  void Tick();

  Sound& _sound;
  Engine::Ref<MonobehSignals> _relay;
  bool _isWorking = false;
  bool _soundTrigger = false;
  float _timeToStop;
  bool _isSoundActive = false;
  float _soundTimePassed = 0;
};

}  // namespace Game::Scripts::Sounds::SoundsCore
