#pragma once
// Sound: a named sound as a fluent handle. It can start after a delay, loop (optionally only
// while pinged), change speed, fade with a tween, follow the distance between the main
// camera and a moving object, and be released with a fade. Setters called while a start
// delay is pending are kept and replayed, in call order, right after the start.
//
// Completion: onComplete is raised when the stream completes, when the sound is stopped or
// released, and (at the next frame) when it could not play at all. Whoever stops the stream
// (this sound, a scene transition, a group stop), the stream-stop listeners are told, so a
// list of playing sounds never keeps one that no longer plays.
//
// Sounds are shared: make them with Create; callbacks hold them weakly.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/core/PlayingSound.h"
#include "audio/game/PingLoop.h"
#include "audio/game/SoundVolume.h"
#include "audio/game/StreamGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/SafeEvent.h"

namespace Engine {
class AudioSource;
class Camera;
class Transform;
}  // namespace Engine

namespace Game::Scripts::Sounds {
class MonobehSignals;
}

namespace Game::Scripts::Sounds::SoundsCore {

class Sound : public std::enable_shared_from_this<Sound> {
 public:
  using CallBack = Engine::Delegate<void()>;

  static constexpr float kDefaultMaxHearDistance = 15;  // units: the tracked volume reaches 0 there
  static constexpr float kDefaultPingStopTime = 0.5f;   // s: a pinged loop pauses this long after the last ping

  static std::shared_ptr<Sound> Create(std::string name);
  explicit Sound(std::string name);
  virtual ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  Sound& Play(ORBEX::StreamGroup group);
  // The whole delay is waited (real time); 0 starts at once, in this call.
  Sound& PlayWithDelay(float delay, ORBEX::StreamGroup group);

  Sound& SetVolume(float value, float time = 0);
  // ping: play only while Ping() keeps coming, pausing soundTime after the last ping.
  Sound& Loop(bool ping = false, float soundTime = kDefaultPingStopTime);
  Sound& Unloop();
  Sound& SetLoops(int loops);
  Sound& SetSpeed(float speed);
  Sound& Pause();
  Sound& Continue();
  Sound& Ping();
  // The volume follows the camera's distance to source in x and y; a null source stops it.
  Sound& TrackSource(Engine::Transform* source, float maxVolumeTracking = 1);
  Sound& StopTrackingSource();
  Sound& SetMaxHearDistance(float distance);
  Sound& OnComplete(CallBack callback);
  Sound& OnStreamStop(CallBack callback);

  // Fades to 0 over time, then stops. A start still pending is cancelled instead.
  virtual void Release(float time = 0);
  // Stops the stream or cancels the pending start, ends pinging and tracking, and raises
  // onComplete once.
  void StopSound();

  const std::string& Name() const { return _name; }
  ORBEX::StreamGroup Group() const { return _group; }
  bool IsPlaying() const;
  bool IsWaitingDelay() const { return _waitingDelay; }
  // The pooled source it plays on, or null (also while the start is pending).
  Engine::AudioSource* GetAudioSource() const;
  // 0 while the start is pending.
  float GetLength() const;
  const ORBEX::Audio::PlayingSound& Tracker() const { return _soundTracker; }

 private:
  // Runs the setter now, or keeps it for the replay after a pending start.
  Sound& Apply(std::function<void()> action);
  void StartDelay(float delay, ORBEX::StreamGroup group);
  void FinishDelay(ORBEX::StreamGroup group);
  void TrackTick();

  ORBEX::SafeEvent<void()> onComplete;
  ORBEX::SafeEvent<void()> onStreamStop;
  const std::string _name;
  bool _waitingDelay = false;
  Engine::RoutineHandle _delayCall;
  ORBEX::Audio::PlayingSound _soundTracker;
  std::vector<std::function<void()>> _delayedActions;
  bool _isTrackingSound = false;
  Engine::Ref<MonobehSignals> _relay;  // the per-frame relay while tracking
  Engine::Ref<Engine::Transform> _source;
  float _maxHearDistance = kDefaultMaxHearDistance;
  Engine::Ref<Engine::Camera> _mainCamera;
  PingLoop _pingLoop;
  float _maxVolumeTracking = 1;
  SoundVolume _volume;
  ORBEX::StreamGroup _group = ORBEX::StreamGroup::FX;
};

}  // namespace Game::Scripts::Sounds::SoundsCore
